/*
 * Shows a hint's object; OnEnable goes through the virtual Play, so a derived item's animation
 * starts too.
 */
#include "game/ui/TutorialItem.hpp"

#include "engine/scene/game_object.hpp"

namespace game::Vantor::UI {

void TutorialItem::OnEnable() {
    if (playWhenShown) Play();
}

void TutorialItem::Play() {
    gameObject().SetActive(true);
}

} // namespace game::Vantor::UI
