#!/usr/bin/env bash
# The game in a real X display: real key presses, screenshots, pixels.
# Usage: window_e2e.sh path/to/quibo   (starts its own Xvfb through xvfb-run)
E2E_NAME=window_e2e E2E_SCRIPT=$0
. "$(dirname "$0")/e2e_lib.sh"
e2e_start_display "$@"

e2e_start_game "$1" --save-dir "$work"

shot idle
# Where the meters and the first card sit in the 790 x 712 window (the screen
# at its top, the button panel below).
stake_box=140x28+403+212
credit_box=140x26+575+213
first_card=140x126+34+293

[ "$(pixel idle 104 357)" = "0,0,0" ] || fail "a card before the deal"
stake_and_deal 10
shot dealt
# A card face fills most of its box, whatever the card.
[ "$(changed idle dealt "$first_card")" -gt 10000 ] || fail "no card face after the deal"
[ "$(changed idle dealt "$stake_box")" -gt 20 ] || fail "the stake meter did not change"
[ "$(changed idle dealt "$credit_box")" -gt 20 ] || fail "the credit meter did not change"

press Return
e2e_wait_for "the draw to settle" showing drawn hand_over
[ "$(changed idle drawn "$first_card")" -gt 10000 ] || fail "no card face after the draw"
# Any win goes into the credit before Esc; a lost hand leaves nothing to take.
take_win

press_to_end Escape
[ -s "$work/time.dll" ] || fail "Esc wrote no save file"
echo "window_e2e: 1 passed, 0 failed"
