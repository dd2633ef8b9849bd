#!/usr/bin/env bash
# The trainer in a real X display: T shows its panel under the cards, a deal
# fills in the best hold with its return, T again takes it away.
# Usage: trainer_e2e.sh path/to/quibo   (starts its own Xvfb through xvfb-run)
E2E_NAME=trainer_e2e E2E_SCRIPT=$0
. "$(dirname "$0")/e2e_lib.sh"
e2e_start_display "$@"

e2e_start_game "$1" --save-dir "$work"

# How many pixels of a region of a screenshot have exactly this colour.
count_colour() {
    /usr/bin/convert "$work/$1.png" -crop "$2" +repage -fill black +opaque "rgb($3)" \
        -fill white -opaque "rgb($3)" -format '%[fx:int(mean*w*h+0.5)]' info:
}

sleep 1
shot idle
# The panel's band in the 790 x 600 window, its left frame line, and on the
# line of the best hold the cards it keeps and its return.
band=709x73+42+499
frame_x=43 frame_y=535
best_cards=150x16+134+503
best_return=64x16+272+503

[ "$(count_colour idle "$band" 0,0,0)" -eq $((709 * 73)) ] || fail "the band is not free"
press t
sleep 1
shot on
[ "$(pixel on $frame_x $frame_y)" = "0,0,255" ] || fail "no panel after T"
[ "$(count_colour on "$best_cards" 255,255,255)" -eq 0 ] || fail "a hold before the deal"

stake_and_deal 10
shot dealt
# The cards kept in white or red (dashes at the least), the return in white.
[ "$(changed on dealt "$best_cards")" -gt 10 ] || fail "no best hold after the deal"
[ "$(count_colour dealt "$best_return" 255,255,255)" -gt 20 ] || fail "no return after the deal"

press t
sleep 1
shot off
[ "$(count_colour off "$band" 0,0,0)" -eq $((709 * 73)) ] || fail "the panel stayed after T"
echo "trainer_e2e: 1 passed, 0 failed"
