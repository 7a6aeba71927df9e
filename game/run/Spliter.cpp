/*
 * Detaches the children from last to first until the count reaches zero.
 */
#include "game/run/Spliter.hpp"

#include "engine/scene/game_object.hpp"

namespace game {

void Spliter::Update() {
    engine::GameObject& self = gameObject();
    while (self.childCount() > 0)
        self.child(self.childCount() - 1).SetParent(nullptr, /*worldPositionStays=*/true);
}

} // namespace game
