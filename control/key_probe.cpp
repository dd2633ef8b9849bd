// Every press resets some fields and counts itself, so a copy pressed with
// the key is compared with a copy pressed with a key that no rule acts on:
// only what the key itself changed tells.
#include "control/key_probe.h"

#include <cstdint>

#include "control/key_codes.h"
#include "control/key_handler.h"
#include "core/double_up_states.h"
#include "core/game_facts.h"

namespace quibo {
namespace {

constexpr int kNeutralKey = kKeyLetterA;

class QuietPlatform : public Platform {
public:
    double SecondsSinceMidnight() override { return 43200; }
    void ReseedFromTimeOfDay() override {}
    // Varied, so that a deal finds five different cards.
    double NextFraction() override {
        state_ = state_ * 6364136223846793005u + 1442695040888963407u;
        return static_cast<double>(state_ >> 11) / static_cast<double>(std::uint64_t{1} << 53);
    }
    int ShowMessage(std::string_view, std::string_view, MessageButtons buttons) override {
        return buttons == MessageButtons::YesNo ? kAnswerNo : kAnswerOk;
    }
    void EndProgram() override {}

private:
    std::uint64_t state_ = 1;
};

Machine Pressed(const Machine& m, int code) {
    QuietPlatform quiet;
    Machine copy = m;
    copy.platform = &quiet;
    copy.saveFolder.clear();
    copy.operatorSettingsFile.clear();
    OnKeyDown(copy, code);
    copy.platform = nullptr;
    return copy;
}

// The revision is left out: it counts writes, and both copies wrote.
bool SameGame(const Machine& a, const Machine& b) {
    return a.ended == b.ended && a.state == b.state && a.screen.elements == b.screen.elements &&
           a.screen.stacking == b.screen.stacking &&
           a.screen.windowVisible == b.screen.windowVisible && a.screen.focus == b.screen.focus &&
           a.screen.interval == b.screen.interval;
}

}  // namespace

std::vector<KeyOutcome> ProbeKeys(const Machine& m, std::span<const int> codes) {
    std::vector<KeyOutcome> outcomes;
    outcomes.reserve(codes.size());
    const Machine idle = Pressed(m, kNeutralKey);
    for (int code : codes) {
        const Machine pressed = Pressed(m, code);
        outcomes.push_back({!SameGame(pressed, idle),
                            pressed.state.doubleUpState == kDoubleUpArmed &&
                                idle.state.doubleUpState != kDoubleUpArmed,
                            FactsOfStep(m.state, pressed.state).drawn});
    }
    return outcomes;
}

}  // namespace quibo
