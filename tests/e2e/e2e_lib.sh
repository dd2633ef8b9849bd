# Shared by the end-to-end scripts: a real X display (Xvfb), the game started
# in it, screenshots and pixels, key presses and clicks sent to its window.
# Source it, then call e2e_start_display "$@" first and e2e_start_game to start.
set -euo pipefail

# Reruns the calling script inside its own Xvfb.
e2e_start_display() {
    if [ -z "${QUIBO_E2E_INSIDE:-}" ]; then
        export QUIBO_E2E_INSIDE=1
        # Without -noreset the server resets when its last client goes, and a
        # game started at that moment cannot connect: a killed game is often the last.
        exec xvfb-run -a -s "-screen 0 ${E2E_SCREEN:-1024x768x24} -noreset" "$E2E_SCRIPT" "$@"
    fi
    work=$(mktemp -d)
    # The player's settings stay in the scratch folder, never the real ones.
    export XDG_CONFIG_HOME="$work/config"
    pid=""
    wm=""
    trap 'e2e_stop_game; [ -n "$wm" ] && kill "$wm" 2>/dev/null; rm -rf "$work"' EXIT
    unset QT_QPA_PLATFORM  # a real window this time
}

fail() { echo "$E2E_NAME: $*" >&2; exit 1; }

# Runs the check (a command, its complaints while it fails unwanted) every
# tenth of a second until it holds, and fails saying what was awaited if it
# never does within E2E_WAIT seconds (ten by default): the game moves at its
# own pace, and a slow machine only makes the wait longer.
e2e_wait_for() {
    local what=$1 deadline=$((SECONDS + ${E2E_WAIT:-10}))
    shift
    until "$@" >/dev/null 2>&1; do
        [ "$SECONDS" -lt "$deadline" ] || fail "waited in vain for $what"
        sleep 0.1
    done
}

# Starts the game (path, then its options) and waits for its window, painted:
# between hands QUIT is lit.
e2e_start_game() {
    "$@" >>"$work/game.log" 2>&1 &
    pid=$!
    window=$(timeout 20 xdotool search --sync --name 'Q u i b o' | head -n 1) ||
        fail "no window within 20 s; the game said: $(tail -n 5 "$work/game.log")"
    [ "$(xdotool getwindowname "$window")" = "Q u i b o" ] || fail "window title"
    e2e_wait_for "the table painted" showing start quit_lit
}

# The game's message box shown now, if any: the resume question or a box of
# Quibo's. xdotool matches names regardless of case, and may still list a
# killed game's windows, so the name and the program are checked again.
e2e_box() {
    local id
    for id in $(xdotool search --onlyvisible --name '^(Quibo|G a m e \. \. \.)$' 2>/dev/null); do
        case "$(xdotool getwindowname "$id" 2>/dev/null)" in
        Quibo | "G a m e . . .")
            [ "$(xdotool getwindowpid "$id" 2>/dev/null)" = "$pid" ] && echo "$id" && return 0
            ;;
        esac
    done
    return 0
}

# Answers the boxes that come up with Return (Ok, or Yes to the resume
# question) until the game's window shows, or the game ends when `gone` is
# given; their titles, one a line in order, are left in $boxes.
e2e_answer_boxes() {
    boxes=""
    local box answered=""
    for _ in $(seq 300); do
        if [ "${1:-}" = gone ]; then
            kill -0 "$pid" 2>/dev/null || return 0
        else
            window=$(xdotool search --onlyvisible --name '^Q u i b o$' 2>/dev/null | head -n 1 || true)
            [ -n "$window" ] && return 0
        fi
        box=$(e2e_box)
        # Typed as a keyboard types, into the focus: a key sent to the box
        # itself reaches the game's window too once the box has gone.
        if [ -n "$box" ] && [ "$box" != "$answered" ]; then
            boxes+="$(xdotool getwindowname "$box")"$'\n'
            timeout 2 xdotool windowfocus --sync "$box" 2>/dev/null && xdotool key Return
            answered=$box
        fi
        sleep 0.1
    done
    fail "neither the game's window nor its end after the boxes (${boxes//$'\n'/; })"
}

# Starts the game (path, then its options) through the boxes before its window.
e2e_start_game_through_boxes() {
    "$@" >>"$work/game.log" 2>&1 &
    pid=$!
    e2e_answer_boxes
}

# A window manager, for what only one grants (fullscreen).
e2e_start_window_manager() {
    openbox >>"$work/wm.log" 2>&1 &
    wm=$!
    e2e_wait_for "the window manager" wmctrl -m
}

# SIGTERM closes the game as its close box does, saving as it goes: wait
# for it, so that nothing is still being written when the scratch folder goes.
e2e_stop_game() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null && e2e_wait_gone || true
}

