/*
 * Turns a clip definition into one that playback can rely on, logging each repair it makes. The
 * order of the steps matters: the duration is settled first because event times are clamped
 * against it, and sorting comes last, once those times are final.
 */
#include "engine/anim/animation_clip.hpp"

#include "engine/core/log.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationClip::AnimationClip(ClipDefinition definition) : def_(std::move(definition)) {
    // Written as a negated comparison so that NaN fails it too; infinity would pass it and needs
    // the second test.
    if (!(def_.duration > 0.0f) || !std::isfinite(def_.duration)) {
        log::Error("clip \"{}\": duration must be a positive number of seconds (got {}); using 1 s",
                   def_.name, def_.duration);
        def_.duration = 1.0f;
    }
    std::erase_if(def_.tracks, [this](const BoneTrack& t) {
        if (!t.bone.empty() && t.pose) return false;
        log::Error("clip \"{}\": a track without {} is ignored", def_.name,
                   t.bone.empty() ? "a bone name" : "a pose function");
        return true;
    });
    for (ClipEvent& e : def_.events) {
        if (e.time >= 0.0f && e.time <= def_.duration) continue;
        // std::clamp hands a NaN back unchanged, so a time that is not finite goes to 0 instead,
        // even +infinity. In a 2 s clip, 2.5 becomes 2 and -1 becomes 0.
        const float fixed = std::isfinite(e.time) ? std::clamp(e.time, 0.0f, def_.duration) : 0.0f;
        log::Error(
            "clip \"{}\": event \"{}\" at {} s lies outside the clip (0..{} s); moved to {} s",
            def_.name, e.function, e.time, def_.duration, fixed);
        e.time = fixed;
    }
    std::erase_if(def_.events, [this](const ClipEvent& e) {
        if (!e.function.empty()) return false;
        log::Error("clip \"{}\": an event at {} s names no operation and is ignored", def_.name,
                   e.time);
        return true;
    });
    std::stable_sort(def_.events.begin(), def_.events.end(),
                     [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
}

} // namespace engine
