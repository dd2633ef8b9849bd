#!/usr/bin/env bash
# quibo-cli sounds, its files read back by another program (sox): each one
# 16-bit mono PCM at 44100 Hz, 30 ms to 3 s long, and never at full scale.
# Usage: sound_files.sh path/to/quibo-cli   (exits 77, skipped, without sox)
set -euo pipefail
cli=$1
command -v sox >/dev/null || { echo "sound_files: sox is not installed"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "sound_files: $*" >&2; exit 1; }

status=0
"$cli" sounds >/dev/null 2>&1 || status=$?
[ "$status" -eq 2 ] || fail "no folder given: exit $status, not 2"

folder=$work/made/here
"$cli" sounds "$folder" >"$work/listed"
count=0
while IFS= read -r file; do
    [ -f "$file" ] || fail "listed but not written: $file"
    info="$(sox --i -c "$file") $(sox --i -r "$file") $(sox --i -b "$file") $(sox --i -e "$file")"
    [ "$info" = "1 44100 16 Signed Integer PCM" ] || fail "$file: $info"
    duration=$(sox --i -D "$file")
    awk -v d="$duration" 'BEGIN { exit !(d >= 0.03 && d <= 3) }' || fail "$file lasts $duration s"
    # sox gives the extremes as fractions of full scale.
    sox "$file" -n stat 2>&1 |
        awk '/^(Maximum|Minimum) amplitude/ { if ($3 >= 0.9999 || $3 <= -0.9999) bad = 1 }
             END { exit bad }' || fail "$file reaches full scale"
    count=$((count + 1))
done <"$work/listed"
[ "$count" -gt 0 ] || fail "no file listed"
written=$(find "$folder" -name '*.wav' | wc -l)
[ "$written" -eq "$count" ] || fail "$written files written, $count listed"
echo "sound_files: $count files checked"
