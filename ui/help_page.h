// The help page over the game screen: the keys, the joker, what makes each
// pay-table row, the double-up, the pools, the 888 bonus and the machine's
// exact return, in plain words. Any key or click closes it; the machine runs
// on underneath.
#pragma once

#include <QString>
#include <QTextDocument>
#include <QWidget>

namespace quibo {

// The page's text as HTML, from the pay table, the pools' and the bonus's
// own rules and the return figures worked out at build time.
QString HelpPageHtml();

class HelpPage : public QWidget {
public:
    explicit HelpPage(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // Laid out once, at the canvas's width at 1x; painting only scales it.
    QTextDocument page_;
};

}  // namespace quibo
