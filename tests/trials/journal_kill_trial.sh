#!/usr/bin/env bash
# A journaled player killed with SIGKILL at random moments, inside hands and
# double-ups as well as between games: the next start brings back exactly
# the money of the last step the run recorded, and the hand in play with its
# cards when there was one. The player dumps the state after every key press
# and every group of ticks, and no group moves the money more than once, so
# a kill after d dumps leaves the machine of dump d or of dump d + 1 of an
# uninterrupted run of the same script. The money compared is the quit value
# (the credit with the money on the table) and the W pool together: a W pool
# being paid moves money from one to the other.
# After each check the hand is played out and the program quits; the
# journal's games must then chain, credit after to credit before, each game
# of the uninterrupted run once, the one cut short or resumed included.
# Usage: journal_kill_trial.sh path/to/quibo-cli [TRIALS]   (default 1000)
set -euo pipefail
cli=$1
trials=${2:-1000}
games=${JOURNAL_KILL_GAMES:-12}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "journal_kill_trial: $*" >&2; exit 1; }

# Whole hands with the double-up, the same keys whatever the cards bring: a
# hold, then after the draw an arming key (1, 3 and 5 in turn) and a guess
# (Small with Enter, Big with Space). On a loss the arming key does nothing;
# the guess then stakes a unit (Space) or deals again at the last stake
# (Enter), which the keys after it play on.
{
    echo "rng 2026"
    echo "start"
    echo "dump"
    for game in $(seq 0 $((games - 1))); do
        for _ in $(seq $((1 + game % 3))); do printf 'key SPACE\ndump\n'; done
        printf 'key ENTER\ndump\ntick 40\ndump\nkey %d\ndump\n' $((1 + game % 5))
        printf 'key ENTER\ndump\ntick 60\ndump\n'
        guess=$([ $((game / 3 % 2)) = 0 ] && echo ENTER || echo SPACE)
        printf 'key %d\ndump\nkey %s\ndump\ntick 60\ndump\n' $((1 + 2 * (game % 3))) "$guess"
        printf 'key BACKSPACE\ndump\ntick 3000\ndump\nkey BACKSPACE\ndump\ntick 3000\ndump\n'
    done
} >"$work/script"

# One line a dump: the quit value with the W pool, the cards and holds of a
# hand in play (- when none), the hands dealt so far and the hand's phase.
readings() {
    jq -r -n '
        def hand: if (.handPhase == 1 or .handPhase == 2) and .stake > 0
            then [.card1, .card2, .card3, .card4, .card5,
                  .holdFlag1, .holdFlag2, .holdFlag3, .holdFlag4, .holdFlag5] | map(tostring) | join(",")
            else "-" end;
        foreach (inputs | select(.state) | .state) as $s ({deals: 0, cards: null};
            .deals += (if $s.handPhase == 1 and [$s.card1, $s.card2, $s.card3, $s.card4, $s.card5] != .cards
                       then 1 else 0 end)
            | .cards = [$s.card1, $s.card2, $s.card3, $s.card4, $s.card5]
            | .line = "\($s.credit + $s.stake + (if $s.bonusActive == 1 then $s.bonusAmount else 0 end)
                          + (if $s.nPoolPaying == 1 then $s.nPoolPayout else 0 end) + $s.wPool) \($s | hand) \(.deals) \($s.handPhase)";
            .line)'
}
# The journal's games, oldest first, one line each: the cards dealt, credit
# before and after, complete, resumed.
games() {
    "$cli" recall --save-dir "$1" --json --last 1000 |
        jq -r 'reverse | .[] | "\(.dealt | join(",")) \(.creditBefore) \(.creditAfter) \(.complete) \(.resumed)"'
}

