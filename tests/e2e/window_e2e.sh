#!/usr/bin/env bash
# The game in a real X display: real key presses, screenshots, pixels.
# Usage: window_e2e.sh path/to/quibo   (starts its own Xvfb through xvfb-run)
set -euo pipefail
if [ -z "${QUIBO_E2E_INSIDE:-}" ]; then
    export QUIBO_E2E_INSIDE=1
    exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi

game=$1
work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
fail() { echo "window_e2e: $*" >&2; exit 1; }

unset QT_QPA_PLATFORM  # a real window this time
"$game" --save-dir "$work" >"$work/game.log" 2>&1 &
pid=$!
window=$(timeout 20 xdotool search --sync --name 'Q u i b o' | head -n 1)
[ "$(xdotool getwindowname "$window")" = "Q u i b o" ] || fail "window title"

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
# Sent to the window itself: there is no window manager to give it the focus.
press() { xdotool key --window "$window" "$@" 2>/dev/null; }

sleep 1
shot idle
# Where the meters and the first card sit in the 781 x 600 window.
stake_box=140x28+403+212
credit_box=140x26+575+213
first_card=140x126+34+293

[ "$(pixel idle 104 357)" = "0,0,0" ] || fail "a card before the deal"
for _ in 1 2 3 4 5 6 7 8 9 10; do press space; done
press Return
sleep 2
shot dealt
# A card face fills most of its box, whatever the card.
[ "$(changed idle dealt "$first_card")" -gt 10000 ] || fail "no card face after the deal"
[ "$(changed idle dealt "$stake_box")" -gt 20 ] || fail "the stake meter did not change"
[ "$(changed idle dealt "$credit_box")" -gt 20 ] || fail "the credit meter did not change"

press Return
sleep 1.5
shot drawn
[ "$(changed idle drawn "$first_card")" -gt 10000 ] || fail "no card face after the draw"
# Any win goes into the credit before Esc; a lost hand leaves nothing to take.
press BackSpace
sleep 2

# The window is gone before the key is released; that is the point.
press Escape || true
for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && fail "Esc did not end the game"
[ -s "$work/time.dll" ] || fail "Esc wrote no save file"
echo "window_e2e: 1 passed, 0 failed"
