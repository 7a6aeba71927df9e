/*
 * Keeps an unwrapped clock for one clip and derives the rest from it. Advance() moves the clock
 * and collects the events passed, while the normalised times, the sample time and the exit tests
 * are computed on demand from the current and previous seconds.
 */
#include "engine/anim/clip_playhead.hpp"

#include "engine/core/log.hpp"

#include <cmath>

namespace engine {

void ClipPlayhead::Restart(double seconds) {
    seconds_ = previous_ = seconds < 0.0 ? 0.0 : seconds;
    fresh_ = true;
}

void ClipPlayhead::Advance(double seconds, std::vector<PassedEvent>& out) {
    if (!clip_) return;
    const double from = seconds_;
    const double to = from + (seconds > 0.0 ? seconds : 0.0);
    const bool closed = fresh_;
    previous_ = from;
    seconds_ = to;
    fresh_ = false;

    const auto& events = clip_->events();
    if (events.empty()) return;
    const double d = clip_->duration();
    const double span = to - from;
    // A looping 2 s clip advanced from 1.5 to 4.5 covers passes 0 to 2: an event at 0.5 is skipped
    // in pass 0, then passed at 2.5 and 4.5 with fractions 1/3 and 1.
    const auto firstPass = static_cast<std::int64_t>(std::floor(from / d));
    const auto lastPass = clip_->loop() ? static_cast<std::int64_t>(std::floor(to / d)) : 0;
    std::size_t added = 0;
    for (std::int64_t k = clip_->loop() ? firstPass : 0; k <= lastPass; ++k) {
        for (const ClipEvent& e : events) {
            const double at = static_cast<double>(k) * d + e.time;
            // Breaking here relies on the clip's events being in rising time order.
            if (at > to) break;
            // The start is left out because the advance before this one already included it as its
            // end.
            if (at < from || (at == from && !closed)) continue;
            if (++added > kMaxEventsPerAdvance) {
                log::Error("clip \"{}\": more than {} events passed in one frame; the rest are "
                           "dropped",
                           clip_->name(), kMaxEventsPerAdvance);
                return;
            }
            // A step of zero length can still pass events at a fresh start.
            const double f = span > 0.0 ? (at - from) / span : 0.0;
            out.push_back({static_cast<float>(f), clip_, &e});
        }
    }
}

double ClipPlayhead::normalizedTime() const {
    return clip_ ? seconds_ / static_cast<double>(clip_->duration()) : 0.0;
}

double ClipPlayhead::previousNormalizedTime() const {
    return clip_ ? previous_ / static_cast<double>(clip_->duration()) : 0.0;
}

float ClipPlayhead::sampleTime() const {
    if (!clip_) return 0.0f;
    const double n = normalizedTime();
    if (!clip_->loop()) return static_cast<float>(n < 1.0 ? n : 1.0);
    // Exactly at the end of a pass this gives 0, the start of the next.
    return static_cast<float>(n - std::floor(n));
}

bool ClipPlayhead::finished() const {
    return clip_ && !clip_->loop() && normalizedTime() >= 1.0;
}

// With `at` 0.25 on a loop, moving from 1.2 to 1.3 takes the floor from 0 to 1, so the moment was
// passed.
bool ClipPlayhead::Reached(double at) const {
    const double now = normalizedTime();
    if (now < at) return false;
    if (at >= 1.0 || !clip_->loop()) return true;
    // A loop offers one moment a pass: the advance that stepped over at + k.
    return std::floor(previousNormalizedTime() - at) < std::floor(now - at);
}

} // namespace engine
