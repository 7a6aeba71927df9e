/*
 * Four buttons feed the console: one toggles the panel, one jumps to a level scene, and two end
 * the level as won or lost. Jumping and ending share one gate, Busy, which must pass before either
 * dereferences the saved record or the game controller. Past the gate, each closes the panel and
 * then hands over to the controller. A refusal leaves the panel as it is and only logs a warning.
 */
#include "game/services/QAConsole.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/input_field.hpp"
#include "game/core/GameC.hpp"
#include "game/core/LevelsController.hpp"
#include "game/save/SLS.hpp"
#include "game/save/SaveLoadData.hpp"

#include <algorithm>
#include <charconv>

namespace game {

void QAConsole::Awake() {
    if (engine::ui::Button* b = loadLevelButton.Get()) b->onClick.Add(this, &QAConsole::Jump);
    if (engine::ui::Button* b = showQAConsoleButton.Get()) b->onClick.Add(this, &QAConsole::Toggle);
    if (engine::ui::Button* b = winLevelButton.Get())
        b->onClick.Add([this] { EndLevel(true); }, this);
    if (engine::ui::Button* b = loseLevelButton.Get())
        b->onClick.Add([this] { EndLevel(false); }, this);
}

void QAConsole::SetOpen(bool open) {
    isOpen = open;
    if (engine::GameObject* panel = qaPanel.Get()) panel->SetActive(open);
}

void QAConsole::Toggle() {
    SetOpen(!isOpen);
}

int QAConsole::ParseNumber(const std::string& text) {
    int value = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    // from_chars accepts a minus sign but no plus, so one leading plus is stepped over here. It
    // must also consume the whole text: "+7" gives 7, while "7a", " 7", an empty text or a number
    // too large for int gives 0, which Jump refuses.
    if (first != last && *first == '+') ++first;
    const auto [end, error] = std::from_chars(first, last, value);
    return error == std::errc{} && end == last ? value : 0;
}

std::optional<std::string> QAConsole::Busy() {
    if (!GameC::Instance() || !SLS::Data())
        return "the game controller or the saved record is missing";
    // A missing loader does not count as busy, so EndLevel can go ahead without one; Jump has by
    // then refused, its level count being 0.
    if (const LevelsController* loader = LevelsController::Instance();
        loader && loader->IsLoading())
        return "a level is still loading";
    return std::nullopt;
}

void QAConsole::Jump() {
    const std::string text = levelInputField ? levelInputField->text() : std::string();
    const int number = ParseNumber(text);
    const LevelsController* loader = LevelsController::Instance();
    const int levels = loader ? loader->LevelsCount() : 0;
    if (number < 1 || number > levels) {
        engine::log::Warning("QAConsole: '{}' is not a level scene; give a number from 1 to {}",
                             text, levels);
        return;
    }
    if (const auto why = Busy()) {
        engine::log::Warning("QAConsole: no jump to level scene {}: {}", number, *why);
        return;
    }
    SetOpen(false);
    engine::log::Info("QAConsole: jump to level scene {}", number);
    // Saved levels count from 0, so entering 3 stores 2. Busy has ruled out null for both pointers
    // used here.
    SLS::Data()->Game.Level.Value(number - 1);
    GameC::Instance()->RestartLevel();
}

void QAConsole::EndLevel(bool won) {
    if (const auto why = Busy()) {
        engine::log::Warning("QAConsole: the level is not ended: {}", *why);
        return;
    }
    SetOpen(false);
    GameC& game = *GameC::Instance();
    // A win needs a multiplier of at least 1: 0 becomes 1, while 5 stays 5. It is set before
    // LevelEnd runs.
    if (won) game.MultiplayerCurrentLevel = std::max(1, game.MultiplayerCurrentLevel);
    engine::log::Info("QAConsole: the level ends {}", won ? "won" : "lost");
    game.LevelEnd(won);
}

} // namespace game
