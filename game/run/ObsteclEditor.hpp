#pragma once
// Keeps its object facing a world point, every frame.

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

namespace game {

class ObsteclEditor : public engine::Component {
  public:
    void Update() override;

    const engine::Vec3& targetPosition() const { return m_TargetPosition; }
    void SetTargetPosition(const engine::Vec3& p) { m_TargetPosition = p; }

    engine::Vec3 m_TargetPosition{1.0f, 0.0f, 2.0f};
};

} // namespace game
