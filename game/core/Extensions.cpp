/*
 * Forwards to GameObject::SetActive; the component overloads switch the whole scene object that
 * carries the component, not just the component itself.
 */
#include "game/core/Extensions.hpp"

#include "engine/scene/game_object.hpp"

namespace game::Extensions {

void SetActive(engine::Component& component) {
    component.gameObject().SetActive(true);
}
void SetInactive(engine::Component& component) {
    component.gameObject().SetActive(false);
}
void SetActive(engine::GameObject& object) {
    object.SetActive(true);
}
void SetInactive(engine::GameObject& object) {
    object.SetActive(false);
}

} // namespace game::Extensions
