/*
 * Turns a list of key poses into an animation clip and reads poses back out of clips. PoseClip
 * sorts the keys, scales their times to 0..1 and stores them in one Keys object that the track
 * functions of the bones share. When a track is played, Locate finds the span the time falls in
 * and Keys::At draws a curve through the four poses around it. SamplePose runs a clip's tracks at
 * one moment and gathers the results into a BodyPose.
 */
#include "game/content/BodyPose.hpp"

#include <algorithm>
#include <memory>

namespace game::content {

using engine::Muscle;
using engine::Vec3;

namespace {

constexpr std::array<std::pair<Muscle, Muscle>, 4> kSides{{
    {Muscle::UpperArmLeft, Muscle::UpperArmRight},
    {Muscle::ForearmLeft, Muscle::ForearmRight},
    {Muscle::ThighLeft, Muscle::ThighRight},
    {Muscle::ShinLeft, Muscle::ShinRight},
}};

// A mirror across x keeps turns about x and reverses those about y and z: (20, 10, -30) becomes
// (20, -10, 30).
Vec3 MirroredTurn(Vec3 e) {
    return {e.x, -e.y, -e.z};
}

// Where normalised time t falls: the key before it and how far towards the next.
struct Span {
    std::size_t at;
    float f;
};

// Needs at least one key; PoseClip makes no tracks without keys. With times 0, 0.25, 0.5, 1 and t
// 0.3, the walk stops at key 1 and f is 0.05 / 0.25 = 0.2.
Span Locate(const std::vector<float>& times, float t) {
    if (times.size() == 1 || t <= times.front()) return {0, 0.0f};
    if (t >= times.back()) return {times.size() - 1, 0.0f};
    std::size_t i = 0;
    while (i + 2 < times.size() && t >= times[i + 1])
        ++i;
    const float span = times[i + 1] - times[i];
    return {i, span > 0.0f ? (t - times[i]) / span : 1.0f};
}

// A Catmull-Rom curve through p1 and p2: smooth through every key, so a cycle never stops.
Vec3 Through(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float f) {
    // Gives p1 at f 0 and p2 at f 1, but may swing a little past them in between. Angles are
    // blended as plain numbers, so keys at 170 and -170 pass through 0, the long way round.
    const float f2 = f * f, f3 = f2 * f;
    return 0.5f * (2.0f * p1 + (p2 - p0) * f + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * f2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * f3);
}

// Angles in (-180, 180] rather than [0, 360).
Vec3 Signed(Vec3 e) {
    for (int i = 0; i < 3; ++i)
        if (e[i] > 180.0f) e[i] -= 360.0f;
    return e;
}

struct Keys {
    std::vector<float> times; // normalised
    std::vector<BodyPose> poses;
    bool loop = false; // the last key is the first again: neighbours wrap around

    // Key i's neighbour `step` keys away (-1 or +2 from a span), held at the ends or wrapped.
    const BodyPose& Near(std::size_t i, int step) const {
        const auto n = static_cast<int>(poses.size());
        int j = static_cast<int>(i) + step;
        if (loop && n > 2) {
            // The last key repeats the first, so a cycle of n keys has n - 1 different ones. With
            // 5 keys, index -1 becomes 3 and index 5 becomes 1, skipping the repeated pose.
            if (j < 0) j += n - 1;
            if (j >= n) j -= n - 1;
        }
        return poses[static_cast<std::size_t>(std::clamp(j, 0, n - 1))];
    }

    template <class Get> Vec3 At(Span s, Get get) const {
        return Through(get(Near(s.at, -1)), get(Near(s.at, 0)), get(Near(s.at, 1)),
                       get(Near(s.at, 2)), s.f);
    }
};

} // namespace

BodyPose Mirrored(const BodyPose& pose) {
    BodyPose out = pose;
    for (std::size_t i = 0; i < engine::kMuscleCount; ++i)
        out.turn[i] = MirroredTurn(pose.turn[i]);
    for (const auto& [left, right] : kSides) {
        // Reads from `pose`, not `out`, whose turns are already mirrored and would be flipped
        // back.
        out.Turn(left, MirroredTurn(pose.TurnOf(right)));
        out.Turn(right, MirroredTurn(pose.TurnOf(left)));
    }
    out.hips.x = -pose.hips.x;
    return out;
}

engine::ClipPtr PoseClip(std::string name, float duration, bool loop, std::vector<PoseKey> keys,
                         std::vector<engine::ClipEvent> events) {
    // Stable, so of two keys at the same time the one listed later takes over from that moment: a
    // way to write a sudden change.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const PoseKey& a, const PoseKey& b) { return a.time < b.time; });
    auto shared = std::make_shared<Keys>();
    shared->loop = loop;
    for (const PoseKey& k : keys) {
        // Keys beyond the clip's end are pulled back to 1; a clip of no length puts its keys at 0.
        shared->times.push_back(duration > 0.0f ? std::clamp(k.time / duration, 0.0f, 1.0f) : 0.0f);
        shared->poses.push_back(k.pose);
    }
    engine::ClipDefinition def;
    def.name = std::move(name);
    def.duration = duration;
    def.loop = loop;
    def.events = std::move(events);
    if (keys.empty()) return engine::MakeClip(std::move(def));
    for (std::size_t b = 0; b < engine::kMuscleCount; ++b) {
        def.tracks.push_back(
            {std::string(engine::kMuscleNames[b]), [shared, b](float t, engine::BonePose& pose) {
                 const Span s = Locate(shared->times, t);
                 const Keys& k = *shared;
                 // The turn is applied on top of the rotation handed in, and the hips' shift is
                 // added likewise, so poses stay relative to rest.
                 pose.rotation =
                     pose.rotation *
                     engine::EulerDegrees(k.At(s, [b](const BodyPose& p) { return p.turn[b]; }));
                 if (b == engine::Index(Muscle::Hips))
                     pose.position += k.At(s, [](const BodyPose& p) { return p.hips; });
             }});
    }
    return engine::MakeClip(std::move(def));
}

BodyPose SamplePose(const engine::AnimationClip& clip, float normalizedTime) {
    BodyPose out;
    for (const engine::BoneTrack& track : clip.tracks()) {
        for (std::size_t b = 0; b < engine::kMuscleCount; ++b) {
            if (track.bone != engine::kMuscleNames[b]) continue;
            // Starts from a default pose rather than a rig's rest, so what comes back is the
            // clip's own turn and shift. Bones without a track stay at zero.
            engine::BonePose pose;
            track.pose(normalizedTime, pose);
            out.turn[b] = Signed(engine::ToEulerDegrees(pose.rotation));
            if (b == engine::Index(Muscle::Hips)) out.hips = pose.position;
        }
    }
    return out;
}

} // namespace game::content
