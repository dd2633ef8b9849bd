#include "sound/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quibo {
namespace {

constexpr double kAttackSeconds = 0.004;
constexpr double kReleaseSeconds = 0.012;
constexpr double kFullScale = 32767;

// The first harmonics of a wave and the weight of each, from its Fourier
// series; sin(n x) by the recurrence sin(n x) = 2 cos(x) sin((n-1) x) - sin((n-2) x).
double WaveAt(Wave wave, double phase) {
    const double x = 2 * std::numbers::pi * phase;
    const double sine = std::sin(x);
    if (wave == Wave::Sine) return sine;
    const double twiceCosine = 2 * std::cos(x);
    double previous = 0, current = sine, sum = 0;
    for (int n = 1; n <= 8; ++n) {
        if (wave == Wave::Saw) sum += current / n;
        if (wave == Wave::Square && n % 2 == 1) sum += current / n;
        if (wave == Wave::Triangle && n % 2 == 1)
            sum += (n % 4 == 1 ? 1.0 : -1.0) * current / (n * n);
        const double next = twiceCosine * current - previous;
        previous = current;
        current = next;
    }
    if (wave == Wave::Saw) return sum * 2 / std::numbers::pi;
    if (wave == Wave::Square) return sum * 4 / std::numbers::pi;
    return sum * 8 / (std::numbers::pi * std::numbers::pi);
}

int SampleAt(double seconds) {
    return static_cast<int>(std::lround(seconds * kSampleRate));
}

// The level of a sound `t` seconds in: a linear rise, the decay, a linear fade.
double Envelope(double t, double length, double decay) {
    const double attack = std::min(kAttackSeconds, length / 4);
    const double release = std::min(kReleaseSeconds, length / 4);
    double level = std::exp(-decay * t);
    if (t < attack) level *= t / attack;
    if (t > length - release) level *= std::max(0.0, (length - t) / release);
    return level;
}

// The span of samples a sound covers, the mix grown to hold it.
std::pair<int, int> Claim(Mix& mix, double start, double length) {
    const int first = SampleAt(start);
    const int count = SampleAt(length);
    if (static_cast<int>(mix.size()) < first + count) mix.resize(first + count, 0.0);
    return {first, count};
}

}  // namespace

double NoteHertz(int midi) {
    return 440 * std::pow(2.0, (midi - 69) / 12.0);
}

void AddTone(Mix& mix, const Tone& tone) {
    const auto [first, count] = Claim(mix, tone.start, tone.length);
    const double endHertz = tone.endHertz > 0 ? tone.endHertz : tone.hertz;
    // A glide moves evenly in pitch, not in hertz, as the ear hears it: by
    // the same factor every sample.
    const double glideStep = std::pow(endHertz / tone.hertz, 1.0 / count);
    double hertz = tone.hertz;
    double phase = 0;
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        mix[first + i] +=
            tone.level * Envelope(t, tone.length, tone.decay) * WaveAt(tone.wave, phase);
        phase += hertz / kSampleRate;
        phase -= std::floor(phase);
        hertz *= glideStep;
    }
}

void AddNoise(Mix& mix, const Noise& noise) {
    const auto [first, count] = Claim(mix, noise.start, noise.length);
    const double smoothing = 1 - std::exp(-2 * std::numbers::pi * noise.cutoffHertz / kSampleRate);
    std::uint32_t state = noise.seed != 0 ? noise.seed : 1;
    double filtered = 0;
    for (int i = 0; i < count; ++i) {
        // xorshift32: small, fast and the same on every machine.
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        const double white = state / 2147483647.5 - 1;
        filtered += smoothing * (white - filtered);
        const double t = static_cast<double>(i) / kSampleRate;
        mix[first + i] += noise.level * Envelope(t, noise.length, noise.decay) * filtered;
    }
}

Pcm ToPcm(const Mix& mix, double peak) {
    double loudest = 0;
    for (double x : mix)
        loudest = std::max(loudest, std::abs(x));
    Pcm pcm(mix.size(), 0);
    if (loudest == 0) return pcm;
    const double scale = peak * kFullScale / loudest;
    std::transform(mix.begin(), mix.end(), pcm.begin(),
                   [scale](double x) { return static_cast<std::int16_t>(std::lround(x * scale)); });
    return pcm;
}

}  // namespace quibo
