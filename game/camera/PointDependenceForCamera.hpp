#pragma once
// Keeps a camera target glued to another object: every frame this object takes the world
// position of TransformForMoveTo (its rotation is left alone).

#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/game_object.hpp"

namespace game {

class PointDependenceForCamera : public engine::Cloneable<PointDependenceForCamera> {
  public:
    PointDependenceForCamera() = default;
    explicit PointDependenceForCamera(engine::GameObject& target) : TransformForMoveTo(&target) {}

    void Update() override;

    // The object whose position is copied; nothing moves while it is unset or gone.
    engine::Ref<engine::GameObject> TransformForMoveTo;
};

} // namespace game
