// The machine's sound effects: each one a short, fixed piece of sound,
// synthesized whenever it is asked for, the same samples every time.
#pragma once

#include <array>

#include "sound/synth.h"

namespace quibo {

enum class Effect {
    CardLands,     // a card has opened to its full width on the table
    HoldToggled,   // a HOLD label came or went
    WinSmall,      // a win below four of a kind
    WinBig,        // four of a kind and up
    Fanfare888,    // the eights full of the 888 bonus
    CountTick,     // one step of a count into the stake or the credit
    DoubleUpWon,   // a double-up guess won
    DoubleUpLost,  // a double-up guess lost
    PoolAward,     // the N or the W pool awarded
    GameEnd,       // the money ran out, or reached the ceiling
};

// Every effect, in the order of its number (0, 1, ...).
inline constexpr std::array kEffects = {
    Effect::CardLands,  Effect::HoldToggled, Effect::WinSmall,    Effect::WinBig,
    Effect::Fanfare888, Effect::CountTick,   Effect::DoubleUpWon, Effect::DoubleUpLost,
    Effect::PoolAward,  Effect::GameEnd,
};

// A name for files and messages: lower case, words joined by '_'.
const char* EffectName(Effect effect);

Pcm RenderEffect(Effect effect);

}  // namespace quibo
