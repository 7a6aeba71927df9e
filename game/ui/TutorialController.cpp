/*
 * Listens for the first level start and the first level end after Start, and on that end adds its
 * tutorial number to the save data. Each event has its own subscription set, so clearing one
 * leaves the other waiting.
 */
#include "game/ui/TutorialController.hpp"

#include "engine/scene/game_object.hpp"
#include "game/core/GameC.hpp"
#include "game/save/SLS.hpp"
#include "game/save/SaveLoadData.hpp"
#include "game/ui/TutorialItem.hpp"

namespace game {

void TutorialController::Start() {
    if (GameC* game = GameC::Instance()) {
        showing_.Add(game->OnLevelStart, this, &TutorialController::ShowTutorial);
        passing_.Add(game->OnLevelEnd, this, &TutorialController::Pass);
    }
    for (const auto& item : tutorialItems)
        if (Vantor::UI::TutorialItem* i = item.Get()) i->gameObject().SetActive(false);
}

void TutorialController::ShowTutorial(int /*levelNumber*/) {
    showing_.Clear();
}

void TutorialController::Pass(bool /*won*/) {
    // Cleared before the save data is checked, so the handler runs once even if there is nothing
    // to write to.
    passing_.Clear();
    SaveLoadData* data = SLS::Data();
    if (!data) return;
    data->TutorialData.Passed.Value().push_back(currentTutorialNumber);
    SLS::Save();
}

} // namespace game
