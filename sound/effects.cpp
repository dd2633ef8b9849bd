#include "sound/effects.h"

#include <cstddef>
#include <iterator>
#include <span>

namespace quibo {
namespace {

// One note of a phrase: when it starts and how long it sounds, in seconds,
// and its MIDI note number.
struct PhraseNote {
    double start;
    double length;
    int midi;
};

// Every note of a phrase in the same voice and at the same level.
void AddPhrase(Mix& mix, std::span<const PhraseNote> notes, Wave wave, double decay,
               double level = 1) {
    for (const PhraseNote& n : notes)
        AddTone(mix, {.start = n.start,
                      .length = n.length,
                      .hertz = NoteHertz(n.midi),
                      .level = level,
                      .wave = wave,
                      .decay = decay});
}

// A struck bell: a few partials that do not sit on the harmonic series,
// the higher ones dying away sooner.
void AddBell(Mix& mix, double start, double length, int midi) {
    struct Partial {
        double ratio, level, decay;
    };
    constexpr Partial kPartials[] = {{1, 1, 3}, {2.76, 0.45, 6}, {5.40, 0.25, 11}};
    for (const Partial& p : kPartials)
        AddTone(mix, {.start = start,
                      .length = length,
                      .hertz = NoteHertz(midi) * p.ratio,
                      .level = p.level,
                      .decay = p.decay});
}

Pcm CardLands() {
    Mix mix;
    AddNoise(mix, {.length = 0.05, .cutoffHertz = 2500, .decay = 70, .seed = 7});
    AddTone(mix, {.length = 0.07, .hertz = 150, .endHertz = 80, .level = 0.8, .decay = 45});
    return ToPcm(mix, 0.45);
}

Pcm HoldToggled() {
    Mix mix;
    AddTone(mix, {.length = 0.05, .hertz = 1320, .wave = Wave::Square, .decay = 50});
    AddTone(mix, {.length = 0.05, .hertz = 2640, .level = 0.3, .decay = 80});
    return ToPcm(mix, 0.35);
}

Pcm CountTick() {
    Mix mix;
    AddTone(mix, {.length = 0.035, .hertz = NoteHertz(96), .decay = 90});
    return ToPcm(mix, 0.3);
}

// C E G C, quick and bright.
Pcm WinSmall() {
    constexpr PhraseNote kNotes[] = {
        {0.00, 0.12, 72}, {0.08, 0.12, 76}, {0.16, 0.12, 79}, {0.24, 0.30, 84}};
    Mix mix;
    AddPhrase(mix, kNotes, Wave::Triangle, 5);
    return ToPcm(mix, 0.55);
}

// A run up two octaves, then the chord rings out.
Pcm WinBig() {
    constexpr PhraseNote kRun[] = {{0.00, 0.10, 72}, {0.07, 0.10, 74}, {0.14, 0.10, 76},
                                   {0.21, 0.10, 79}, {0.28, 0.10, 81}, {0.35, 0.10, 84},
                                   {0.42, 0.10, 86}, {0.49, 0.10, 88}, {0.56, 0.10, 91}};
    constexpr PhraseNote kChord[] = {
        {0.66, 1.1, 84}, {0.66, 1.1, 88}, {0.66, 1.1, 91}, {0.66, 1.1, 96}};
    Mix mix;
    AddPhrase(mix, kRun, Wave::Triangle, 4);
    // A chord's notes add up: each one softer, so that the run is not lost under them.
    AddPhrase(mix, kChord, Wave::Saw, 2.2, 0.4);
    return ToPcm(mix, 0.65);
}

// Three calls of three, for the three eights, each a step higher; then the
// full chord held.
Pcm Fanfare888() {
    constexpr PhraseNote kCalls[] = {{0.00, 0.12, 67}, {0.15, 0.12, 67}, {0.30, 0.35, 72},
                                     {0.70, 0.12, 69}, {0.85, 0.12, 69}, {1.00, 0.35, 74},
                                     {1.40, 0.12, 71}, {1.55, 0.12, 71}, {1.70, 0.35, 76}};
    constexpr PhraseNote kChord[] = {
        {2.10, 0.85, 60}, {2.10, 0.85, 67}, {2.10, 0.85, 72}, {2.10, 0.85, 76}, {2.10, 0.85, 79}};
    Mix mix;
    AddPhrase(mix, kCalls, Wave::Saw, 1.5);
    AddPhrase(mix, kChord, Wave::Saw, 1.2, 0.3);
    return ToPcm(mix, 0.7);
}

Pcm DoubleUpWon() {
    constexpr PhraseNote kNotes[] = {{0.00, 0.12, 76}, {0.10, 0.25, 83}};
    Mix mix;
    AddPhrase(mix, kNotes, Wave::Square, 6);
    return ToPcm(mix, 0.5);
}

// Two falling slides: a sigh.
Pcm DoubleUpLost() {
    Mix mix;
    AddTone(mix, {.length = 0.3,
                  .hertz = NoteHertz(67),
                  .endHertz = NoteHertz(64),
                  .wave = Wave::Triangle,
                  .decay = 1.5});
    AddTone(mix, {.start = 0.3,
                  .length = 0.4,
                  .hertz = NoteHertz(63),
                  .endHertz = NoteHertz(55),
                  .wave = Wave::Triangle,
                  .decay = 2.5});
    return ToPcm(mix, 0.5);
}

// Bells up the chord, the last left to ring.
Pcm PoolAward() {
    constexpr int kNotes[] = {84, 88, 91, 96};
    Mix mix;
    for (int k = 0; k < 4; ++k)
        AddBell(mix, 0.15 * k, k == 3 ? 1.2 : 0.6, kNotes[k]);
    return ToPcm(mix, 0.6);
}

// Down a minor chord to a low, fading close.
Pcm GameEnd() {
    constexpr PhraseNote kFall[] = {{0.00, 0.28, 67}, {0.25, 0.28, 63}, {0.50, 0.28, 60}};
    constexpr PhraseNote kClose[] = {{0.78, 0.85, 48}, {0.78, 0.85, 55}};
    Mix mix;
    AddPhrase(mix, kFall, Wave::Triangle, 3);
    AddPhrase(mix, kClose, Wave::Saw, 2.5, 0.6);
    return ToPcm(mix, 0.55);
}

// Each effect by its name and the procedure that renders it.
struct Entry {
    Effect effect;
    const char* name;
    Pcm (*render)();
};
constexpr Entry kEntries[] = {
    {Effect::CardLands, "card_lands", CardLands},
    {Effect::HoldToggled, "hold_toggled", HoldToggled},
    {Effect::WinSmall, "win_small", WinSmall},
    {Effect::WinBig, "win_big", WinBig},
    {Effect::Fanfare888, "fanfare_888", Fanfare888},
    {Effect::CountTick, "count_tick", CountTick},
    {Effect::DoubleUpWon, "double_up_won", DoubleUpWon},
    {Effect::DoubleUpLost, "double_up_lost", DoubleUpLost},
    {Effect::PoolAward, "pool_award", PoolAward},
    {Effect::GameEnd, "game_end", GameEnd},
};

// Every effect has its entry, at the place its number gives.
constexpr bool EntriesInEffectOrder() {
    if (std::size(kEntries) != kEffects.size()) return false;
    for (std::size_t k = 0; k < kEffects.size(); ++k)
        if (kEntries[k].effect != kEffects[k] || static_cast<std::size_t>(kEffects[k]) != k)
            return false;
    return true;
}
static_assert(EntriesInEffectOrder());

const Entry& EntryOf(Effect effect) {
    return kEntries[static_cast<std::size_t>(effect)];
}

}  // namespace

const char* EffectName(Effect effect) {
    return EntryOf(effect).name;
}

Pcm RenderEffect(Effect effect) {
    return EntryOf(effect).render();
}

}  // namespace quibo
