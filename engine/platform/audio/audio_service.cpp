/*
 * Keeps effects in a table by name, each with the number the current device gave its samples.
 * Define and SetOutput render and load ahead of time through Load, so Play does no synthesis and
 * just looks the number up. Those numbers mean something to one device alone, so a change of
 * device resets and reloads them.
 */
#include "engine/platform/audio/audio_service.hpp"

#include "engine/core/log.hpp"

namespace engine::audio {

std::vector<float> ChannelSamples(const Effect& effect, int sampleRate) {
    std::vector<float> samples = Render(effect, sampleRate);
    for (float& x : samples)
        x *= AudioService::kChannelPeak;
    return samples;
}

AudioService::~AudioService() {
    // The device goes first: it may still be reading samples it was given.
    output_.reset();
}

void AudioService::Define(std::string name, Effect effect) {
    Entry& entry = effects_[std::move(name)];
    entry.effect = std::move(effect);
    // On a redefinition the old number still stands for the earlier samples.
    entry.loaded = -1;
    if (output_) Load(entry);
}

bool AudioService::Defined(std::string_view name) const {
    return effects_.find(name) != effects_.end();
}

std::vector<std::string> AudioService::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, entry] : effects_)
        names.push_back(name);
    return names;
}

void AudioService::Play(std::string_view name) {
    if (!enabled_) return;
    const auto it = effects_.find(name);
    if (it == effects_.end()) {
        // emplace reports true on the first insertion alone, which keeps a name requested every
        // frame to one warning.
        if (unknownLogged_.emplace(name).second)
            log::Warning("audio: no sound effect named '{}'", name);
        return;
    }
    // Comes before the device check, so an effect whose loading failed is still recorded.
    if (recorder_) recorder_(name);
    if (output_ && it->second.loaded >= 0) output_->Play(it->second.loaded);
}

void AudioService::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    if (!enabled_ && output_) output_->StopAll();
}

void AudioService::SetOutput(std::unique_ptr<AudioOutput> output) {
    output_ = std::move(output);
    for (auto& [name, entry] : effects_) {
        entry.loaded = -1;
        if (output_) Load(entry);
    }
}

std::vector<float> AudioService::Samples(std::string_view name, int sampleRate) const {
    const auto it = effects_.find(name);
    if (it == effects_.end()) return {};
    return ChannelSamples(it->second.effect, sampleRate);
}

void AudioService::Load(Entry& entry) {
    // Needs output_ to be set; both callers test it first.
    const std::vector<float> samples = ChannelSamples(entry.effect, output_->SampleRate());
    entry.loaded = output_->Load(samples);
}

} // namespace engine::audio
