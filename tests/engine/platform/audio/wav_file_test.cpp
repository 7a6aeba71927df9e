/*
 * Writes a few samples with WriteWav into a temporary folder and reads the raw bytes back to check
 * header and data. An empty string from WriteWav means success, and other text is an error.
 */
#include "engine/platform/audio/wav_file.hpp"
#include "tests/support/temp_folder.hpp"

#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>

namespace engine::audio {
namespace {

class WavFile : public support::TempFolderTest {
  protected:
    WavFile() : TempFolderTest("suitup_wav") {}
};

std::uint32_t U32(const std::string& b, std::size_t at) {
    std::uint32_t v = 0;
    std::memcpy(&v, b.data() + at, 4); // little-endian, as WAV and this machine are
    return v;
}

TEST_F(WavFile, HoldsMono16BitSamplesClippedToFullScale) {
    const auto file = folder() / "tone.wav";
    const std::vector<float> samples{0.0f, 0.5f, -1.0f, 2.0f};
    ASSERT_EQ(WriteWav(file, samples, 22050), "");
    const std::string bytes = support::ReadFile(file);
    // A 44-byte header, then four samples of 2 bytes each.
    ASSERT_EQ(bytes.size(), 44u + 8u);
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(U32(bytes, 24), 22050u);
    EXPECT_EQ(U32(bytes, 40), 8u);
    std::int16_t pcm[4];
    std::memcpy(pcm, bytes.data() + 44, 8);
    EXPECT_EQ(pcm[0], 0);
    // Full scale is 32767, so 0.5 gives 16383.5 and rounds up; -1 gives -32767, not -32768, and 2
    // is clipped to 32767.
    EXPECT_EQ(pcm[1], 16384);
    EXPECT_EQ(pcm[2], -32767);
    EXPECT_EQ(pcm[3], 32767);

    // The folder "no" does not exist, and WriteWav reports that without creating it.
    EXPECT_NE(WriteWav(folder() / "no" / "such.wav", samples, 22050), "");
    EXPECT_NE(WriteWav(file, samples, 0), "");
}

} // namespace
} // namespace engine::audio
