/*
 * Writes the saved level number to a label and hides the level panel after a delay. Only
 * InitInternal switches the panel on, so ShowInternal relies on it being visible already.
 */
#include "game/ui/StartForm.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/ui/text.hpp"
#include "game/core/CoroutineTemplate.hpp"
#include "game/save/SLS.hpp"
#include "game/save/SaveLoadData.hpp"

#include <string>

namespace game {

void StartForm::InitInternal() {
    if (engine::GameObject* panel = levelPanel.Get()) panel->SetActive(true);
}

void StartForm::ShowInternal() {
    if (engine::ui::Text* text = levelText.Get())
        if (const SaveLoadData* data = SLS::Data())
            text->SetText(std::to_string(data->Game.Level.Value()));
    // The delay starts even when there is no label or save data. The panel is looked up again when
    // it ends, as it may be gone by then.
    CoroutineTemplate::WaitAndDoCoroutine(*this, textShowTime, [this] {
        if (engine::GameObject* panel = levelPanel.Get()) panel->SetActive(false);
    });
}

} // namespace game
