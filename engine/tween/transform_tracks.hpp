#pragma once
// Tracks that change a scene object's transform. The tween that owns one is bound to the
// object, so a track never outlives its transform's use.

#include "engine/scene/transform.hpp"
#include "engine/tween/track.hpp"
#include "engine/tween/tween_options.hpp"

namespace engine::tween {

enum class VectorProperty { Position, LocalPosition, LocalScale };

// Position, local position or scale; all three axes, or one (axis 0, 1 or 2) with the others
// left as they are at each step.
class VectorTrack final : public Track {
  public:
    static constexpr int kAllAxes = -1;
    VectorTrack(Transform& target, VectorProperty property, Vec3 end, int axis = kAllAxes);
    void Begin(const TrackContext& context) override;
    void Apply(float eased) override;

  private:
    Vec3 Read() const;
    void Write(const Vec3& value) const;

    Transform& target_;
    VectorProperty property_;
    Vec3 endSetting_;
    int axis_;
    Vec3 start_{0.0f};
    Vec3 end_{0.0f};
};

// Rotation or local rotation to Euler angles (degrees).
class RotationTrack final : public Track {
  public:
    RotationTrack(Transform& target, bool local, Vec3 endEuler, RotateMode mode);
    void Begin(const TrackContext& context) override;
    void Apply(float eased) override;

  private:
    Quat Read() const;
    void Write(const Quat& value) const;

    Transform& target_;
    bool local_;
    Vec3 endSetting_;
    RotateMode mode_;
    Quat startQ_ = IdentityQuat();
    Quat endQ_ = IdentityQuat();
    Vec3 startEuler_{0.0f};
    Vec3 endEuler_{0.0f};
};

// Turns the forward axis towards a world point (read once, when the tween starts).
class LookAtTrack final : public Track {
  public:
    LookAtTrack(Transform& target, Vec3 worldPoint, Vec3 up);
    void Begin(const TrackContext& context) override;
    void Apply(float eased) override;

  private:
    Transform& target_;
    Vec3 point_;
    Vec3 up_;
    Quat start_ = IdentityQuat();
    Quat end_ = IdentityQuat();
};

// Adds a turn to whatever else is turning the object: it applies only the change of its own
// contribution each step, so several of these (and direct rotations) add up. The Euler angles
// are interpolated, so turns beyond 360 degrees are kept.
class BlendableRotateTrack final : public Track {
  public:
    BlendableRotateTrack(Transform& target, Vec3 byEuler, Space space);
    void Begin(const TrackContext& context) override;
    void Apply(float eased) override;

  private:
    Transform& target_;
    Vec3 by_;
    Space space_;
    Vec3 applied_{0.0f};
};

} // namespace engine::tween
