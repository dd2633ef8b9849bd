#!/usr/bin/env bash
# S in a real X display: after two hands the statistics page comes up over
# the table with its charts drawn, and goes away on any key or a click, none
# of which reaches the game.
# Usage: statistics_e2e.sh path/to/quibo   (starts its own Xvfb through xvfb-run)
E2E_NAME=statistics_e2e E2E_SCRIPT=$0
. "$(dirname "$0")/e2e_lib.sh"
e2e_start_display "$@"

e2e_start_game "$1" --save-dir "$work"
# The classes chart across the top of the page, and a spot of the page's own blue.
classes_chart=790x290+0+35
background="2 590"
page_shown() { [ "$(pixel "$1" $background)" = "0,0,40" ]; }
page_closed() { ! page_shown "$1"; }
# What in an area is not the page's blue: axes, grid, labels, boxes and dots.
drawn_on_page() {
    /usr/bin/convert "$work/$1.png" -crop "$2" +repage -fill black -opaque "rgb(0,0,40)" \
        -fill white +opaque black -format '%[fx:int(mean*w*h+0.5)]' info:
}
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }

play_journaled_hand 1
play_journaled_hand 2

shot table
press s
e2e_wait_for "S to show the statistics page" showing page page_shown
[ "$(changed table page "$classes_chart")" -gt 50000 ] || fail "the page does not cover the table"
[ "$(drawn_on_page page "$classes_chart")" -gt 5000 ] || fail "no chart on the page"
press Escape  # closes the page only: the game must still be running
e2e_wait_for "the statistics page to close" showing closed page_closed
sleep 0.5  # time enough for an Esc that got through to end the game
kill -0 "$pid" || fail "a key meant for the statistics page reached the game"

press s
e2e_wait_for "S to show the statistics page again" showing again page_shown
click 400 300
e2e_wait_for "a click to close the statistics page" showing clicked page_closed
press_to_end Escape
echo "statistics_e2e: 1 passed, 0 failed"
