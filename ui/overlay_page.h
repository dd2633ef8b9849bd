// A page of text laid over the canvas (the help page, the strategy chart):
// laid out at the canvas's width at 1x with the largest letters that let the
// whole page fit, and painted scaled to the canvas as it stands. A click
// closes it; the machine runs on underneath.
#pragma once

#include <QString>
#include <QTextDocument>
#include <QWidget>

namespace quibo {

class OverlayPage : public QWidget {
public:
    OverlayPage(QWidget* parent, const QString& accessibleName);

protected:
    void LayOut(const QString& html);
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QTextDocument page_;
};

// A return per unit staked as a page states it, from the analyzer's decimal.
QString ReturnText(const char* decimal);

}  // namespace quibo
