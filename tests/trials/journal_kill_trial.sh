#!/usr/bin/env bash
# A journaled player killed with SIGKILL at random moments: the next start
# restores exactly the credit of the last game the run completed, never a
# game it did not finish and never an older one. The player dumps the state
# after each game (replay --journal flushes each dump), so a kill after d
# dumps leaves d or d + 1 games completed: the restored credit must be the
# credit after game d or game d + 1 of an uninterrupted run of the same
# script.
# Usage: journal_kill_trial.sh path/to/quibo-cli [TRIALS]   (default 1000)
set -euo pipefail
cli=$1
trials=${2:-1000}
games=${JOURNAL_KILL_GAMES:-60}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "journal_kill_trial: $*" >&2; exit 1; }

# Whole hands with the same keys whatever they bring: a win is collected by
# the first Backspace, or by the second once an 888 bonus is counted.
{
    echo "rng 2026"
    echo "start"
    for _ in $(seq "$games"); do
        printf 'key SPACE\nkey SPACE\nkey SPACE\nkey ENTER\ntick 300\nkey ENTER\ntick 300\n'
        printf 'key BACKSPACE\ntick 3000\nkey BACKSPACE\ntick 3000\ndump\n'
    done
} >"$work/script"
credits() { { grep -o '"credit":[0-9]*' || true; } | cut -d: -f2; }

# The uninterrupted run: the credit after each game, and how long it takes.
mkdir "$work/whole"
started=$(date +%s%N)
"$cli" replay --journal --save-dir "$work/whole" "$work/script" >"$work/whole.out"
length_ms=$((($(date +%s%N) - started) / 1000000 + 1))
mapfile -t after < <(echo 1000; credits <"$work/whole.out")
[ "${#after[@]}" -eq $((games + 1)) ] || fail "the whole run dumped ${#after[@]} states"

same=0 next=0
for trial in $(seq "$trials"); do
    folder="$work/run"
    rm -rf "$folder" && mkdir "$folder"
    "$cli" replay --journal --save-dir "$folder" "$work/script" >"$work/run.out" &
    pid=$!
    delay_ms=$(((RANDOM * 32768 + RANDOM) % length_ms))
    sleep "$(printf '%d.%03d' $((delay_ms / 1000)) $((delay_ms % 1000)))"
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    dumped=$(credits <"$work/run.out" | wc -l)
    restored=$(printf 'answer yes\nstart\ndump\nkey ESC\n' |
        "$cli" replay --journal --save-dir "$folder" | credits | tail -n 1)
    ls "$folder" | grep -q damaged && fail "trial $trial: the journal was set aside as damaged"
    if [ "$restored" = "${after[$dumped]}" ]; then
        same=$((same + 1))
    elif [ "$dumped" -lt "$games" ] && [ "$restored" = "${after[$((dumped + 1))]}" ]; then
        next=$((next + 1))
    else
        fail "trial $trial: killed after $dumped games dumped, restored $restored;" \
            "expected ${after[$dumped]} or the next game's ${after[$((dumped + 1))]:-none}"
    fi
done
echo "journal_kill_trial: $trials kills (run ${length_ms} ms); restored the last dumped game" \
    "$same times, the game completed after it $next times; wrong 0"
