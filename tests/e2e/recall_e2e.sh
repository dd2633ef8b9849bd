#!/usr/bin/env bash
# F2 in a real X display: the recall pages show each game's own cards, newest
# first; Down turns to the older game, and Right steps through a game whose
# cards and double-up were scripted, each step the machine's own screen, to
# its end and no further. Any other key closes the pages.
# Usage: recall_e2e.sh path/to/quibo path/to/quibo-cli   (starts its own Xvfb through xvfb-run)
E2E_NAME=recall_e2e E2E_SCRIPT=$0
. "$(dirname "$0")/e2e_lib.sh"
e2e_start_display "$@"
cli=$2

# Three aces drawn at stake 3, all of the win risked on Big and won with the
# king of hearts, then taken; Esc saves. The draws: lots of 20 (no joker), then
# A♠ A♣ 5♦ 9♥ K♠ dealt, A♦ 2♠ 3♣ drawn to the held aces.
"$cli" replay --journal --save-dir "$work" >/dev/null <<'SCRIPT' || fail "the scripted game did not replay"
rng 1
random 0.5 0.5 0.5 0.5 0.5 0.009615 0.259615 0.586538 0.913462 0.240385
start
key SPACE
key SPACE
key SPACE
key ENTER
tick 100
random 0.5 0.5 0.5 0.509615 0.028846 0.298077
key ENTER
tick 200
key 3
random 0.990385
key SPACE
tick 100
key BACKSPACE
tick 3000
key ESC
SCRIPT

e2e_start_game_through_boxes "$1" --save-dir "$work"
e2e_wait_for "the table painted" showing start quit_lit
# The hand's cards, on the recall page of the whole game and on each step.
cards=700x140+40+285
background="2 590"
page_shown() { [ "$(pixel "$1" $background)" = "0,30,0" ] && [ "$(pixel "$1" 2 300)" = "0,30,0" ]; }
page_closed() { [ "$(pixel "$1" $background)" != "0,30,0" ]; }
# A step: the machine's black screen, the recall band at its foot.
step_shown() { [ "$(pixel "$1" $background)" = "0,30,0" ] && [ "$(pixel "$1" 2 300)" = "0,0,0" ]; }
# Steps are still pictures: each differs from the one before, in its cards
# until the double-up; the end keeps the double-up card and differs in its
# meters and its name.
cards_changed() { [ "$(changed "$2" "$1" "$cards")" -gt "$3" ]; }
screen_changed() { [ "$(changed "$2" "$1" 790x600+0+0)" -gt 100 ]; }
older_shown() { page_shown "$1" && cards_changed "$1" newest 1000; }

shot idle
play_journaled_hand 2
press F2
e2e_wait_for "F2 to show the recall page" showing newest page_shown
[ "$(changed idle newest "$cards")" -gt 10000 ] || fail "no cards on the recall page"
press Escape  # closes the page only: the game must still be running
e2e_wait_for "the recall page to close" showing closed page_closed
sleep 0.5  # time enough for an Esc that got through to end the game
kill -0 "$pid" || fail "a key meant for the recall page reached the game"

press F2
e2e_wait_for "F2 to show the recall page again" showing newest page_shown
press Down
e2e_wait_for "Down to show the scripted game" showing whole older_shown
press Right
e2e_wait_for "Right to show the deal" showing dealt step_shown
cards_changed dealt whole 5000 || fail "the deal shows no cards of its own"
press Right
e2e_wait_for "Right to show the holds" showing held step_shown
press Right
e2e_wait_for "Right to show the draw" showing drawn cards_changed held 3000
press Right
e2e_wait_for "Right to show the double-up" showing double_up cards_changed drawn 3000
# The king of hearts on the left of the table, where the double-up card lies.
[ "$(count_colour double_up 140x130+60+290 255,255,255)" -gt 3000 ] || fail "no double-up card"
press Right
e2e_wait_for "Right to show the end" showing end screen_changed double_up
press Right
sleep 0.5
shot past_end
[ "$(changed end past_end 790x600+0+0)" -eq 0 ] || fail "Right went past the game's last step"
press Left
e2e_wait_for "Left to step back to the double-up" showing back screen_changed end
[ "$(changed double_up back 790x600+0+0)" -eq 0 ] || fail "Left did not bring back the double-up as it was"
press Down
e2e_wait_for "Down past the oldest game to show the meters" showing meters page_shown
press Up
e2e_wait_for "Up to show the scripted game again" showing again page_shown
[ "$(changed whole again "$cards")" -lt 50 ] || fail "Up did not bring back the game's first page"
press Escape
e2e_wait_for "the recall page to close again" showing closed page_closed
press_to_end Escape
echo "recall_e2e: 1 passed, 0 failed"
