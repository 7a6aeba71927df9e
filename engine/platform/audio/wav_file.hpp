#pragma once
// Mono 16-bit PCM WAV files, for listening to effects and looking at them in other tools.

#include <filesystem>
#include <span>
#include <string>

namespace engine::audio {

// Writes the samples (full scale is 1; beyond it is clipped). Empty when written, else why not.
std::string WriteWav(const std::filesystem::path& file, std::span<const float> samples,
                     int sampleRate);

} // namespace engine::audio
