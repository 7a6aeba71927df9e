/*
 * Writes a 44-byte header field by field, then the samples, through helpers that emit low bytes
 * first whatever the machine's own byte order. The sizes precede the data, so they are computed
 * from the sample count up front. Failures come back as text and success as an empty string.
 */
#include "engine/platform/audio/wav_file.hpp"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace engine::audio {
namespace {

// WAV numbers are little-endian: 0x1234 goes out as 34 12.
void Put16(std::ofstream& out, std::uint16_t v) {
    const char b[2] = {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
    out.write(b, 2);
}
void Put32(std::ofstream& out, std::uint32_t v) {
    Put16(out, static_cast<std::uint16_t>(v & 0xffff));
    Put16(out, static_cast<std::uint16_t>(v >> 16));
}

} // namespace

std::string WriteWav(const std::filesystem::path& file, std::span<const float> samples,
                     int sampleRate) {
    if (sampleRate < 1) return "the sample rate must be at least 1";
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) return std::strerror(errno);
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes, so the header adds 36: 100 samples give 236.
    Put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    Put32(out, 16); // the format chunk's size
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, static_cast<std::uint32_t>(sampleRate));
    Put32(out, static_cast<std::uint32_t>(sampleRate) * 2); // bytes a second
    Put16(out, 2);                                          // bytes a frame
    Put16(out, 16);                                         // bits a sample
    out.write("data", 4);
    Put32(out, dataBytes);
    for (const float x : samples) {
        // Clamping before rounding keeps the value within 16 bits: 1.5 becomes 32767 and -1
        // becomes -32767.
        const long v = std::lround(std::clamp(x, -1.0f, 1.0f) * 32767.0f);
        Put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
    }
    // Buffered bytes may fail only when pushed out, so the flush must precede the check.
    out.flush();
    if (!out) return "the file could not be written whole";
    return {};
}

} // namespace engine::audio
