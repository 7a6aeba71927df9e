/*
 * Derives an object's world placement from its local values and its chain of parents, and turns
 * world-space edits back into local values. Reads fill the kept matrix, inverse and rotation by
 * recursing through the parents. A local change first drops those values down the subtree and then
 * tells the watchers, so a watcher that reads the transform gets fresh values. The setters for
 * world values end in the local setters, which do both steps.
 */
#include "engine/scene/transform.hpp"

#include "engine/scene/game_object.hpp"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

Transform* Transform::parent() const {
    GameObject* p = owner_.parent();
    return p ? &p->transform() : nullptr;
}

Mat4 Transform::localToWorldMatrix() const {
    if (!matrixKept_) {
        // Scale applies first, then rotation, then translation: with scale 2, no rotation and
        // position (5, 0, 0), the local point (1, 0, 0) lands at (7, 0, 0) in the parent.
        const Mat4 local = glm::translate(Mat4(1.0f), localPosition_) *
                           glm::mat4_cast(localRotation_) * glm::scale(Mat4(1.0f), localScale_);
        const Transform* p = parent();
        // Asking the parent makes it keep its own matrix as well, which upholds the rule that lets
        // Invalidate stop early.
        worldMatrix_ = p ? p->localToWorldMatrix() * local : local;
        matrixKept_ = true;
    }
    return worldMatrix_;
}

Mat4 Transform::worldToLocalMatrix() const {
    if (!inverseKept_ || !matrixKept_) {
        inverseMatrix_ = glm::inverse(localToWorldMatrix());
        inverseKept_ = true;
    }
    return inverseMatrix_;
}

Vec3 Transform::position() const {
    if (const Transform* p = parent()) return p->TransformPoint(localPosition_);
    return localPosition_;
}

void Transform::SetPosition(const Vec3& world) {
    const Transform* p = parent();
    SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
}

Quat Transform::rotation() const {
    if (!rotationKept_) {
        const Transform* p = parent();
        worldRotation_ = p ? glm::normalize(p->rotation() * localRotation_) : localRotation_;
        rotationKept_ = true;
    }
    return worldRotation_;
}

void Transform::SetRotation(const Quat& world) {
    // World is parent rotation times local, so local is the parent's inverse times world. The
    // product is normalised here, hence the setter that does not normalise again.
    if (const Transform* p = parent())
        SetNormalizedLocalRotation(glm::normalize(glm::inverse(p->rotation()) * world));
    else
        SetLocalRotation(world);
}

Vec3 Transform::lossyScale() const {
    if (const Transform* p = parent()) return p->lossyScale() * localScale_;
    return localScale_;
}

Vec3 Transform::TransformPoint(const Vec3& local) const {
    return Vec3(localToWorldMatrix() * Vec4(local, 1.0f));
}

Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
    return Vec3(worldToLocalMatrix() * Vec4(world, 1.0f));
}

void Transform::LookAt(const Vec3& worldPoint, const Vec3& worldUp) {
    const Vec3 dir = worldPoint - position();
    if (glm::dot(dir, dir) < 1e-12f) return;
    SetRotation(LookRotation(dir, worldUp));
}

void Transform::Translate(const Vec3& delta, Space space) {
    const Vec3 world = space == Space::Self ? rotation() * delta : delta;
    SetPosition(position() + world);
}

void Transform::Rotate(const Vec3& eulerDegrees, Space space) {
    const Quat q = EulerDegrees(eulerDegrees);
    if (space == Space::Self)
        SetLocalRotation(localRotation_ * q);
    else
        SetRotation(q * rotation());
}

void Transform::RotateAround(const Vec3& point, const Vec3& axis, float degrees) {
    const Quat q = AngleAxisDegrees(degrees, axis);
    // The offset from the point is turned and added back: 180 degrees about y around (1, 0, 0)
    // takes (3, 0, 0) to (-1, 0, 0).
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::SetWatcher(TransformWatcher* watcher) {
    // The counts depend on whether there is a watcher, not on which one, so swapping one watcher
    // for another leaves them alone.
    if ((watcher_ != nullptr) != (watcher != nullptr)) {
        const std::int64_t delta = watcher ? 1 : -1;
        watchedInTree_ = static_cast<std::uint32_t>(watchedInTree_ + delta);
        CountInAncestors(delta);
    }
    watcher_ = watcher;
}

void Transform::Invalidate() {
    if (!matrixKept_ && !rotationKept_) return;
    matrixKept_ = inverseKept_ = rotationKept_ = false;
    for (std::size_t i = 0; i < owner_.childCount(); ++i)
        owner_.child(i).transform().Invalidate();
}

void Transform::NotifyWatchers() {
    if (watcher_) watcher_->OnTransformChanged(*this);
    for (std::size_t i = 0; i < owner_.childCount(); ++i) {
        Transform& c = owner_.child(i).transform();
        // A zero count means that nobody watches this child or anything below it, so the whole
        // branch is skipped.
        if (c.watchedInTree_ != 0) c.NotifyWatchers();
    }
}

void Transform::CountInAncestors(std::int64_t delta) {
    for (Transform* p = parent(); p; p = p->parent())
        p->watchedInTree_ = static_cast<std::uint32_t>(p->watchedInTree_ + delta);
}

} // namespace engine
