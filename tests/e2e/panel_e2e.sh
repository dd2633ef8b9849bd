#!/usr/bin/env bash
# The button panel in a real X display, played by mouse clicks alone: bet and
# deal on the panel, a card's HOLD toggled by clicking the card, the draw, and
# hands until a win that is gambled with SAME and guessed with BIG.
# Usage: panel_e2e.sh path/to/quibo   (starts its own Xvfb through xvfb-run)
E2E_NAME=panel_e2e E2E_SCRIPT=$0
. "$(dirname "$0")/e2e_lib.sh"
e2e_start_display "$@"

e2e_start_game "$1" --save-dir "$work"

# Places in the 790 x 712 window at 1x: the screen, then the panel below it.
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
bet() { click 591 683; }
deal_draw() { click 716 683; }
same() { click 410 631; }
card2() { click 208 353; }
first_card=140x126+34+293
double_up_card=140x126+60+293
card_turned() { [ "$(changed armed "$1" "$double_up_card")" -gt 5000 ]; }

shot idle
bet_lit idle || fail "BET dark at the start"
deal_lit idle && fail "DEAL/DRAW lit with nothing staked"
for _ in 1 2 3 4 5; do bet; done
deal_draw
e2e_wait_for "HOLD 1 lit, holding the dealt hand" showing dealt hold1_lit
[ "$(changed idle dealt "$first_card")" -gt 10000 ] || fail "DEAL/DRAW did not deal"
bet_lit dealt && fail "BET lit in a hand"

# From card 2 released (the machine may have suggested keeping it), a click
# shows its HOLD label and the next hides it.
if hold_shown dealt 2; then card2; fi
e2e_wait_for "card 2 released" showing released hold_hidden 2
card2
e2e_wait_for "clicking card 2 to show its HOLD" showing held hold_shown 2
card2
e2e_wait_for "clicking card 2 again to hide its HOLD" showing released_again hold_hidden 2

# Hands until one wins: a lost hand lights DEAL/DRAW again, a win lights SAME.
won=""
for hand in $(seq 20); do
    deal_draw
    e2e_wait_for "the draw to settle" showing settled hand_over
    if same_lit settled; then won=1; break; fi
    [ "$hand" -eq 1 ] && { hold1_lit settled && fail "HOLD 1 still lit after the draw"; }
    deal_draw  # the same stake again, dealt
    e2e_wait_for "the same stake dealt" showing dealt hold1_lit
done
[ -n "$won" ] || fail "no win in 20 hands"

same
e2e_wait_for "BIG lit in the double-up" showing armed bet_lit
deal_lit armed || fail "SMALL dark in the double-up"
bet  # BIG
e2e_wait_for "BIG to turn the card" showing guessed card_turned
echo "panel_e2e: 1 passed, 0 failed"
