// The building blocks of the machine's sounds: tones with an envelope and
// noise, mixed in floating point and rounded once into 16-bit mono samples.
#pragma once

#include <cstdint>
#include <vector>

namespace quibo {

inline constexpr int kSampleRate = 44100;

using Pcm = std::vector<std::int16_t>;  // mono, kSampleRate samples a second
using Mix = std::vector<double>;        // the same, before rounding; grows as sounds are added

// Sine, and three brighter waves built from a few harmonics each, so that
// even a high note has nothing above half the sample rate to fold back.
enum class Wave { Sine, Triangle, Square, Saw };

struct Tone {
    double start = 0;     // seconds into the effect
    double length = 0.1;  // seconds, the fade-out included
    double hertz = 440;   // the pitch at the start
    double endHertz = 0;  // 0 holds the pitch; otherwise it glides here by the end
    double level = 1;     // relative to the other sounds of the effect
    Wave wave = Wave::Sine;
    double decay = 0;  // the level falls as e^(-decay * seconds); 0 holds it
};

// White noise through a one-pole low-pass: the rustle of a card.
struct Noise {
    double start = 0;
    double length = 0.05;
    double cutoffHertz = 3000;
    double level = 1;
    double decay = 0;
    std::uint32_t seed = 1;  // the same seed gives the same noise
};

// The pitch of a MIDI note number in equal temperament, 69 being A at 440 Hz.
double NoteHertz(int midi);

// Each sound starts with a short rise and ends with a short fade, so that
// none clicks where it starts or stops.
void AddTone(Mix& mix, const Tone& tone);
void AddNoise(Mix& mix, const Noise& noise);

// The mix scaled so that its loudest sample is `peak` of full scale (0 < peak
// < 1), which also keeps every sample clear of clipping.
Pcm ToPcm(const Mix& mix, double peak);

}  // namespace quibo
