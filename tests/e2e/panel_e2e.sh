#!/usr/bin/env bash
# The button panel in a real X display, played by mouse clicks alone: bet and
# deal on the panel, a card's HOLD toggled by clicking the card, the draw, and
# hands until a win that is gambled with SAME and guessed with BIG.
# Usage: panel_e2e.sh path/to/quibo   (starts its own Xvfb through xvfb-run)
E2E_NAME=panel_e2e E2E_SCRIPT=$0
. "$(dirname "$0")/e2e_lib.sh"
e2e_start_display "$@"

e2e_start_game "$1" --save-dir "$work"
sleep 1

# Places in the 790 x 712 window at 1x: the screen, then the panel below it.
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
bet() { click 591 683; }
deal_draw() { click 716 683; }
same() { click 410 631; }
card2() { click 208 353; }
# The HOLD label's white frame and word light part of its box; hidden, it is black.
hold2_shown() {
    [ "$(/usr/bin/convert "$work/$1.png" -crop 134x22+188+430 -format '%[fx:mean > 0.05]' info:)" = 1 ]
}
first_card=140x126+34+293
double_up_card=140x126+60+293

shot idle
bet_lit idle || fail "BET dark at the start"
deal_lit idle && fail "DEAL/DRAW lit with nothing staked"
for _ in 1 2 3 4 5; do bet; done
deal_draw
sleep 2
shot dealt
[ "$(changed idle dealt "$first_card")" -gt 10000 ] || fail "DEAL/DRAW did not deal"
hold1_lit dealt || fail "HOLD 1 dark while holding"
bet_lit dealt && fail "BET lit in a hand"

# From card 2 released (the machine may have suggested keeping it), a click
# shows its HOLD label and the next hides it.
if hold2_shown dealt; then card2; sleep 0.5; fi
shot released
hold2_shown released && fail "card 2 still held"
card2
sleep 0.5
shot held
hold2_shown held || fail "clicking card 2 did not show its HOLD"
card2
sleep 0.5
shot released_again
hold2_shown released_again && fail "clicking card 2 again did not hide its HOLD"

# Hands until one wins: a lost hand lights DEAL/DRAW again, a win lights SAME.
won=""
for hand in $(seq 20); do
    deal_draw
    for _ in $(seq 25); do
        sleep 0.3
        shot settled
        if same_lit settled; then won=1; break; fi
        deal_lit settled && break
    done
    [ -n "$won" ] && break
    [ "$hand" -eq 1 ] && { hold1_lit settled && fail "HOLD 1 still lit after the draw"; }
    deal_draw  # the same stake again, dealt
    sleep 2
done
[ -n "$won" ] || fail "no win in 20 hands"

same
sleep 0.5
shot armed
bet_lit armed || fail "BIG dark in the double-up"
deal_lit armed || fail "SMALL dark in the double-up"
bet  # BIG
sleep 1
shot guessed
[ "$(changed armed guessed "$double_up_card")" -gt 5000 ] || fail "BIG did not turn the card"
echo "panel_e2e: 1 passed, 0 failed"
