#!/usr/bin/env bash
# The window's own keys in a real X display: F1 shows the help page and the
# next key only closes it; M mutes, and the choice survives a restart; in
# fullscreen the whole fifth card is on the screen.
# Usage: cabinet_e2e.sh path/to/quibo   (starts its own Xvfb through xvfb-run)
E2E_NAME=cabinet_e2e E2E_SCRIPT=$0
. "$(dirname "$0")/e2e_lib.sh"
e2e_start_display "$@"

game=$1
e2e_start_game "$game" --save-dir "$work"
stake_box=140x28+403+212
sound_cap=66x38+197+664
# The page's own dark blue, in its top right corner.
help_shown() { [ "$(pixel "$1" 780 8)" = "0,0,40" ]; }
help_closed() { [ "$(pixel "$1" 780 8)" = "0,0,0" ]; }
sound_changed() { [ "$(changed before "$1" "$sound_cap")" -gt 20 ]; }

shot before
press F1
e2e_wait_for "F1 to show the help page" showing help help_shown
press space
# A Space that got past the page would move the stake in the same key press
# that closes it: once the page has gone, the stake is as it will stay.
e2e_wait_for "a key to close the help page" showing closed help_closed
[ "$(changed before closed "$stake_box")" -eq 0 ] || fail "the closing Space reached the machine"

press m
e2e_wait_for "M to change the SOUND button" showing muted sound_changed
grep -q 'muted=true' "$XDG_CONFIG_HOME/quibo/player.conf" || fail "M was not kept"
press_to_end Escape

# Again, without the resume question: it starts muted. Fullscreen needs a
# window manager to grant it.
rm -f "$work/time.dll"
e2e_start_window_manager
e2e_start_game "$game" --save-dir "$work"
shot restarted
[ "$(changed muted restarted "$sound_cap")" -eq 0 ] || fail "the restart forgot the mute"

fullscreen() {
    read -r width height < <(xdotool getwindowgeometry --shell "$window" |
        awk -F= '/WIDTH/ { w = $2 } /HEIGHT/ { h = $2 } END { print w, h }')
    [ "$width x $height" = "1024 x 768" ]
}
press F11
e2e_wait_for "F11 to fill the 1024 x 768 screen" fullscreen
# The whole cabinet scaled into the screen, centred; the right border of
# card 5 is the canvas's column 788.
scale=$(awk 'BEGIN { s = 1024 / 790; t = 768 / 712; print (s < t ? s : t) }')
at() { awk -v s="$scale" -v x="$1" 'BEGIN { print int((1024 - 790 * s) / 2 + x * s) }'; }
down() { awk -v s="$scale" -v y="$1" 'BEGIN { print int((768 - 712 * s) / 2 + y * s) }'; }
full_hold1_lit() { lit "$1" "$(at 46)" "$(down 631)"; }
stake_and_deal 5 full_hold1_lit
shot full
edge=$(at 788)
found=""
for y in $(seq "$(down 300)" 8 "$(down 410)"); do
    [ "$(pixel full "$edge" "$y")" != "0,0,0" ] && { found=1; break; }
done
[ -n "$found" ] || fail "the right edge of card 5 is not on the screen"
echo "cabinet_e2e: 1 passed, 0 failed"
