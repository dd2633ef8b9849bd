#!/usr/bin/env bash
# Two programs on one save folder, one of them killed at a random moment:
# the second is always refused, and the save is never lost, empty or partial.
# The first runs under strace with every fsync slowed by 100 ms, so that a fair
# share of the kills fall inside its save.
# Usage: save_kill_trial.sh path/to/quibo-cli [TRIALS]   (default 1000)
set -euo pipefail
cli=$1
trials=${2:-1000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "save_kill_trial: $*" >&2; exit 1; }

# The first program resumes 5000, ticks a while holding the folder, adds 1000
# through the operator dialog and saves 6000.
add_and_save="answer yes
start
tick 8000000
key F10
dialog-type 472906
dialog-ok
dialog-type 1000
dialog-ok
key ESC"
printf 'start\nkey F10\ndialog-type 472906\ndialog-ok\ndialog-type 4000\ndialog-ok\nkey ESC\n' |
    "$cli" replay --save-dir "$work" >/dev/null
cp "$work/time.dll" "$work/template"

# The first program, with its saves slowed down.
# LeakSanitizer cannot run under a tracer, so a sanitizer build leaves it out here.
slowed() {
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
        strace -f -qq -o /dev/null -e trace=fsync -e inject=fsync:delay_enter=100000 "$@"
}

# Starts the first program on the folder and waits until it holds the folder
# (its lock shows in /proc/locks; trying the lock would race with it) or has
# ended; `first` is then the holder's process id, if any.
start_first() {
    local dev id
    dev=$((16#$(stat -c %D "$1")))
    id=$(printf '%02x:%02x:%s' $(((dev >> 8) & 0xfff)) $(((dev & 0xff) | ((dev >> 12) & 0xfff00))) \
        "$(stat -c %i "$1")")
    slowed "$cli" replay --save-dir "$1" <<<"$add_and_save" >/dev/null 2>&1 &
    tracer=$!
    until grep -q " $id " /proc/locks || ! kill -0 "$tracer" 2>/dev/null; do sleep 0.001; done
    held=$(date +%s%N)
    first=$(awk -v id="$id" '$6 == id { print $5 }' /proc/locks)
}

# How long the first program lives once it holds the folder.
mkdir "$work/measure"
cp "$work/template" "$work/measure/time.dll"
start_first "$work/measure"
wait "$tracer" || fail "the first program failed on its own (exit $?)"
life_us=$((($(date +%s%N) - held) / 1000))

refused=0 old=0 new=0 inside=0
for ((trial = 1; trial <= trials; trial++)); do
    folder="$work/folder"
    rm -rf "$folder" && mkdir "$folder"
    cp "$work/template" "$folder/time.dll"
    start_first "$folder"
    [ -n "$first" ] || fail "trial $trial: the first program ended before it could be tried"
    if kill -0 "$first" 2>/dev/null; then
        # The first holds the folder: the second must be refused and touch nothing.
        set +e
        "$cli" replay --save-dir "$folder" <<<"$add_and_save" >/dev/null 2>"$work/second.err"
        code=$?
        set -e
        [ "$code" = 3 ] && grep -q "already playing from the save folder" "$work/second.err" ||
            fail "trial $trial: the second program was not refused (exit $code: $(cat "$work/second.err"))"
        refused=$((refused + 1))
    fi
    left_us=$((life_us - ($(date +%s%N) - held) / 1000))
    sleep "$(awk -v r="$RANDOM" -v l="$left_us" 'BEGIN { d = r / 32768 * 1.05 * l / 1e6; printf "%.6f", (d > 0 ? d : 0) }')"
    kill -KILL "$first" 2>/dev/null || true
    wait "$tracer" 2>/dev/null || true
    # A temporary file left behind: the kill fell inside the save.
    if compgen -G "$folder/time.dll.*" >/dev/null; then inside=$((inside + 1)); fi
    credit=$("$cli" replay --save-dir "$folder" <<<$'answer yes\nstart\ndump' |
        grep -o '"credit":[0-9]*' | cut -d: -f2)
    case "$credit" in
        5000) old=$((old + 1)) ;;
        6000) new=$((new + 1)) ;;
        *) fail "trial $trial: the save resumed with credit '$credit'" ;;
    esac
done
echo "save_kill_trial: $trials kills ($inside inside a save); second program refused" \
    "$refused times; save kept whole: old $old, new $new; lost or partial 0"
