// The machine's draws outside the window: the random source the window uses,
// re-seeded before every deal and draw as the engine does, and hands filled
// by the engine's own FillHand.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "core/game_facts.h"
#include "core/platform.h"
#include "random/random_source.h"
#include "tools/scripted_platform.h"

namespace quibo {

// Without a seed every re-seed reads the real clocks and getrandom, as the
// window does; with one, the readings come from SplitMix64 seeded by it, so
// that a run can be repeated. Has no clock or message boxes of its own.
class DrawingPlatform : public Platform {
public:
    explicit DrawingPlatform(std::optional<std::uint64_t> seed);

    // Told every output a draw is made from, in order; the output a re-seed
    // mixes in is no draw.
    std::function<void(std::uint64_t)> onOutput;

    double SecondsSinceMidnight() override { return 0; }
    void ReseedFromTimeOfDay() override;
    double NextFraction() override;
    int ShowMessage(std::string_view, std::string_view, MessageButtons) override {
        return kAnswerOk;
    }
    void EndProgram() override {}

private:
    RandomSource random_;
    std::optional<SplitMix64> readings_;
};

// A deal as DealOrDraw makes it: no holds, a re-seed, then the fill (joker
// lots, then cards unlike the last hand's).
void DealHand(GameState& s, Platform& platform);
// The draw after it, keeping the marked positions.
void DrawHand(GameState& s, Platform& platform, HoldMarks holds);

// The holds of the n-th hand, every pattern in turn: blind to the cards, so
// that no card is kept out of the next deal more often than another.
constexpr HoldMarks RotatingHolds(std::uint64_t hand) {
    return static_cast<HoldMarks>(hand % 32);
}

}  // namespace quibo
