#!/usr/bin/env bash
# The trainer in a real X display: T shows its panel under the cards, a deal
# fills in the best hold with its return, T again takes it away.
# Usage: trainer_e2e.sh path/to/quibo   (starts its own Xvfb through xvfb-run)
E2E_NAME=trainer_e2e E2E_SCRIPT=$0
. "$(dirname "$0")/e2e_lib.sh"
e2e_start_display "$@"

e2e_start_game "$1" --save-dir "$work"

shot idle
# The panel's band in the 790 x 600 window, and on the
# line of the best hold the cards it keeps.
band=709x73+42+499
best_cards=150x16+134+503
band_free() { [ "$(count_colour "$1" "$band" 0,0,0)" -eq $((709 * 73)) ]; }

band_free idle || fail "the band is not free"
press t
e2e_wait_for "the panel after T" showing on panel_shown
[ "$(count_colour on "$best_cards" 255,255,255)" -eq 0 ] || fail "a hold before the deal"

stake_and_deal 10
# The cards kept in white or red (dashes at the least), the return in white.
e2e_wait_for "the return after the deal" showing dealt return_shown
[ "$(changed on dealt "$best_cards")" -gt 10 ] || fail "no best hold after the deal"

press t
e2e_wait_for "the band free after T" showing off band_free
echo "trainer_e2e: 1 passed, 0 failed"
