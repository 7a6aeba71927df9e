/*
 * Moves only the list's front button, and leaves the row alone when the list or that reference is
 * empty.
 */
#include "game/meta/StoreButtonsMover.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/button.hpp"

namespace game {

void StoreButtonsMover::move() {
    if (CharacterButtons.empty()) return;
    if (engine::ui::Button* first = CharacterButtons.front().Get())
        engine::tween::LocalMoveY(first->transform(), -125.0f, 0.5f);
}

} // namespace game
