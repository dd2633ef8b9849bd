// The help page over the game screen: the keys, the joker, what makes each
// pay-table row, the double-up, the pools, the 888 bonus and the machine's
// exact return, in plain words. F1 turns it to the strategy chart; Left and
// Right turn its pages; any other key or a click closes it.
#pragma once

#include <QString>

#include "input/key_map.h"
#include "ui/overlay_page.h"

namespace quibo {

// The page's text as HTML, from the pay table, the pools' and the bonus's
// own rules and the return figures worked out at build time, with the
// player's own keys.
QString HelpPageHtml(const KeyMap& keys);

class HelpPage : public OverlayPage {
public:
    HelpPage(QWidget* parent, const KeyMap& keys);
};

}  // namespace quibo
