// A page of text laid over the canvas (the help page, the strategy chart):
// laid out at the canvas's width at 1x with the largest letters that let the
// whole page fit, and painted scaled to the canvas as it stands. A click
// closes it; the machine runs on underneath.
#pragma once

#include <QKeyEvent>
#include <QString>
#include <QTextDocument>
#include <QWidget>

namespace quibo {

class OverlayPage : public QWidget {
public:
    OverlayPage(QWidget* parent, const QString& accessibleName);

    // A text too long for the canvas at readable sizes is cut into pages.
    int PageCount() const { return pages_; }
    int PageShown() const { return shown_; }
    // Turns `step` pages on or back; false (and no turn) past either end.
    bool TurnPage(int step);

protected:
    void LayOut(const QString& html);
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QTextDocument page_;
    int pages_ = 1;
    int shown_ = 0;
};

// Right, Down and Page Down turn a page on; Left, Up and Page Up back. True
// when the key is one of them, whether or not the page could turn.
bool TurnPageByKey(OverlayPage& page, const QKeyEvent& event);

// A return per unit staked as a page states it, from the analyzer's decimal.
QString ReturnText(const char* decimal);
// The same return as a percentage of what is staked, to a tenth.
QString PercentText(const char* decimal);

}  // namespace quibo
