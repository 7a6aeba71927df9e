#pragma once
// The audio service: effects defined by name, played by name on channels of their own.
//
//   audio.Define("coin", coinEffect);   // once, before it is played
//   audio.Play("coin");
//
// While the service is switched off (the game's sound setting) nothing plays and nothing is
// recorded. Every effect played while it is on is reported to the recorder (the trace) whether
// or not a device is open, so a headless run, which never opens one, records the same as a
// windowed run. A device (AudioOutput) is handed in by the window path; each defined effect is
// rendered for it once, when it is handed in or when the effect is defined.
//
// What must stay true: no mix can clip. Each effect is played at a peak of at most
// kChannelPeak and a device mixes at most kChannels effects, so their sum stays within full
// scale.

#include "engine/platform/audio/audio_output.hpp"
#include "engine/platform/audio/synth.hpp"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine::audio {

class AudioService {
  public:
    static constexpr int kChannels = 4;
    static constexpr float kChannelPeak = 1.0f / kChannels;

    using Recorder = std::function<void(std::string_view name)>;

    AudioService() = default;
    AudioService(const AudioService&) = delete;
    AudioService& operator=(const AudioService&) = delete;
    ~AudioService();

    // Defines (or redefines) the effect played under a name.
    void Define(std::string name, Effect effect);
    bool Defined(std::string_view name) const;
    std::vector<std::string> Names() const;

    // Plays a defined effect; a name never defined is logged once and otherwise ignored.
    void Play(std::string_view name);

    // The global switch; switching off also silences what is playing.
    void SetEnabled(bool enabled);
    bool Enabled() const { return enabled_; }

    // The device effects are heard on; null closes it.
    void SetOutput(std::unique_ptr<AudioOutput> output);
    bool HasOutput() const { return output_ != nullptr; }

    // The samples a defined effect is played as at a rate: its rendering scaled to its share of
    // the mix (peak at most kChannelPeak). Empty for a name never defined.
    std::vector<float> Samples(std::string_view name, int sampleRate) const;

    void SetRecorder(Recorder recorder) { recorder_ = std::move(recorder); }

  private:
    struct Entry {
        Effect effect;
        int loaded = -1; // the output's number for it; -1 until loaded, or when it could not be
    };
    void Load(Entry& entry);

    std::map<std::string, Entry, std::less<>> effects_;
    std::set<std::string, std::less<>> unknownLogged_;
    std::unique_ptr<AudioOutput> output_;
    Recorder recorder_;
    bool enabled_ = true;
};

// `effect` rendered at `sampleRate` and scaled to one channel's share of the mix.
std::vector<float> ChannelSamples(const Effect& effect, int sampleRate);

} // namespace engine::audio
