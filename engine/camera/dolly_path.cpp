/*
 * Turns a position given as waypoint index, distance or 0..1 share into a world point or
 * direction. The input is first clamped or wrapped, then converted to a waypoint index, evaluated
 * on the curve in local space, and only then passed through the object's transform. Distances go
 * through a table of cumulative lengths that is built on first need; changing the waypoints or the
 * looping marks it stale.
 */
#include "engine/camera/dolly_path.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/transform.hpp"

#include <algorithm>
#include <cmath>

namespace engine::camera {
namespace {

// BuildLengths and DistanceToIndex must share this value: entry i of lengths_ stands for waypoint
// index i / 16.
constexpr int kSamplesPerSegment = 16;

bool Finite(const Vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

} // namespace

DollyPath::DollyPath(std::vector<Vec3> waypoints, bool looped) : looped_(looped) {
    SetWaypoints(std::move(waypoints));
}

void DollyPath::SetWaypoints(std::vector<Vec3> waypoints) {
    const auto bad = std::remove_if(waypoints.begin(), waypoints.end(),
                                    [](const Vec3& p) { return !Finite(p); });
    if (bad != waypoints.end()) {
        log::Warning("dolly path: {} waypoint(s) with non-finite coordinates left out",
                     std::distance(bad, waypoints.end()));
        waypoints.erase(bad, waypoints.end());
    }
    waypoints_ = std::move(waypoints);
    // The table was measured on the old points; left valid, it would map distances to wrong places
    // on the new curve.
    lengthsValid_ = false;
}

void DollyPath::SetLooped(bool looped) {
    looped_ = looped;
    lengthsValid_ = false;
}

int DollyPath::SegmentCount() const {
    const int n = static_cast<int>(waypoints_.size());
    if (n < 2) return 0;
    return looped_ ? n : n - 1;
}

void DollyPath::Controls(int segment, Vec3& p0, Vec3& p1, Vec3& p2, Vec3& p3) const {
    const int n = static_cast<int>(waypoints_.size());
    auto at = [&](int i) -> Vec3 {
        // The second modulo brings negatives into range: with 4 waypoints, -1 % 4 is -1 and then
        // becomes 3, so the first segment of a loop sees the last waypoint before it.
        if (looped_) return waypoints_[static_cast<std::size_t>(((i % n) + n) % n)];
        // An open end has no outer neighbour, so one is made by reflection: first points at x 0
        // and 10 give -10.
        if (i < 0) return 2.0f * waypoints_[0] - waypoints_[1];
        if (i >= n)
            return 2.0f * waypoints_[static_cast<std::size_t>(n - 1)] -
                   waypoints_[static_cast<std::size_t>(n - 2)];
        return waypoints_[static_cast<std::size_t>(i)];
    };
    p0 = at(segment - 1);
    p1 = at(segment);
    p2 = at(segment + 1);
    p3 = at(segment + 2);
}

Vec3 DollyPath::LocalPosition(float index) const {
    if (waypoints_.empty()) return Vec3(0.0f);
    const int segments = SegmentCount();
    if (segments == 0) return waypoints_[0];
    // The end of the path belongs to the last segment: with 3 segments, index 3 gives s = 2 and t
    // = 1, which returns p2 below instead of using a segment that does not exist.
    int s = std::min(static_cast<int>(std::floor(index)), segments - 1);
    s = std::max(s, 0);
    const float t = index - static_cast<float>(s);
    // A waypoint itself, exactly.
    if (t == 0.0f) return waypoints_[static_cast<std::size_t>(s)];
    Vec3 p0, p1, p2, p3;
    Controls(s, p0, p1, p2, p3);
    if (t == 1.0f) return p2;
    const float t2 = t * t;
    const float t3 = t2 * t;
    return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

Vec3 DollyPath::LocalTangent(float index) const {
    const int segments = SegmentCount();
    if (segments == 0) return kForward;
    const int s = std::clamp(static_cast<int>(std::floor(index)), 0, segments - 1);
    const float t = index - static_cast<float>(s);
    Vec3 p0, p1, p2, p3;
    Controls(s, p0, p1, p2, p3);
    // The derivative by t of the cubic in LocalPosition, so a change to one formula needs the
    // matching change in the other.
    const Vec3 d = 0.5f * ((p2 - p0) + 2.0f * (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t +
                           3.0f * (3.0f * p1 - p0 - 3.0f * p2 + p3) * t * t);
    const float length = glm::length(d);
    return length > 1e-6f ? d / length : kForward;
}

void DollyPath::BuildLengths() const {
    if (lengthsValid_) return;
    // The leading 0 keeps lengths_.back() valid even without segments. With 3 segments the table
    // ends up with 49 entries.
    lengths_.assign(1, 0.0f);
    const int segments = SegmentCount();
    Vec3 previous = LocalPosition(0.0f);
    for (int s = 0; s < segments; ++s) {
        for (int k = 1; k <= kSamplesPerSegment; ++k) {
            const Vec3 p =
                LocalPosition(static_cast<float>(s) + static_cast<float>(k) / kSamplesPerSegment);
            lengths_.push_back(lengths_.back() + glm::length(p - previous));
            previous = p;
        }
    }
    lengthsValid_ = true;
}

float DollyPath::Length() const {
    BuildLengths();
    return lengths_.back();
}

float DollyPath::DistanceToIndex(float distance) const {
    BuildLengths();
    if (lengths_.size() < 2) return 0.0f;
    // Finds the first sample beyond the distance and interpolates from the one before it. With
    // lengths 0, 1, 3 and distance 2, hi is 2 and f is 0.5, giving index 1.5 / 16 = 0.09375.
    const auto it = std::upper_bound(lengths_.begin(), lengths_.end(), distance);
    if (it == lengths_.begin()) return 0.0f;
    if (it == lengths_.end()) return static_cast<float>(SegmentCount());
    const std::size_t hi = static_cast<std::size_t>(it - lengths_.begin());
    const float a = lengths_[hi - 1];
    const float b = lengths_[hi];
    const float f = b > a ? (distance - a) / (b - a) : 0.0f;
    return (static_cast<float>(hi - 1) + f) / kSamplesPerSegment;
}

float DollyPath::MaxPosition(PathUnits units) const {
    switch (units) {
    case PathUnits::Waypoints:
        return static_cast<float>(SegmentCount());
    case PathUnits::Distance:
        return Length();
    case PathUnits::Normalized:
        return 1.0f;
    }
    return 0.0f;
}

float DollyPath::Standardize(float position, PathUnits units) const {
    const float max = MaxPosition(units);
    if (!std::isfinite(position) || max <= 0.0f) return 0.0f;
    if (!looped_) return std::clamp(position, 0.0f, max);
    // fmod keeps the sign of its input: on a loop of length 10, -3 stays -3 and is then raised to
    // 7, while 10 becomes 0, the same point.
    const float wrapped = std::fmod(position, max);
    return wrapped < 0.0f ? wrapped + max : wrapped;
}

float DollyPath::ToWaypointUnits(float position, PathUnits units) const {
    const float p = Standardize(position, units);
    switch (units) {
    case PathUnits::Waypoints:
        return p;
    case PathUnits::Distance:
        return DistanceToIndex(p);
    case PathUnits::Normalized:
        return DistanceToIndex(p * Length());
    }
    return p;
}

Vec3 DollyPath::EvaluatePosition(float position, PathUnits units) const {
    return transform().TransformPoint(LocalPosition(ToWaypointUnits(position, units)));
}

Vec3 DollyPath::EvaluateTangent(float position, PathUnits units) const {
    const Vec3 d = transform().TransformDirection(LocalTangent(ToWaypointUnits(position, units)));
    const float length = glm::length(d);
    return length > 1e-6f ? d / length : transform().forward();
}

} // namespace engine::camera
