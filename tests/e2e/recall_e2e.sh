#!/usr/bin/env bash
# F2 in a real X display: the recall page shows each game's own cards,
# newest first, and goes away on any other key.
# Usage: recall_e2e.sh path/to/quibo   (starts its own Xvfb through xvfb-run)
E2E_NAME=recall_e2e E2E_SCRIPT=$0
. "$(dirname "$0")/e2e_lib.sh"
e2e_start_display "$@"

e2e_start_game "$1" --save-dir "$work"
# The final hand's five small cards on a recall page, and a spot of its background.
final_row=450x112+30+290
background="2 590"
page_shown() { [ "$(pixel "$1" $background)" = "0,30,0" ]; }
page_closed() { ! page_shown "$1"; }
older_shown() { [ "$(changed first "$1" "$final_row")" -lt 50 ]; }

shot idle
play_journaled_hand 1
press F2
e2e_wait_for "F2 to show the recall page" showing first page_shown
[ "$(changed idle first "$final_row")" -gt 10000 ] || fail "no cards on the recall page"
press Escape  # closes the page only: the game must still be running
e2e_wait_for "the recall page to close" showing closed page_closed
sleep 0.5  # time enough for an Esc that got through to end the game
kill -0 "$pid" || fail "a key meant for the recall page reached the game"

play_journaled_hand 2
press F2
e2e_wait_for "F2 to show the recall page again" showing second page_shown
[ "$(changed first second "$final_row")" -gt 1000 ] || fail "the newest game shows the older cards"
press Right
e2e_wait_for "Right to show the older game" showing older older_shown
press Escape
e2e_wait_for "the recall page to close again" showing closed page_closed
press Escape || true
e2e_wait_gone || fail "Esc did not end the game"
echo "recall_e2e: 1 passed, 0 failed"
