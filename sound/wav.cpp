/*
 * Builds a whole WAV file in memory from 16-bit mono samples and then writes it to disk. WavBytes
 * lays down the RIFF header field by field through PutLittleEndian, then appends each sample as
 * two bytes. WriteWav hands that string to a binary stream and reports whether the stream stayed
 * good.
 */
#include "sound/wav.h"

#include <cstdint>
#include <fstream>

namespace quibo {
namespace {

// Appends the low `width` bytes of value, lowest first: 0x1234 with width 2 appends 0x34 and then
// 0x12.
void PutLittleEndian(std::string& bytes, std::uint32_t value, int width) {
    for (int k = 0; k < width; ++k)
        bytes.push_back(static_cast<char>((value >> (8 * k)) & 0xff));
}

}  // namespace

std::string WavBytes(const Pcm& samples) {
    constexpr std::uint32_t kBytesPerSample = 2;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);
    std::string bytes;
    bytes.reserve(kWavHeaderBytes + dataBytes);
    bytes += "RIFF";
    // The RIFF size counts everything after this field, which is why 8 comes off the header: 1000
    // samples give 2000 data bytes and 2036 here.
    PutLittleEndian(bytes, kWavHeaderBytes - 8 + dataBytes, 4);
    bytes += "WAVEfmt ";
    PutLittleEndian(bytes, 16, 4);  // the size of the format chunk that follows
    PutLittleEndian(bytes, 1, 2);   // integer PCM
    PutLittleEndian(bytes, 1, 2);   // one channel
    PutLittleEndian(bytes, kSampleRate, 4);
    PutLittleEndian(bytes, kSampleRate * kBytesPerSample, 4);  // bytes a second
    PutLittleEndian(bytes, kBytesPerSample, 2);                // bytes a frame
    PutLittleEndian(bytes, 16, 2);                             // bits a sample
    bytes += "data";
    PutLittleEndian(bytes, dataBytes, 4);
    // Going through uint16 keeps the two's-complement bits, so -1 becomes 0xffff and is written as
    // the bytes ff ff.
    for (std::int16_t sample : samples)
        PutLittleEndian(bytes, static_cast<std::uint16_t>(sample), 2);
    return bytes;
}

bool WriteWav(const std::filesystem::path& file, const Pcm& samples) {
    const std::string bytes = WavBytes(samples);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    // close flushes the stream, so a failed write or flush shows up in the stream state tested
    // here.
    return static_cast<bool>(out);
}

}  // namespace quibo
