/*
 * Drives a Transform's position, scale or rotation from eased progress. Begin captures the start
 * and works out the end, so it must run before Apply, which blends the two and writes through the
 * Transform's setters. The blendable rotation differs: it stores no start or end, just the share
 * it has added so far, and replaces that share on each change. Progress outside 0..1 is not
 * clamped, so overshooting curves carry past the end.
 */
#include "engine/tween/transform_tracks.hpp"

#include <glm/gtc/quaternion.hpp>

namespace engine::tween {
namespace {

// Slerp that is exact at both ends (glm's is only close), so a rotation lands on its target.
Quat Slerp(const Quat& a, const Quat& b, float e) {
    if (e == 0.0f) return a;
    if (e == 1.0f) return b;
    // glm takes the shorter way round, and progress beyond 0..1 continues along the same arc.
    return glm::slerp(a, b, e);
}

} // namespace

// ---------------------------------------------------------------- VectorTrack

VectorTrack::VectorTrack(Transform& target, VectorProperty property, Vec3 end, int axis)
    : target_(target), property_(property), endSetting_(end), axis_(axis) {}

Vec3 VectorTrack::Read() const {
    switch (property_) {
    case VectorProperty::Position:
        return target_.position();
    case VectorProperty::LocalPosition:
        return target_.localPosition();
    case VectorProperty::LocalScale:
        return target_.localScale();
    }
    return Vec3(0.0f);
}

void VectorTrack::Write(const Vec3& value) const {
    switch (property_) {
    case VectorProperty::Position:
        target_.SetPosition(value);
        break;
    case VectorProperty::LocalPosition:
        target_.SetLocalPosition(value);
        break;
    case VectorProperty::LocalScale:
        target_.SetLocalScale(value);
        break;
    }
}

void VectorTrack::Begin(const TrackContext& context) {
    start_ = Read();
    // A relative end is fixed here from the start just read: start (1, 0, 0) with setting (0, 2,
    // 0) ends at (1, 2, 0).
    end_ = context.relative ? start_ + endSetting_ : endSetting_;
}

void VectorTrack::Apply(float eased) {
    if (axis_ == kAllAxes) {
        Write(Mix(start_, end_, eased));
        return;
    }
    // Reads the current value again instead of using start_, so the other two axes keep what other
    // code or tracks gave them. With axis 0, start 2 and end 6, eased 0.25 writes x = 3 and leaves
    // y and z.
    Vec3 value = Read();
    value[axis_] = Mix(start_[axis_], end_[axis_], eased);
    Write(value);
}

// ---------------------------------------------------------------- RotationTrack

RotationTrack::RotationTrack(Transform& target, bool local, Vec3 endEuler, RotateMode mode)
    : target_(target), local_(local), endSetting_(endEuler), mode_(mode) {}

Quat RotationTrack::Read() const {
    return local_ ? target_.localRotation() : target_.rotation();
}

void RotationTrack::Write(const Quat& value) const {
    if (local_)
        target_.SetLocalRotation(value);
    else
        target_.SetRotation(value);
}

void RotationTrack::Begin(const TrackContext& context) {
    startQ_ = Read();
    startEuler_ = ToEulerDegrees(startQ_);
    // Relative angles are added per Euler component, not composed as rotations.
    endEuler_ = context.relative ? startEuler_ + endSetting_ : endSetting_;
    endQ_ = EulerDegrees(endEuler_);
}

void RotationTrack::Apply(float eased) {
    if (mode_ == RotateMode::Shortest) {
        Write(Slerp(startQ_, endQ_, eased));
        return;
    }
    // Going from quaternion to Euler angles and back may not return the same bits, so the start is
    // written as it was read.
    if (eased == 0.0f) {
        Write(startQ_);
        return;
    }
    // Blending angles keeps whole turns: from 0 to 720 degrees about one axis spins twice, whereas
    // the quaternion for 720 degrees is the same rotation as the start, so Slerp would not turn at
    // all.
    Write(EulerDegrees(Mix(startEuler_, endEuler_, eased)));
}

// ---------------------------------------------------------------- LookAtTrack

LookAtTrack::LookAtTrack(Transform& target, Vec3 worldPoint, Vec3 up)
    : target_(target), point_(worldPoint), up_(up) {}

// The goal is worked out once from the position at the start; if the object moves during the
// tween, the end rotation does not follow. The relative flag has no effect here.
void LookAtTrack::Begin(const TrackContext&) {
    start_ = target_.rotation();
    const Vec3 direction = point_ - target_.position();
    // Looking at one's own position has no direction: stay as is.
    end_ = glm::dot(direction, direction) > 1e-12f ? LookRotation(direction, up_) : start_;
}

void LookAtTrack::Apply(float eased) {
    target_.SetRotation(Slerp(start_, end_, eased));
}

// ---------------------------------------------------------------- BlendableRotateTrack

BlendableRotateTrack::BlendableRotateTrack(Transform& target, Vec3 byEuler, Space space)
    : target_(target), by_(byEuler), space_(space) {}

void BlendableRotateTrack::Begin(const TrackContext&) {
    applied_ = Vec3(0.0f);
}

void BlendableRotateTrack::Apply(float eased) {
    const Vec3 next = by_ * eased;
    // Skips needless writes, including a first Apply at 0, and the rounding that each
    // multiplication would add.
    if (next == applied_) return;
    // Swap the old contribution for the new one; the rest of the rotation is left alone.
    const Quat change = glm::inverse(EulerDegrees(applied_));
    // For a turn of 90 degrees about y, going from eased 0.5 to 0.75 takes out 45 degrees and puts
    // in 67.5. Self multiplies on the right, in the object's own axes; World multiplies on the
    // left, so the old share is undone from that side.
    const Quat wanted = EulerDegrees(next);
    if (space_ == Space::Self)
        target_.SetLocalRotation(target_.localRotation() * change * wanted);
    else
        target_.SetRotation(wanted * change * target_.rotation());
    // Updated last, because the inverse above needs the previous share.
    applied_ = next;
}

} // namespace engine::tween
