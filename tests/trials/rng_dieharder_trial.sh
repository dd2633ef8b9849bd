#!/usr/bin/env bash
# The machine's random stream, as quibo-cli rng --raw plays it (re-seeds
# included), through Debian's dieharder: every p-value and assessment, and a
# count of each. WEAK is dieharder's word for a p-value outside 0.5%..99.5%,
# which one test in a hundred or so gets by chance; a FAILED fails the trial.
# Usage: rng_dieharder_trial.sh path/to/quibo-cli [--seed S] [--psamples P] [TEST...]
#   no TEST: the whole battery (dieharder -a, hours); TEST: dieharder's -d number,
#   or number:ntup for one of the sizes the battery steps a test through (200:9)
#   --seed: a reproducible stream; without it, the real clocks and getrandom
#   --psamples: p-values each test's final one is made from (dieharder's -p; default 100)
# Exits 77 (skipped) without dieharder.
set -euo pipefail
cli=$1
shift
seed=() psamples=() tests=()
while [ $# -gt 0 ]; do
    case $1 in
    --seed) seed=(--seed "$2"); shift 2 ;;
    --psamples) psamples=(-p "$2"); shift 2 ;;
    *) tests+=("$1"); shift ;;
    esac
done
command -v dieharder >/dev/null || { echo "rng_dieharder_trial: dieharder is not installed"; exit 77; }

# Each selection reads a stream of its own; -g 200 reads raw words from standard input.
run() { "$cli" rng --raw "${seed[@]}" | dieharder -g 200 "${psamples[@]}" "$@"; }
battery() {
    if [ ${#tests[@]} -eq 0 ]; then
        run -a
    else
        for test in "${tests[@]}"; do
            IFS=: read -r number ntup <<<"$test"
            run -d "$number" ${ntup:+-n "$ntup"}
        done
    fi
}

# The result lines, name|ntup|tsamples|psamples|p-value|assessment, printed as they come.
start=$SECONDS
declare -A count=([PASSED]=0 [WEAK]=0 [FAILED]=0)
total=0
while IFS='|' read -r name ntup _ _ p assessment; do
    [[ $p =~ ^\ *[0-9.]+\ *$ ]] || continue
    assessment=${assessment// /}
    printf '%-24s ntup %3s  p %-10s %-6s %6d s\n' "${name// /}" "${ntup// /}" "${p// /}" \
        "$assessment" $((SECONDS - start))
    count[$assessment]=$((${count[$assessment]:-0} + 1))
    total=$((total + 1))
done < <(battery)
echo "$total results: ${count[PASSED]} PASSED, ${count[WEAK]} WEAK, ${count[FAILED]} FAILED in $((SECONDS - start)) s"
[ "$total" -gt 0 ] && [ "${count[FAILED]}" -eq 0 ]
