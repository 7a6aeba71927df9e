/*
 * Copies the position during Update, so a target that moves later in the same frame is caught up
 * with on the next.
 */
#include "game/camera/PointDependenceForCamera.hpp"

namespace game {

void PointDependenceForCamera::Update() {
    if (const engine::GameObject* target = TransformForMoveTo.Get())
        transform().SetPosition(target->transform().position());
}

} // namespace game
