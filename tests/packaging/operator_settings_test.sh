#!/usr/bin/env bash
# operator_settings_test.sh SCRIPT QUIBO_CLI: the package's configuration step
# writes a random code that the game's settings reader takes, never prints
# it, and keeps a file that is already there.
set -euo pipefail
script=$1 cli=$2
source "$(dirname "$0")/check_lib.sh"

file=$scratch/etc/quibo/quibo.conf
group=$(id -gn)
said=$("$script" "$file" "$group")
[ -f "$file" ] || { echo "FAIL: no settings written"; exit 1; }
[ "$(stat -c %a "$file")" = 640 ] || fail "mode $(stat -c %a "$file")"
[ "$(stat -c %G "$file")" = "$group" ] || fail "group $(stat -c %G "$file")"
code=$(sed -n 's/^access_code = \([0-9]\{6\}\)$/\1/p' "$file")
[ -n "$code" ] || fail "no six-digit access_code in: $(cat "$file")"
grep -qx 'hand_code = off' "$file" || fail "the hand code is not off"
[[ $said == *"$file"* ]] || fail "does not say where: $said"
[[ $said != *"$code"* ]] || fail "prints the code"
[ -z "$(find "$scratch/etc/quibo" -name '.quibo.conf.*')" ] || fail "left a temporary file"

# The code opens the dialog of a replay pointed at the file; the hand code does not.
save=$scratch/save
mkdir "$save"
accepted=$(printf 'start\nkey F10\ndialog-type %s\ndialog-ok\ndump\n' "$code" |
    QUIBO_OPERATOR_SETTINGS=$file "$cli" replay --save-dir "$save" | tail -n 1 |
    jq '.state.dialogStage')
[ "$accepted" = 1 ] || fail "the written code is not taken ($accepted)"

cp "$file" "$scratch/before"
said=$("$script" "$file" "$group")
cmp -s "$file" "$scratch/before" || fail "an existing file was changed"
[[ $said == *keeping* ]] || fail "does not say it keeps the file: $said"

finish "the operator's settings"
