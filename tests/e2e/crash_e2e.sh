#!/usr/bin/env bash
# A hand in play outlives the program in a real X display, however it ends:
# killed (SIGKILL), closed by its close box, or told to stop (SIGTERM, as at
# the end of the desktop session). The next start says the hand has come
# back, in one box and with no resume question, and shows the same five
# cards and HOLD labels to the pixel; the draw then finishes it as one game.
# Usage: crash_e2e.sh path/to/quibo path/to/quibo-cli   (starts its own Xvfb)
E2E_NAME=crash_e2e E2E_SCRIPT=$0
. "$(dirname "$0")/e2e_lib.sh"
e2e_start_display "$@"
game=$1 cli=$2
# The close box is the window manager's to send.
e2e_start_window_manager

# The five cards with their HOLD labels in the 790 x 712 window, and the
# HOLD label of each position: lit, part of its box is white.
table=756x164+32+290
held() {
    local box=134x22+$((34 + 154 * ($2 - 1)))+430
    [ "$(/usr/bin/convert "$work/$1.png" -crop "$box" -format '%[fx:mean > 0.05]' info:)" = 1 ]
}
hold_mark() { if held "$1" "$2"; then printf true; else printf false; fi; }
holds() { for p in 1 2 3 4 5; do hold_mark "$1" "$p"; done; }
# Whether the HOLD labels at positions $3... in $1 are the other way from $2's.
turned() {
    local now=$1 was=$2 p
    shift 2
    for p; do [ "$(hold_mark "$now" "$p")" != "$(hold_mark "$was" "$p")" ] || return 1; done
}
last_game() { "$cli" recall --save-dir "$work/$how" --last 1 --json | jq -c '.[0]'; }
# The journal is written away from the window, once the table is idle.
journaled() { [ "$(last_game | jq -r .complete)" = true ]; }

end_program() {
    case $1 in
    kill) kill -KILL "$pid" ;;
    term) kill -TERM "$pid" ;;
    close)
        wmctrl -i -c "$window"
        # The box saying the hand is kept stays up until it is answered.
        e2e_answer_boxes gone
        [ "$boxes" = $'Quibo\n' ] || fail "close: the boxes were '$boxes', not one saying the hand is kept"
        ;;
    esac
    e2e_wait_gone || fail "$1: the game did not end"
}

for how in kill close term; do
    mkdir "$work/$how"
    e2e_start_game_through_boxes "$game" --save-dir "$work/$how"
    stake_and_deal 4
    shot "$how-dealt"
    # Two holds turned from the machine's suggestion: the player's own.
    press 2
    press 4
    e2e_wait_for "$how: HOLD 2 and 4 turned" showing "$how-before" turned "$how-dealt" 2 4
    end_program "$how"

    e2e_start_game_through_boxes "$game" --save-dir "$work/$how"
    [ "$boxes" = $'Quibo\n' ] || fail "$how: the start showed '$boxes', not one box saying the hand came back"
    e2e_wait_for "$how: the hand back, held" showing "$how-after" hold1_lit
    # The same screen model painted by the same painter: exact, no tolerance.
    [ "$(changed "$how-before" "$how-after" "$table")" -eq 0 ] ||
        fail "$how: the cards or holds differ after the start"

    press Return
    e2e_wait_for "$how: the draw to settle" showing "$how-drawn" hand_over
    [ "$(changed "$how-after" "$how-drawn" "$table")" -gt 100 ] || fail "$how: the draw changed nothing"
    # A win waits for Backspace; the game is in the journal once the table is idle.
    take_win
    e2e_wait_for "$how: the game in the journal" journaled
    game_json=$(last_game)
    [ "$(jq -r '.resumed and .complete and .stake == 4' <<<"$game_json")" = true ] ||
        fail "$how: the hand did not finish as the same game: $game_json"
    [ "$(jq -r '.held | join("")' <<<"$game_json")" = "$(holds "$how-before")" ] ||
        fail "$how: the game holds $(jq -c .held <<<"$game_json") unlike the screen"
    [ "$("$cli" recall --save-dir "$work/$how" --last 100 --json | jq length)" -eq 1 ] ||
        fail "$how: the hand is in the journal more than once"
    e2e_stop_game
    e2e_wait_gone || fail "$how: SIGTERM did not end the game"
done
echo "crash_e2e: 3 passed, 0 failed"
