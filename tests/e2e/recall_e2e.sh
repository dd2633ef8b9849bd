#!/usr/bin/env bash
# F2 in a real X display: the recall page shows each game's own cards,
# newest first, and goes away on any other key.
# Usage: recall_e2e.sh path/to/quibo   (starts its own Xvfb through xvfb-run)
E2E_NAME=recall_e2e E2E_SCRIPT=$0
. "$(dirname "$0")/e2e_lib.sh"
e2e_start_display "$@"

e2e_start_game "$1" --save-dir "$work"
sleep 1
# The final hand's five small cards on a recall page, and a spot of its background.
final_row=450x112+30+290
background="2 590"

play_hand() {
    stake_and_deal 3
    press Return
    sleep 1.5
    press BackSpace
    sleep 3
}

shot idle
play_hand
press F2
sleep 0.5
shot first
[ "$(pixel first $background)" = "0,30,0" ] || fail "F2 showed no recall page"
[ "$(changed idle first "$final_row")" -gt 10000 ] || fail "no cards on the recall page"
press Escape  # closes the page only: the game must still be running
sleep 0.5
kill -0 "$pid" || fail "a key meant for the recall page reached the game"
shot closed
[ "$(pixel closed $background)" != "0,30,0" ] || fail "the recall page did not close"

play_hand
press F2
sleep 0.5
shot second
[ "$(changed first second "$final_row")" -gt 1000 ] || fail "the newest game shows the older cards"
press Right
sleep 0.5
shot older
[ "$(changed first older "$final_row")" -lt 50 ] || fail "Right does not show the older game"
press Escape
sleep 0.5
press Escape || true
e2e_wait_gone || fail "Esc did not end the game"
echo "recall_e2e: 1 passed, 0 failed"
