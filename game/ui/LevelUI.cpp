/*
 * Keeps the level label current through two chained subscriptions: Awake listens for
 * OnInitComplite, whose handler Init listens for OnLevelStart, which passes each level number to
 * SetLevel.
 */
#include "game/ui/LevelUI.hpp"

#include "engine/ui/text.hpp"
#include "game/core/GameC.hpp"
#include "game/ui/TextFormat.hpp"

namespace game {

void LevelUI::Awake() {
    if (GameC* game = GameC::Instance())
        subscriptions_.Add(game->OnInitComplite, this, &LevelUI::Init);
}

void LevelUI::Init() {
    if (GameC* game = GameC::Instance())
        subscriptions_.Add(game->OnLevelStart, this, &LevelUI::SetLevel);
}

void LevelUI::Restart() {
    if (GameC* game = GameC::Instance()) game->RestartLevel();
}

void LevelUI::SetLevel(int levelNumber) {
    // Widened before adding 1, so even the largest int cannot overflow.
    if (levelText)
        levelText->SetText(FormatNumber(levelFormat, static_cast<long long>(levelNumber) + 1));
}

} // namespace game
