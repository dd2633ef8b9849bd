"""The game's accessible tree over AT-SPI: five dealt cards named as cards,
a name-change event for card 2 when its hold key is pressed, and the
window's description telling card 3 when Shift+3 asks for it.
Usage: accessibility_check.py GAME_PID X_WINDOW"""
import re
import subprocess
import sys

import pyatspi
from gi.repository import GLib

CARD = re.compile(
    r"card ([1-5]): (joker|(ace|[2-9]|10|jack|queen|king) of (spades|clubs|diamonds|hearts))(, held)?$")


def fail(message):
    print("accessibility_check:", message, file=sys.stderr)
    sys.exit(1)


def game_application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.get_process_id() == pid:
            return app
    fail("the game is not on the accessibility bus")


def names_under(accessible):
    names = []
    for child in accessible:
        if child is None:
            continue
        names.append(child.name)
        names.extend(names_under(child))
    return names


def cards_by_position(app):
    cards = {}
    for name in names_under(app):
        match = CARD.match(name)
        if match:
            cards[int(match.group(1))] = name
    return cards


def main():
    pid, window = int(sys.argv[1]), sys.argv[2]
    app = game_application(pid)
    cards = cards_by_position(app)
    if sorted(cards) != [1, 2, 3, 4, 5]:
        fail(f"the dealt cards by name: {cards}")
    faces = [re.sub(r", held$", "", name.split(": ", 1)[1]) for name in cards.values()]
    real = [face for face in faces if face != "joker"]
    if len(set(real)) != len(real):
        fail(f"a card named twice: {faces}")
    print("accessibility_check: dealt", "; ".join(cards[p] for p in range(1, 6)))

    before = cards[2]
    heard = []

    def on_name(event):
        if CARD.match(event.source_name or "") and event.source_name.startswith("card 2:"):
            heard.append(event.source_name)
            pyatspi.Registry.stop()

    def press_hold():
        subprocess.run(["xdotool", "key", "--window", window, "2"], check=True)
        return False

    def give_up():
        pyatspi.Registry.stop()
        return False

    pyatspi.Registry.registerEventListener(on_name, "object:property-change:accessible-name")
    GLib.timeout_add(300, press_hold)
    GLib.timeout_add(5000, give_up)
    pyatspi.Registry.start()
    if not heard:
        fail("no name-change event for card 2 after its hold key")
    if heard[-1] == before or heard[-1].endswith(", held") == before.endswith(", held"):
        fail(f"card 2 was {before!r} and is now {heard[-1]!r}")
    print("accessibility_check: heard", heard[-1])
    hear_description(window, "shift+3", cards[3])


def hear_description(window, keys, expected):
    """The window's description-change event after `keys`, telling `expected`."""
    told = []

    def on_description(event):
        text = event.source.description if event.source is not None else ""
        if text:
            told.append(text)
            pyatspi.Registry.stop()

    def press():
        subprocess.run(["xdotool", "key", "--window", window, keys], check=True)
        return False

    def give_up():
        pyatspi.Registry.stop()
        return False

    pyatspi.Registry.registerEventListener(
        on_description, "object:property-change:accessible-description")
    GLib.timeout_add(300, press)
    GLib.timeout_add(5000, give_up)
    pyatspi.Registry.start()
    pyatspi.Registry.deregisterEventListener(
        on_description, "object:property-change:accessible-description")
    if expected not in told:
        fail(f"after {keys} the window told {told!r}, not {expected!r}")
    print("accessibility_check: told", expected)


main()
