// The sound effects as samples, and the WAV files they are written to.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "sound/effect_files.h"
#include "sound/effects.h"
#include "sound/wav.h"
#include "temp_folder.h"

namespace quibo {
namespace {

// Returns the largest absolute sample, 0 for an empty Pcm; widening to int first lets a sample of
// -32768 give 32768.
int Peak(const Pcm& pcm) {
    int peak = 0;
    for (std::int16_t sample : pcm)
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    return peak;
}

TEST(SoundEffects, EachIsShortAudibleUnclippedClickFreeAndTheSameEveryTime) {
    // The largest value an int16 sample can hold; the clipping, loudness and click bounds below
    // are all taken from it.
    constexpr int kFullScale = 32767;
    for (Effect effect : kEffects) {
        SCOPED_TRACE(EffectName(effect));
        const Pcm pcm = RenderEffect(effect);
        // Duration is sample count over the render rate: at the 44100 a second the WAV header test
        // expects, 1323 samples are the 0.03 s minimum and 132300 the 3 s maximum.
        const double seconds = static_cast<double>(pcm.size()) / kSampleRate;
        EXPECT_GE(seconds, 0.03);
        EXPECT_LE(seconds, 3.0);
        // A peak equal to 32767 counts as clipping, so the loudest sample may reach at most 32766.
        EXPECT_LT(Peak(pcm), kFullScale) << "clips";
        // Integer division makes the floor 8191, and the peak must lie strictly above it.
        EXPECT_GT(Peak(pcm), kFullScale / 4) << "too quiet beside the others";
        // A sound that starts or stops away from zero clicks.
        ASSERT_FALSE(pcm.empty());
        // 32767 / 100 is 327, so the first and last samples must lie within -326 to 326.
        EXPECT_LT(std::abs(pcm.front()), kFullScale / 100);
        EXPECT_LT(std::abs(pcm.back()), kFullScale / 100);
        // A second render must match sample for sample, so rendering can rest on no random or
        // carried-over state.
        EXPECT_EQ(pcm, RenderEffect(effect));
    }
}

TEST(SoundEffects, NamesAreDistinctAndFitForFiles) {
    std::set<std::string> names;
    for (Effect effect : kEffects) {
        const std::string name = EffectName(effect);
        // insert reports false in .second when the name is already in the set, which catches two
        // effects sharing a name.
        EXPECT_TRUE(names.insert(name).second) << name << " twice";
        EXPECT_FALSE(name.empty());
        // Names become file names with ".wav" appended, so only lowercase letters, digits and
        // underscores pass.
        EXPECT_EQ(name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_"),
                  std::string::npos)
            << name;
    }
}

// Builds the value from its highest byte down, shifting left each step: bytes 44 AC 00 00 read at
// width 4 give 0x0000AC44, or 44100. The unsigned char cast keeps bytes of 0x80 and above from
// sign-extending.
std::uint32_t LittleEndianAt(const std::string& bytes, std::size_t offset, int width) {
    std::uint32_t value = 0;
    for (int k = width - 1; k >= 0; --k)
        value = value << 8 | static_cast<unsigned char>(bytes[offset + k]);
    return value;
}

TEST(WavFile, HeaderDescribesSixteenBitMonoAndTheSamplesFollow) {
    // The extremes, -1 and 0x1234 make byte order and sign handling visible in the output.
    const Pcm samples = {0, 1, -1, 32767, -32768, 0x1234};
    const std::string bytes = WavBytes(samples);
    // A 44-byte header plus two bytes a sample: six samples give 56 bytes.
    ASSERT_EQ(bytes.size(), 44u + 2 * samples.size());
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(bytes.substr(36, 4), "data");
    struct Field {
        const char* name;
        std::size_t offset;
        int width;
        std::uint32_t value;
    };
    // RIFF size is the file minus its first 8 bytes (56 - 8 = 48); bytes a second are 44100 * 2;
    // data size is 6 * 2.
    const Field fields[] = {
        {"RIFF size", 4, 4, 36 + 12},
        {"format chunk size", 16, 4, 16},
        {"PCM", 20, 2, 1},
        {"channels", 22, 2, 1},
        {"sample rate", 24, 4, 44100},
        {"bytes a second", 28, 4, 88200},
        {"bytes a frame", 32, 2, 2},
        {"bits a sample", 34, 2, 16},
        {"data size", 40, 4, 12},
    };
    for (const Field& f : fields)
        EXPECT_EQ(LittleEndianAt(bytes, f.offset, f.width), f.value) << f.name;
    for (std::size_t k = 0; k < samples.size(); ++k)
        EXPECT_EQ(static_cast<std::int16_t>(LittleEndianAt(bytes, 44 + 2 * k, 2)), samples[k])
            << "sample " << k;
}

TEST(EffectFiles, EveryEffectInAFolderMadeForThem) {
    testing::TempFolder temp;
    // Neither level exists yet, so WriteEffectFiles has to create the folder together with its
    // parent.
    const std::filesystem::path folder = temp.path / "new" / "sounds";
    std::ostringstream out, errors;
    ASSERT_EQ(WriteEffectFiles(folder, out, errors), 0) << errors.str();
    std::string listed;
    for (Effect effect : kEffects) {
        const std::filesystem::path file = folder / (std::string(EffectName(effect)) + ".wav");
        // The expected output is each written path on its own line, in kEffects order.
        listed += file.string() + '\n';
        std::ifstream in(file, std::ios::binary);
        // A missing file reads as an empty string, so the comparison below fails for it.
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        EXPECT_EQ(bytes, WavBytes(RenderEffect(effect))) << file;
    }
    EXPECT_EQ(out.str(), listed);
}

TEST(EffectFiles, AFolderThatCannotBeMadeIsReported) {
    testing::TempFolder temp;
    const std::filesystem::path blocker = temp.path / "a file";
    // A plain file sits where a folder is needed, so making "sounds" beneath it has to fail.
    std::ofstream(blocker) << "in the way";
    std::ostringstream out, errors;
    // Failure returns 1 and lists no file on `out`.
    EXPECT_EQ(WriteEffectFiles(blocker / "sounds", out, errors), 1);
    EXPECT_NE(errors.str().find("cannot make the folder"), std::string::npos) << errors.str();
    EXPECT_EQ(out.str(), "");
}

}  // namespace
}  // namespace quibo
