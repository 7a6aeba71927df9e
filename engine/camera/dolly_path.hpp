#pragma once
// A path for a camera dolly: waypoints in the path object's own space, joined by a smooth curve
// that passes through every waypoint (Catmull-Rom, so the direction has no kinks). A position
// on it is given in one of three units.

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

#include <vector>

namespace engine::camera {

enum class PathUnits {
    Waypoints,  // 0 at the first waypoint, 1 at the second, ...
    Distance,   // length along the path, in the path's own units (its scale not applied)
    Normalized, // 0 at the start, 1 at the end (by length)
};

class DollyPath final : public Cloneable<DollyPath> {
  public:
    DollyPath() = default;
    DollyPath(const DollyPath&) = default;
    explicit DollyPath(std::vector<Vec3> waypoints, bool looped = false);

    const std::vector<Vec3>& waypoints() const { return waypoints_; }
    // Non-finite points are logged and left out.
    void SetWaypoints(std::vector<Vec3> waypoints);
    // A looped path runs on from the last waypoint back to the first.
    bool looped() const { return looped_; }
    void SetLooped(bool looped);

    // The largest position in those units (the smallest is 0).
    float MaxPosition(PathUnits units = PathUnits::Waypoints) const;
    // Clamped to 0..max on an open path, wrapped on a looped one.
    float Standardize(float position, PathUnits units = PathUnits::Waypoints) const;
    float ToWaypointUnits(float position, PathUnits units) const;

    // World position and unit direction of travel at a position. Without waypoints the path is
    // its object's position, facing its forward.
    Vec3 EvaluatePosition(float position, PathUnits units = PathUnits::Waypoints) const;
    Vec3 EvaluateTangent(float position, PathUnits units = PathUnits::Waypoints) const;
    float Length() const;

  private:
    int SegmentCount() const;
    // The four points around segment i (ends mirrored on an open path).
    void Controls(int segment, Vec3& p0, Vec3& p1, Vec3& p2, Vec3& p3) const;
    Vec3 LocalPosition(float index) const;
    Vec3 LocalTangent(float index) const;
    void BuildLengths() const;
    float DistanceToIndex(float distance) const;

    std::vector<Vec3> waypoints_;
    bool looped_ = false;
    // Cumulative length at evenly spaced samples of each segment, rebuilt after changes.
    mutable std::vector<float> lengths_;
    mutable bool lengthsValid_ = false;
};

} // namespace engine::camera
