/*
 * Fades a panel by running an alpha routine on the component itself, stopping earlier routines
 * first so that two fades never pull at the same alpha.
 */
#include "game/ui/CanvasGroupUI.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas_group.hpp"
#include "game/core/CoroutineTemplate.hpp"

namespace game {

void CanvasGroupUI::Awake() {
    canvasGroup = GetComponent<engine::ui::CanvasGroup>();
}

void CanvasGroupUI::Show() {
    gameObject().SetActive(true);
    StopAllRoutines();
    engine::ui::CanvasGroup* group = canvasGroup.Get();
    if (!group) return;
    engine::Ref<engine::ui::CanvasGroup> target(group);
    // The duration is fadeTime whatever the starting alpha, so a fade resumed at 0.5 changes half
    // as fast as one from 0.
    CoroutineTemplate::LerpCoroutine(*this, fadeTime, group->alpha(), 1.0f, [target](float a) {
        if (auto* g = target.Get()) g->SetAlpha(a);
    });
}

void CanvasGroupUI::Hide() {
    StopAllRoutines();
    engine::ui::CanvasGroup* group = canvasGroup.Get();
    // With no group, or nothing on screen to fade, the panel is deactivated at once.
    if (!group || !gameObject().activeInHierarchy()) {
        gameObject().SetActive(false);
        return;
    }
    engine::Ref<engine::ui::CanvasGroup> target(group);
    CoroutineTemplate::LerpCoroutine(
        *this, fadeTime, group->alpha(), 0.0f,
        [target](float a) {
            if (auto* g = target.Get()) g->SetAlpha(a);
        },
        [this] { gameObject().SetActive(false); });
}

} // namespace game
