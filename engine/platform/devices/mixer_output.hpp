#pragma once
// The sound device, through SDL2_mixer: each effect is a chunk, each play takes a free mixer
// channel (the oldest is cut when all are busy). The library is loaded when the device is
// opened, not when the program starts, so a run that never opens one never loads it.

#include "engine/platform/audio/audio_output.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine::platform {

class MixerOutput final : public audio::AudioOutput {
  public:
    // The default device with `channels` mixer channels; null, with one log line saying why,
    // when the library or a device is missing (effects are then not heard, and nothing fails).
    static std::unique_ptr<MixerOutput> Open(int channels);
    ~MixerOutput() override;

    int SampleRate() const override { return rate_; }
    int Load(std::span<const float> samples) override;
    void Play(int sound) override;
    void StopAll() override;

    // How many channels are playing now.
    int PlayingChannels() const;

  private:
    struct Library;
    MixerOutput() = default;

    std::unique_ptr<Library> library_;
    int rate_ = 0;
    int speakers_ = 0; // interleaved output channels (2 for stereo)
    std::vector<std::vector<std::int16_t>> samples_;
    std::vector<void*> chunks_; // Mix_Chunk*, one per loaded effect, reading samples_
};

} // namespace engine::platform
