// WAV files of 16-bit mono PCM: the 44-byte RIFF header, then the samples.
#pragma once

#include <filesystem>
#include <string>

#include "sound/synth.h"

namespace quibo {

inline constexpr int kWavHeaderBytes = 44;

// The whole file; every number in it little-endian, as the format wants
// whatever the machine.
std::string WavBytes(const Pcm& samples);

// False when the file cannot be written.
bool WriteWav(const std::filesystem::path& file, const Pcm& samples);

}  // namespace quibo
