#!/usr/bin/env bash
# The real window killed with SIGKILL at random moments, mid-hand included,
# while a scripted player plays whole hands with the double-up on one save
# folder. Before each restart the journal's last checkpoint gives the quit
# value Q and the W pool W; the restart must begin its run at Q and W: the
# hand in play brought back (one box, no question), or between hands the
# credit restored (a box, then the resume question, answered Yes). At the end
# the games in the journal must chain, each starting from the credit the one
# before left: none counted twice, none lost.
# Usage: window_kill_trial.sh path/to/quibo path/to/quibo-cli [KILLS]   (default 1000)
E2E_NAME=window_kill_trial E2E_SCRIPT=$0
. "$(dirname "$0")/../e2e/e2e_lib.sh"
e2e_start_display "$@"
game=$1 cli=$2 kills=${3:-1000}
folder="$work/save"
mkdir "$folder"

sql() { sqlite3 -readonly "$folder/quibo.db" "$1"; }
# The newest run's checkpoint: credit|w_pool|hand|whether it is still the run's first.
newest_checkpoint() {
    sql "SELECT c.credit, c.w_pool, c.hand, c.time = r.started FROM checkpoints c
         JOIN runs r ON r.id = c.run_id ORDER BY r.id DESC LIMIT 1"
}
# Sleeps at least $1 and at most $1 + $2 milliseconds.
nap() {
    local ms=$(($1 + RANDOM % ($2 + 1)))
    sleep "$(printf '%d.%03d' $((ms / 1000)) $((ms % 1000)))"
}
pick() { shift $((RANDOM % $#)); echo "$1"; }

# Whole hands, as a player would key them, forever: the kill ends it. A key
# that meets the wrong moment does what it does there, as a real one would.
player() {
    while :; do
        press space
        nap 50 200
        [ $((RANDOM % 3)) -eq 0 ] && press space && nap 50 200
        press Return
        nap 900 600  # the cards slide in
        for _ in $(seq $((RANDOM % 3))); do
            press "$(pick 1 2 3 4 5)"
            nap 50 300
        done
        press Return
        nap 900 600  # the draw slides in and settles
        while [ $((RANDOM % 2)) -eq 0 ]; do
            press "$(pick 1 3 5)"
            nap 50 300
            press "$(pick Return space)"
            nap 300 600
        done
        press BackSpace
        nap 500 1500
        press BackSpace
        nap 200 800
    done
}

kept=0 restored=0 moved_on=0
e2e_start_game_through_boxes "$game" --save-dir "$folder"
for ((round = 1; round <= kills; round++)); do
    player &
    keys=$!
    nap 300 4700
    kill -KILL "$pid" 2>/dev/null || fail "kill $round: the game had ended by itself"
    kill "$keys" 2>/dev/null || true
    wait "$pid" "$keys" 2>/dev/null || true
    IFS='|' read -r quit w_pool hand _ < <(newest_checkpoint)

    e2e_start_game_through_boxes "$game" --save-dir "$folder"
    IFS='|' read -r credit w_after _ first < <(newest_checkpoint)
    if [ "$hand" = 1 ]; then
        [ "$boxes" = $'Quibo\n' ] || fail "kill $round: a hand in play, yet the boxes were '$boxes'"
        kept=$((kept + 1))
    else
        [ "$boxes" = $'Quibo\nG a m e . . .\n' ] ||
            fail "kill $round: between hands, yet the boxes were '$boxes'"
        restored=$((restored + 1))
    fi
    # A hand brought back may settle before its first checkpoint is read:
    # then the checkpoint has moved on with the game and says nothing.
    if [ "$first" = 1 ]; then
        [ "$credit $w_after" = "$quit $w_pool" ] ||
            fail "kill $round: Q $quit, W $w_pool before; the restart began at $credit, $w_after"
    else
        moved_on=$((moved_on + 1))
    fi
    [ $((round % 50)) -eq 0 ] &&
        echo "window_kill_trial: $round kills so far ($kept hands back, $restored restored," \
            "$moved_on moved on), wrong 0" >&2
done
e2e_stop_game
e2e_wait_gone || fail "SIGTERM did not end the game"

# Oldest first, each game's credit before against the credit after the one before.
read -r games broken first_credit last_credit < <(
    "$cli" recall --save-dir "$folder" --last 1000000 --json |
        jq -r 'reverse | [length,
               ([range(1; length) as $i | select(.[$i].creditBefore != .[$i - 1].creditAfter)]
                | length), .[0].creditBefore, .[-1].creditAfter] | @tsv')
[ "$broken" -eq 0 ] || fail "$broken of $games games do not start from the credit before them"
echo "window_kill_trial: $kills kills ($kept with a hand in play brought back, $restored between" \
    "hands restored and resumed); the restart began at the checkpoint's Q and W $((kills - moved_on))" \
    "times, $moved_on read after the game moved on; $games games chained from $first_credit" \
    "to $last_credit; wrong 0"
