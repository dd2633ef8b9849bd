#include "storage/start_up.h"

namespace quibo {

namespace {
void FreshStart(GameState& s) {
    s.credit = kFreshCredit;
    s.stake = 0;
    s.wPool = 0;
    for (int k = 1; k <= 7; ++k)
        History(s, k) = 0;
}
}  // namespace

void RunStartUp(Machine& m) {
    FreshStart(m.state);
    SetCaption(m.screen, Elem::LabelN, NumberText(m.state.stake));
    SetCaption(m.screen, Elem::LabelM, NumberText(m.state.credit));
}

// Until the save file lands, Esc only ends the program.
void SaveAndQuit(Machine& m) {
    EndProgram(m);
}

}  // namespace quibo
