#pragma once
// Placement of a scene object: local position, rotation and scale relative to its parent.
// World values are derived from the parent chain on demand and kept until a local value of this
// transform or of an ancestor changes, or the parent does: a frame reads world placements far
// more often than it changes them, and every read used to walk the whole chain.

#include "engine/core/math.hpp"

#include <cstdint>

namespace engine {

class GameObject;
class Transform;

enum class Space { World, Self };

// Told when the world placement of a watched transform may have changed: its own local values,
// an ancestor's, or its parent. Modules that mirror world poses (physics) watch the transforms
// they mirror, so they visit only what moved. A subtree without watchers costs one test a change.
class TransformWatcher {
  public:
    virtual void OnTransformChanged(Transform& watched) = 0;

  protected:
    ~TransformWatcher() = default;
};

class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }
    // The parent's transform, or nullptr at the root.
    Transform* parent() const;

    const Vec3& localPosition() const { return localPosition_; }
    // Setting a value equal to the one held changes nothing, so it drops nothing kept and
    // tells no watcher: many components write the same placement frame after frame.
    void SetLocalPosition(const Vec3& p) {
        if (p == localPosition_) return;
        localPosition_ = p;
        Changed();
    }
    const Quat& localRotation() const { return localRotation_; }
    // The held rotation given back is kept as it is: normalising it again can move its last bits.
    void SetLocalRotation(const Quat& q) {
        if (q != localRotation_) SetNormalizedLocalRotation(glm::normalize(q));
    }
    const Vec3& localScale() const { return localScale_; }
    void SetLocalScale(const Vec3& s) {
        if (s == localScale_) return;
        localScale_ = s;
        Changed();
    }
    Vec3 localEulerAngles() const { return ToEulerDegrees(localRotation_); }
    void SetLocalEulerAngles(const Vec3& d) { SetLocalRotation(EulerDegrees(d)); }

    Vec3 position() const;
    void SetPosition(const Vec3& world);
    Quat rotation() const;
    void SetRotation(const Quat& world);
    Vec3 eulerAngles() const { return ToEulerDegrees(rotation()); }
    void SetEulerAngles(const Vec3& d) { SetRotation(EulerDegrees(d)); }
    // Approximate world scale (exact without rotated non-uniform parents).
    Vec3 lossyScale() const;

    Vec3 forward() const { return rotation() * kForward; }
    Vec3 right() const { return rotation() * kRight; }
    Vec3 up() const { return rotation() * kUp; }

    Mat4 localToWorldMatrix() const;
    Mat4 worldToLocalMatrix() const;
    Vec3 TransformPoint(const Vec3& local) const;
    Vec3 InverseTransformPoint(const Vec3& world) const;
    Vec3 TransformDirection(const Vec3& local) const { return rotation() * local; }
    Vec3 InverseTransformDirection(const Vec3& world) const {
        return glm::inverse(rotation()) * world;
    }

    // Turns the forward axis towards a point.
    void LookAt(const Vec3& worldPoint, const Vec3& worldUp = kUp);
    void LookAt(const Transform& target, const Vec3& worldUp = kUp) {
        LookAt(target.position(), worldUp);
    }
    // Moves by a displacement in the object's own axes (Self) or the world's.
    void Translate(const Vec3& delta, Space space = Space::Self);
    void Rotate(const Vec3& eulerDegrees, Space space = Space::Self);
    void RotateAround(const Vec3& point, const Vec3& axis, float degrees);

    // One watcher a transform (nullptr stops watching). The watcher must stop before it dies.
    void SetWatcher(TransformWatcher* watcher);
    TransformWatcher* watcher() const { return watcher_; }

  private:
    friend class GameObject;

    void SetNormalizedLocalRotation(const Quat& q) {
        if (q == localRotation_) return;
        localRotation_ = q;
        Changed();
    }
    void Changed() {
        Invalidate();
        if (watchedInTree_ != 0) NotifyWatchers();
    }
    // Drops the kept world values of this transform and its descendants. A descendant only
    // keeps a value while its parent keeps it, so a transform with none kept stops the walk.
    void Invalidate();
    void NotifyWatchers();
    // Adds delta to the watcher counts of every ancestor.
    void CountInAncestors(std::int64_t delta);

    GameObject& owner_;
    Vec3 localPosition_{0.0f};
    Quat localRotation_ = IdentityQuat();
    Vec3 localScale_{1.0f};
    TransformWatcher* watcher_ = nullptr;
    std::uint32_t watchedInTree_ = 0; // watchers on this transform and its descendants
    // Kept world values, computed exactly as the chain would compute them afresh.
    mutable Mat4 worldMatrix_{1.0f};
    mutable Mat4 inverseMatrix_{1.0f};
    mutable Quat worldRotation_ = IdentityQuat();
    mutable bool matrixKept_ = false;
    mutable bool inverseKept_ = false; // only while matrixKept_
    mutable bool rotationKept_ = false;
};

} // namespace engine
