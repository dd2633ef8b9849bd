// The button panel's widgets: one real button per row of the panel's table,
// so each is clickable and has an accessible name, drawn by the panel's
// painter. They never take the keyboard focus from the game window.
#pragma once

#include <QAbstractButton>
#include <QRectF>
#include <functional>
#include <vector>

#include "ui/panel_table.h"

namespace quibo {

class PanelButtonWidget : public QAbstractButton {
public:
    PanelButtonWidget(const PanelButton& button, const bool& lit, const PanelLook& look,
                      QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const PanelButton& button_;
    const bool& lit_;
    const PanelLook& look_;
};

class ButtonPanel {
public:
    // The buttons become children of `parent`; a click on one calls `press`.
    ButtonPanel(QWidget* parent, const std::function<void(const PanelButton&)>& press);

    // Lights and labels the buttons; repaints only when the look changed.
    void Show(const PanelLook& look);
    // Lays the buttons out in the panel's area of the parent.
    void Place(const QRectF& area);
    const PanelLook& Look() const { return look_; }

private:
    PanelLook look_;
    std::vector<PanelButtonWidget*> buttons_;
};

}  // namespace quibo
