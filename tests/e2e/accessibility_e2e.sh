#!/usr/bin/env bash
# What a screen reader hears, over AT-SPI in a real X display: after a deal
# the game's accessible tree holds the five cards by name, a hold raises a
# name-change event for its card, and Shift+3 has the window tell card 3.
# Usage: accessibility_e2e.sh path/to/quibo   (starts its own session bus and Xvfb)
# Exits 77 (skipped) without dbus-run-session, the AT-SPI bus or pyatspi.
E2E_NAME=accessibility_e2e E2E_SCRIPT=$0
launcher=/usr/libexec/at-spi-bus-launcher
if [ -z "${QUIBO_E2E_BUS:-}" ]; then
    command -v dbus-run-session >/dev/null && [ -x "$launcher" ] &&
        /usr/bin/python3 -c 'import pyatspi' 2>/dev/null ||
        { echo "accessibility_e2e: no session bus, AT-SPI or pyatspi"; exit 77; }
    # AT-SPI talks over a session bus: the test runs in one of its own.
    export QUIBO_E2E_BUS=1
    exec dbus-run-session -- "$0" "$@"
fi
. "$(dirname "$0")/e2e_lib.sh"
e2e_start_display "$@"

"$launcher" --launch-immediately >>"$work/atspi.log" 2>&1 &
bus=$!
trap 'e2e_stop_game; kill "$bus" 2>/dev/null; rm -rf "$work"' EXIT
# Qt joins the accessibility bus only when told to, short of a desktop's setting.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
e2e_start_game_through_boxes "$1" --save-dir "$work"
e2e_wait_for "the table painted" showing start quit_lit
stake_and_deal 1
/usr/bin/python3 "$(dirname "$0")/accessibility_check.py" "$pid" "$window" ||
    fail "the accessible tree or its events (above)"
echo "accessibility_e2e: passed"
