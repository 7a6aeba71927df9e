#pragma once
// Where a clip is being played: seconds since it started (not wrapped, so a loop's passes can
// be counted) and which of its events the last advance passed.
//
// Events fire once per pass: an advance from a to b passes the events at a + k * duration
// lying in (a, b] (in [a, b] for the first advance after a restart, so events at 0 fire), for
// every pass k of a loop, or only the first pass of a clip that does not loop.

#include "engine/anim/animation_clip.hpp"

#include <cstdint>
#include <vector>

namespace engine {

struct PassedEvent {
    float frameFraction = 0.0f; // where in the frame's advance it was passed, 0..1
    const AnimationClip* clip = nullptr;
    const ClipEvent* event = nullptr;
};

class ClipPlayhead {
  public:
    // Events past this in one advance are dropped (and logged): a guard against a tiny clip
    // played at a huge speed, never reached by a real frame.
    static constexpr std::size_t kMaxEventsPerAdvance = 4096;

    ClipPlayhead() = default;
    explicit ClipPlayhead(const AnimationClip* clip) : clip_(clip) {}

    const AnimationClip* clip() const { return clip_; }
    void Restart(double seconds = 0.0);
    // Moves on by `seconds` (not negative) and appends the events passed, in time order.
    void Advance(double seconds, std::vector<PassedEvent>& out);

    double seconds() const { return seconds_; }
    // Seconds over the duration, not wrapped: 2.5 is halfway through a loop's third pass.
    double normalizedTime() const;
    double previousNormalizedTime() const;
    // What the pose is sampled at: wrapped into 0..1 for a loop, held at 1 after the end.
    float sampleTime() const;
    // A clip that does not loop has reached its end.
    bool finished() const;
    // Exit times. At or past 1, or on a clip that does not loop: normalised time has reached
    // `at`. Below 1 on a loop: the last advance stepped over at + k for some pass k, so each
    // pass offers one moment.
    bool Reached(double at) const;

  private:
    const AnimationClip* clip_ = nullptr;
    double seconds_ = 0.0;
    double previous_ = 0.0;
    bool fresh_ = true; // no advance since the restart: the start itself is still to pass
};

} // namespace engine