# The uninterrupted run: the readings at each dump, its games, and how long it takes.
mkdir "$work/whole"
started=$(date +%s%N)
"$cli" replay --journal --save-dir "$work/whole" "$work/script" >"$work/whole.out"
length_ms=$((($(date +%s%N) - started) / 1000000 + 1))
grep -q '"quit"' "$work/whole.out" && fail "the uninterrupted run ended its game"
mapfile -t at < <(readings <"$work/whole.out")
dumps=$((${#at[@]} - 1))
mapfile -t whole_games < <(games "$work/whole")

# The killed folder's games against those of the uninterrupted run: the same
# games in the same order, credit chained to credit, and only the last one
# (the game on at the kill, resumed or cut short) played on differently.
check_games() {
    local folder=$1 dealt=$2 back=$3
    local -a played
    mapfile -t played < <(games "$folder")
    [ "${#played[@]}" -eq "$dealt" ] || { echo "${#played[@]} games recorded, $dealt dealt"; return; }
    local credit=1000 i resumed=0
    for i in "${!played[@]}"; do
        read -r cards before after complete was_resumed <<<"${played[$i]}"
        [ "$before" = "$credit" ] || { echo "game $((i + 1)) began with $before, not $credit"; return; }
        credit=$after
        [ "$was_resumed" = true ] && resumed=$((resumed + 1))
        if [ "$i" -lt $((dealt - 1)) ]; then
            [ "${played[$i]}" = "${whole_games[$i]:-}" ] ||
                { echo "game $((i + 1)) is '${played[$i]}', not '${whole_games[$i]:-none}'"; return; }
        elif [ -n "${whole_games[$i]:-}" ] && [ "$cards" != "${whole_games[$i]%% *}" ]; then
            echo "the last game was dealt $cards, not ${whole_games[$i]%% *}"
            return
        fi
    done
    [ "$resumed" -eq "$back" ] || echo "$resumed games marked resumed after $back hands brought back"
}

same=0 next=0 hands=0 money=0
for trial in $(seq "$trials"); do
    folder="$work/run"
    rm -rf "$folder" && mkdir "$folder"
    "$cli" replay --journal --save-dir "$folder" "$work/script" >"$work/run.out" &
    pid=$!
    delay_ms=$(((RANDOM * 32768 + RANDOM) % length_ms))
    sleep "$(printf '%d.%03d' $((delay_ms / 1000)) $((delay_ms % 1000)))"
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    # The first reading is the start's own dump: d dumps after it.
    dumped=$(($(grep -c '^{"state"' "$work/run.out" || true) - 1))
    [ "$dumped" -lt 0 ] && dumped=-1
    # The check leaves the folder as a kill would; nothing it does is recorded.
    printf 'answer yes\nstart\ndump\ncrash\n' |
        "$cli" replay --journal --save-dir "$folder" >"$work/check.out"
    ls "$folder" | grep -q damaged && fail "trial $trial: the journal was set aside as damaged"
    read -r restored hand _ phase < <(readings <"$work/check.out")
    back=0
    grep -q 'has come back' "$work/check.out" && back=1
    [ "$back" = 1 ] && [ "$hand" = - ] && fail "trial $trial: a hand came back, none is in play"
    [ "$back" = 0 ] && hand=-
    matched=
    for k in $((dumped < 0 ? 0 : dumped)) $((dumped + 1)); do
        [ "$k" -le "$dumps" ] || continue
        read -r value cards _ <<<"${at[$k]}"
        if [ "$restored" = "$value" ] && { [ "$back" = 0 ] || [ "$hand" = "$cards" ]; }; then
            matched=$k
            break
        fi
    done
    [ -n "$matched" ] || fail "trial $trial: killed after $dumped dumps, restored $restored," \
        "hand $hand; expected '${at[$((dumped < 0 ? 0 : dumped))]}' or '${at[$((dumped + 1))]:-none}'"
    if [ "$matched" -le "$dumped" ]; then same=$((same + 1)); else next=$((next + 1)); fi
    hands=$((hands + back))
    money=$((money + 1 - back))

    # Played out and quit: a hand brought back needs its draw when it was dealt only.
    {
        echo "rng 7"
        echo "answer yes"
        echo "start"
        [ "$back" = 1 ] && [ "$phase" = 1 ] && printf 'tick 60\nkey ENTER\n'
        printf 'tick 300\nkey BACKSPACE\ntick 3000\nkey BACKSPACE\ntick 3000\nkey ESC\n'
    } | "$cli" replay --journal --save-dir "$folder" >/dev/null
    read -r _ _ dealt _ <<<"${at[$matched]}"
    wrong=$(check_games "$folder" "$dealt" "$back")
    [ -z "$wrong" ] || fail "trial $trial: killed after $dumped dumps: $wrong"
done
echo "journal_kill_trial: $trials kills (run ${length_ms} ms, $dumps dumps); restored the last" \
    "dump $same times, the next $next times; hands brought back $hands, money restorations" \
    "$money; games chained; wrong 0"
