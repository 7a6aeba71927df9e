/*
 * Turns the object towards m_TargetPosition on each update, so a new target takes effect at the
 * next one.
 */
#include "game/run/ObsteclEditor.hpp"

#include "engine/scene/transform.hpp"

namespace game {

void ObsteclEditor::Update() {
    transform().LookAt(m_TargetPosition);
}

} // namespace game
