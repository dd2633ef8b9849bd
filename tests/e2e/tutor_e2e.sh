#!/usr/bin/env bash
# The tutor in a real X display: with every hold the machine suggested
# released, a draw that gives up too much is held back with a red warning on
# the YOU line and the cards stay; Enter again draws as held. A hand whose
# bare draw costs too little to warn is played out, and another dealt.
# Usage: tutor_e2e.sh path/to/quibo   (starts its own Xvfb through xvfb-run)
E2E_NAME=tutor_e2e E2E_SCRIPT=$0
. "$(dirname "$0")/e2e_lib.sh"
e2e_start_display "$@"

e2e_start_game "$1" --save-dir "$work"

# The five cards, and the far end of the trainer panel's YOU line: the
# holds' own worth, red while they fall below the best, is a short remark;
# only the tutor's warning reaches out here.
cards=752x126+34+293
warning_tail=180x17+560+536
# The trainer's cap, which names its mode.
trainer_cap=70x44+273+661
# The warning is red, and the holds stay open under it: DEAL/DRAW lit, QUIT
# dark. A verdict, red for any cost, comes once the cards have been drawn:
# with all caps dark as they slide, with QUIT lit once the hand is over.
warned() {
    deal_lit "$1" && ! quit_lit "$1" && [ "$(count_colour "$1" "$warning_tail" 255,96,96)" -gt 8 ]
}
warned_or_over() { warned "$1" || hand_over "$1"; }
cap_changed() { [ "$(changed coach "$1" "$trainer_cap")" -gt 50 ]; }
no_hold_shown() { for p in 1 2 3 4 5; do hold_hidden "$1" "$p" || return 1; done; }
drawn() { hand_over "$1" || [ "$(changed released "$1" "$cards")" -gt 1000 ]; }

# One T at a time, each seen to act: off, coach (the panel shows), tutor.
press t
e2e_wait_for "the coach's panel after T" showing coach panel_shown
press t
e2e_wait_for "the tutor after T again" showing tutor cap_changed
warning=""
for hand in $(seq 15); do
    stake_and_deal 1
    # The tutor weighs the draw against the best hold once it is worked out.
    e2e_wait_for "the best hold's return" showing valued return_shown
    for p in 1 2 3 4 5; do hold_shown valued "$p" && press "$p"; done
    e2e_wait_for "every HOLD released" showing released no_hold_shown
    press Return
    e2e_wait_for "the warning or the draw" showing answered warned_or_over
    if warned answered; then warning=1; break; fi
    take_win
done
[ -n "$warning" ] || fail "no warning in 15 hands"

[ "$(changed released answered "$cards")" -eq 0 ] || fail "the cards moved under the warning"
press Return
e2e_wait_for "the second Enter to draw as held" showing redrawn drawn
echo "tutor_e2e: 1 passed, 0 failed (warned on hand $hand)"
