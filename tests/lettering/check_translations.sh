#!/usr/bin/env bash
# check_translations.sh LUPDATE SOURCE_DIR TS...: brings a copy of each
# translation up to date with the lettered sources, as the build's
# update_translations does, and fails on any word left untranslated, any
# placeholder (%1) dropped and any key name not kept in Latin letters.
set -euo pipefail
lupdate=$1 root=$2
shift 2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0
for ts in "$@"; do
    copy=$scratch/$(basename "$ts")
    cp "$ts" "$copy"
    "$lupdate" -silent -no-obsolete -locations none -tr-function-alias QT_TRANSLATE_NOOP+=LETTERED \
        "$root"/ui/*.cpp "$root"/ui/*.h "$root"/ui/art/*.cpp "$root"/trainer/chart_words.cpp -ts "$copy"
    awk -v file="$(basename "$ts")" '
        function fail(why) { print file ": " why ": " source; failed = 1 }
        # A key name as a whole word: SPACE, not the space of "spaces".
        function has(text, word) { return text ~ ("(^|[^A-Za-z0-9])" word "([^A-Za-z0-9]|$)") }
        /<source>/ { source = $0; sub(/.*<source>/, "", source); sub(/<\/source>.*/, "", source) }
        /<translation/ {
            unfinished = $0 ~ /type="unfinished"/
            text = $0; sub(/.*<translation[^>]*>/, "", text); sub(/<\/translation>.*/, "", text)
        }
        /<\/message>/ {
            if (unfinished || text == "") fail("not translated")
            split("SPACE ENTER BKSPACE Space Enter Backspace Esc F1 F2 F10 F11 Left Right M T W N", keys, " ")
            for (i in keys)
                if (has(source, keys[i]) && !has(text, keys[i])) fail("lost the name " keys[i])
            rest = source
            while (match(rest, /%[0-9]/)) {
                mark = substr(rest, RSTART, RLENGTH)
                if (index(text, mark) == 0) fail("lost " mark)
                rest = substr(rest, RSTART + RLENGTH)
            }
        }
        END { exit failed }' "$copy" || failed=1
done
[ "$failed" -eq 0 ] && echo "every lettered word is translated"
exit "$failed"
