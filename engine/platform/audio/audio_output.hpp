#pragma once
// Where the audio service's effects are heard: a sound device with a fixed number of channels
// that mix. The service hands it each effect's samples once and then asks it to play them by
// the number it gave back.

#include <span>

namespace engine::audio {

class AudioOutput {
  public:
    AudioOutput() = default;
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;
    virtual ~AudioOutput() = default;

    // The rate the device plays at; effects are rendered for it.
    virtual int SampleRate() const = 0;
    // Keeps a copy of mono samples (full scale is 1) and returns their number, or -1 when it
    // cannot.
    virtual int Load(std::span<const float> samples) = 0;
    // Starts a loaded effect on a free channel; with every channel busy the one that started
    // first is cut for it.
    virtual void Play(int sound) = 0;
    // Silences every channel.
    virtual void StopAll() = 0;
};

} // namespace engine::audio
