/*
 * Destroys the whole scene object that carries a component, not just the component.
 */
#include "game/core/InstanceSlot.hpp"

#include "engine/scene/runtime.hpp"

namespace game::detail {

void DestroyOwnObject(engine::Component& component) {
    component.runtime().Destroy(component.gameObject());
}

} // namespace game::detail
