/*
 * Drives the engine's fill outside the window. DealHand and DrawHand set each hold flag, re-seed,
 * then call FillHand, in that order.
 */
#include "tools/rng/machine_draws.h"

#include "core/cards.h"

namespace quibo {

DrawingPlatform::DrawingPlatform(std::optional<std::uint64_t> seed) {
    if (seed) readings_ = SplitMix64{*seed};
    // Seeds the source at construction, so no draw ever precedes a seed.
    ReseedFromTimeOfDay();
}

void DrawingPlatform::ReseedFromTimeOfDay() {
    if (!readings_) {
        random_.Reseed(ReadSeedReadings());
        return;
    }
    SplitMix64& r = *readings_;
    // Takes four successive SplitMix64 outputs per re-seed, so a seeded run advances the same way
    // every time.
    random_.Reseed({r.Next(), r.Next(), std::array{r.Next(), r.Next()}});
}

double DrawingPlatform::NextFraction() {
    const std::uint64_t output = random_.Next();
    if (onOutput) onOutput(output);
    return FractionOf(output);
}

namespace {
void Fill(GameState& s, Platform& platform, HoldMarks holds) {
    for (int p = 1; p <= 5; ++p)
        HoldFlag(s, p) = Marked(holds, p) ? 1 : 0;
    platform.ReseedFromTimeOfDay();
    FillHand(s, platform);
}
}  // namespace

void DealHand(GameState& s, Platform& platform) {
    Fill(s, platform, 0);
}

void DrawHand(GameState& s, Platform& platform, HoldMarks holds) {
    Fill(s, platform, holds);
}

}  // namespace quibo
