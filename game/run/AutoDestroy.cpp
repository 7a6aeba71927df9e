/*
 * Hands the destroying of its own object, with the delay, to CoroutineTemplate on each enabling.
 */
#include "game/run/AutoDestroy.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/scene/runtime.hpp"
#include "game/core/CoroutineTemplate.hpp"

namespace game {

void AutoDestroy::OnEnable() {
    engine::GameObject* self = &gameObject();
    CoroutineTemplate::WaitAndDoCoroutine(*this, sec, [self] { self->runtime().Destroy(*self); });
}

} // namespace game
