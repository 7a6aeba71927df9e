#pragma once
// Shakes: a path of offsets drawn from the runtime's generator when the shake starts, starting
// and ending at zero, so the shaken value ends exactly where it began.

#include "engine/scene/transform.hpp"
#include "engine/tween/track.hpp"
#include "engine/tween/tween_options.hpp"

#include <functional>
#include <vector>

namespace engine::tween {

class ShakePath {
  public:
    // One segment per direction change (vibrato × duration, at least two).
    void Build(Random& random, const ShakeOptions& options, float duration);
    // The offset at eased progress (clamped to 0..1): zero at both ends.
    Vec3 At(float eased) const;
    std::size_t segments() const { return points_.empty() ? 0 : points_.size() - 1; }

  private:
    std::vector<Vec3> points_;
    bool snapping_ = false;
};

enum class ShakeProperty { LocalPosition, LocalRotation };

class ShakeTrack final : public Track {
  public:
    ShakeTrack(Transform& target, ShakeProperty property, const ShakeOptions& options,
               float duration);
    void Begin(const TrackContext& context) override;
    void Apply(float eased) override;

  private:
    Transform& target_;
    ShakeProperty property_;
    ShakeOptions options_;
    float duration_;
    ShakePath path_;
    Vec3 originPosition_{0.0f};
    Quat originRotation_ = IdentityQuat();
};

// A shake of any three-component value through a getter and a setter.
class ValueShakeTrack final : public Track {
  public:
    ValueShakeTrack(std::function<Vec3()> get, std::function<void(const Vec3&)> set,
                    const ShakeOptions& options, float duration);
    void Begin(const TrackContext& context) override;
    void Apply(float eased) override;

  private:
    std::function<Vec3()> get_;
    std::function<void(const Vec3&)> set_;
    ShakeOptions options_;
    float duration_;
    ShakePath path_;
    Vec3 origin_{0.0f};
};

} // namespace engine::tween