# Waits up to five seconds for the game to end by itself.
e2e_wait_gone() {
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || return 0; sleep 0.1; done
    return 1
}

# ImageMagick by its full path: another convert may come first on the PATH.
shot() { /usr/bin/import -window "$window" "$work/$1.png"; }
# The colour of one pixel of a screenshot, as "r,g,b".
pixel() {
    /usr/bin/convert "$work/$1.png" -format '%[fx:int(255*p{'"$2"','"$3"'}.r)],%[fx:int(255*p{'"$2"','"$3"'}.g)],%[fx:int(255*p{'"$2"','"$3"'}.b)]' info:
}
# How many pixels of a region differ between two screenshots.
changed() {
    /usr/bin/compare -metric AE -crop "$3" "$work/$1.png" "$work/$2.png" null: 2>&1 || true
}
# How many pixels of a region of a screenshot have exactly this colour.
count_colour() {
    /usr/bin/convert "$work/$1.png" -crop "$2" +repage -fill black +opaque "rgb($3)" \
        -fill white -opaque "rgb($3)" -format '%[fx:int(mean*w*h+0.5)]' info:
}
# Takes screenshot $1 and runs the check $2 on it, with the check's own
# arguments after: `showing dealt lit 46 631` is `shot dealt; lit dealt 46 631`.
showing() { shot "$1" && "$2" "$1" "${@:3}"; }

# The panel's caps in the window at 1x, each lit while its key would act: a
# lit cap glows in its colour, a dark one is grey. Sampled left of the label.
lit() { [ "$(pixel "$1" "$2" "$3" | tr , '\n' | sort -n | tail -n 1)" -gt 110 ]; }
hold1_lit() { lit "$1" 46 631; }
same_lit() { lit "$1" 352 631; }  # HOLD 3 while holding
quit_lit() { lit "$1" 46 683; }
collect_lit() { lit "$1" 451 683; }
bet_lit() { lit "$1" 551 683; }
deal_lit() { lit "$1" 658 683; }
# After the draw: QUIT lights with DEAL/DRAW for a lost hand, with SAME for
# a win. While holding QUIT is dark; while the cards slide, all are.
hand_over() { quit_lit "$1" && { same_lit "$1" || deal_lit "$1"; }; }

# A card's HOLD label (position 1 to 5) in the window at 1x: its white frame
# and word light part of its box; hidden, the box is black.
hold_shown() {
    local left=$((35 + 153 * ($2 - 1)))
    [ "$(/usr/bin/convert "$work/$1.png" -crop "134x22+$left+430" -format '%[fx:mean > 0.05]' info:)" = 1 ]
}
hold_hidden() { ! hold_shown "$@"; }

# The trainer's panel under the cards at 1x: shown, its frame is blue on the
# left; the best hold's return, in white on its first line, is worked out
# away from the window and comes after the deal has landed.
panel_shown() { [ "$(pixel "$1" 43 535)" = "0,0,255" ]; }
best_return=64x16+272+503
return_shown() { [ "$(count_colour "$1" "$best_return" 255,255,255)" -gt 20 ]; }

# Sent to the window itself: there is no window manager to give it the focus.
press() { xdotool key --window "$window" "$@" 2>/dev/null; }
# A key meant to end the game, and the wait for it to end: the window may be
# gone before the key's release is sent, and on a busy machine often is.
press_to_end() {
    xdotool key --window "$window" "$@" 2>/dev/null || true
    e2e_wait_gone || fail "$* did not end the game"
}
# Stakes this many credits with Space, deals with Enter and waits for the
# cards to land: HOLD 1 lights once they have (the second argument checks
# that in a screenshot, for a window not at 1x).
stake_and_deal() {
    for _ in $(seq "$1"); do press space; done
    press Return
    e2e_wait_for "the cards to land" showing landed "${2:-hold1_lit}"
}
# Plays a hand at stake 3 as the machine holds, takes its win, and waits for
# the journal, written away from the window, to hold game number $1 (with
# --save-dir "$work").
play_journaled_hand() {
    stake_and_deal 3
    press Return
    e2e_wait_for "the draw to settle" showing drawn hand_over
    take_win
    e2e_wait_for "game $1 in the journal" journaled_games "$1"
}
journaled_games() {
    [ "$(sqlite3 -readonly "$work/quibo.db" "SELECT count(*) FROM games WHERE complete")" -ge "$1" ]
}
# Takes the win, if any, and waits for the table to be idle, its credit in:
# BET lights. BackSpace goes again while COLLECT is lit and BET is not, as a
# win still counting its 888 bonus cannot be taken yet.
take_win() { e2e_wait_for "the win in the credit" showing taken idle_or_collect; }
idle_or_collect() {
    bet_lit "$1" && return 0
    collect_lit "$1" && press BackSpace
    return 1
}
