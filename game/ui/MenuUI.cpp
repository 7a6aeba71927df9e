/*
 * Shows and hides the HUD's pieces as the game moves between phases. Start sets the opening state
 * and subscribes to the game controller's phase events; Init, run on OnInitComplite, adds the
 * level end and the loader's two events. A load's start and end drive the cover through two
 * timers. A won level goes from OnLevelEnd through DiamondsVisual to the animated count, whose end
 * passes the amount to the game controller and then tells the win screen. Calls from the battle
 * and the gates forward values to the bars or the hero picture.
 */
#include "game/ui/MenuUI.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/time/time.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/core/CoroutineTemplate.hpp"
#include "game/core/GameC.hpp"
#include "game/core/LevelsController.hpp"
#include "game/meta/FillCharacterController.hpp"
#include "game/run/CharacterSwitcher.hpp"
#include "game/save/SLS.hpp"
#include "game/save/SaveLoadData.hpp"
#include "game/ui/LevelUI.hpp"
#include "game/ui/LoseUI.hpp"
#include "game/ui/ProgressBar.hpp"
#include "game/ui/SettingsUI.hpp"
#include "game/ui/TextCountUp.hpp"
#include "game/ui/WinUI.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace game {

namespace {

// An empty reference is skipped, so callers need no checks of their own. A GameObject is switched
// directly; for a component its whole object is switched, children included.
template <class T> void SetShown(const engine::Ref<T>& ref, bool shown) {
    if (T* t = ref.Get()) {
        if constexpr (std::is_same_v<T, engine::GameObject>)
            t->SetActive(shown);
        else
            t->gameObject().SetActive(shown);
    }
}

} // namespace

void MenuUI::Awake() {
    instance_.Claim(*this);
}

void MenuUI::Start() {
    // The opening state is set before the controller is looked up, so the HUD starts out the same
    // even when there is no controller to subscribe to.
    SetShown(UpgradesOBJ, false);
    SetShown(holdToMoveTutorial, true);
    SetBarsShown(false);
    if (engine::ui::CanvasGroup* group = X3CanvasGroup.Get()) group->SetAlpha(0.0f);
    GameC* game = GameC::Instance();
    if (!game) return;
    game->OnGameStart.Add(this, &MenuUI::OnGameStart);
    initSubscription_.Add(game->OnInitComplite, this, &MenuUI::Init);
    game->OnLevelStart.Add(this, &MenuUI::OnLevelStart);
    game->OnFinish.Add(this, &MenuUI::OnFinish);
    game->OnRestart.Add(this, &MenuUI::OnRestart);
    game->OnFinalPunch.Add(this, &MenuUI::OnFinalPunch);
    game->OnLoadStore.Add(this, &MenuUI::OnLoadStore);
}

void MenuUI::OnDestroy() {
    initSubscription_.Clear();
    initSubscriptions_.Clear();
}

void MenuUI::Init() {
    if (GameC* game = GameC::Instance())
        initSubscriptions_.Add(game->OnLevelEnd, this, &MenuUI::OnLevelEnd);
    // The controller and the loader are looked up separately, so if one is absent the other's
    // events are still subscribed.
    if (LevelsController* loader = LevelsController::Instance())
        initSubscriptions_.Add(loader->OnLevelLoadingStart, this, &MenuUI::OnLevelLoadingStart)
            .Add(loader->OnLevelLoaded, this, &MenuUI::OnLevelLoaded);
}

bool MenuUI::FirstLevel() {
    const SaveLoadData* data = SLS::Data();
    // With no save data the level counts as the first, which keeps the store button and the
    // upgrades hidden.
    return !data || data->Game.Level.Value() == 0;
}

void MenuUI::SetBarsShown(bool shown) {
    SetShown(fightProgressBar, shown);
    SetShown(enemyProgressBar, shown);
    SetShown(playerHealthBar, shown);
}

void MenuUI::SetRestartInteractable(bool on) {
    if (engine::ui::Button* button = restartButton.Get()) button->SetInteractable(on);
}

// --- the loading cover

void MenuUI::OnLevelLoadingStart() {
    // A load that starts while the cover is still going away after the previous one keeps it.
    coverWait_.Stop();
    // Left running, the previous load's timer would stop the cover from catching presses in the
    // middle of this load.
    coverRelease_.Stop();
    SetRestartInteractable(false);
    if (engine::ui::Image* cover = blackImage.Get()) {
        cover->StopAllRoutines(); // its own fade
        // Set after the fade is stopped; a fade still running would pull the alpha down again.
        cover->SetAlpha(1.0f);
        cover->SetRaycastTarget(true);
    }
}

void MenuUI::OnLevelLoaded() {
    SetShown(ReferenceObj, false);
    coverWait_.Stop();
    coverRelease_.Stop();
    // Both timers start together at the load's end. At 0.2 s this one starts the 0.2 s fade and
    // enables the restart button; at 0.4 s, when the fade is due to end, the other lets presses
    // through. Until then the cover, built last and so on top, still takes them.
    coverWait_ = CoroutineTemplate::WaitAndDoCoroutine(*this, kCoverWait, [this] {
        SetRestartInteractable(true);
        if (engine::ui::Image* cover = blackImage.Get())
            CoroutineTemplate::ChangeAlpha(*cover, kCoverFade, *cover, 0.0f);
        SetShown(holdToMoveTutorial, true);
        if (!FirstLevel()) SetShown(UpgradesOBJ, true);
    });
    coverRelease_ = CoroutineTemplate::WaitAndDoCoroutine(*this, kCoverBlocks, [this] {
        if (engine::ui::Image* cover = blackImage.Get()) cover->SetRaycastTarget(false);
    });
}

// --- the level's phases

void MenuUI::OnLevelStart(int /*level*/) {
    // Puts the coins behind for play; OnLevelEnd raises them to 1 for the end screens.
    if (engine::ui::Canvas* coins = CoinsCanvas.Get()) coins->SetSortingOrder(-1);
    if (engine::ui::CanvasGroup* group = X3CanvasGroup.Get()) group->SetAlpha(0.0f);
    SetShown(levelUI, true);
    SetShown(StoreButton, !FirstLevel());
    SetShown(settingsUI, true);
    SetShown(restartButton, true);
    // A battle that ended without its final punch leaves no bar standing on the next level, and
    // a level started while an end screen was open (the testers' jump) does not start under it.
    SetBarsShown(false);
    // Dismiss rather than Hide, since hiding the lose screen would restart the level that is just
    // starting.
    if (WinUI* win = winUI.Get()) win->Dismiss();
    if (LoseUI* lose = loseUI.Get()) lose->Dismiss();
}

void MenuUI::OnGameStart() {
    SetShown(UpgradesOBJ, false);
    SetShown(StoreButton, false);
    SetShown(holdToMoveTutorial, false);
}

void MenuUI::OnFinish() {
    // Stays off through the battle and the end screens; the next load turns it on again 0.2 s
    // after it completes.
    SetRestartInteractable(false);
    SetBarsShown(true);
    SetShown(ReferenceObj, false);
}

void MenuUI::OnFinalPunch() {
    SetBarsShown(false);
}

void MenuUI::OnRestart() {
    SetBarsShown(false);
    SetShown(ReferenceObj, false);
}

// OnLevelStart brings back the label, settings, restart and, past the first level, the store
// button. The hint and the upgrades return only with OnLevelLoaded.
void MenuUI::OnLoadStore() {
    SetShown(levelUI, false);
    SetShown(UpgradesOBJ, false);
    SetShown(holdToMoveTutorial, false);
    SetShown(StoreButton, false);
    SetShown(settingsUI, false);
    SetShown(restartButton, false);
}

void MenuUI::OnLevelEnd(bool playerWon) {
    if (engine::ui::Canvas* coins = CoinsCanvas.Get()) coins->SetSortingOrder(1);
    SetShown(levelUI, false);
    // Only the fight bar goes here; the two health bars are left to the final punch, a restart or
    // the next level start.
    SetShown(fightProgressBar, false);
    if (!playerWon) {
        if (LoseUI* lose = loseUI.Get()) lose->Show();
        return;
    }
    const GameC* game = GameC::Instance();
    // Without a controller both factors are 0, so the count ends at 0 and ShowArrow offers
    // nothing.
    StartRoutine(DiamondsVisual(game ? game->DiamondsCurrentLevel : 0,
                                game ? game->MultiplayerCurrentLevel : 0));
    if (WinUI* win = winUI.Get()) win->Show();
}

// --- calls of the other parts

const engine::Sprite* MenuUI::PictureOf(const std::vector<Reference>& references,
                                        CharacterType type, int skinUsedByNow) {
    const auto it = std::find_if(references.begin(), references.end(),
                                 [type](const Reference& r) { return r.CharacterType == type; });
    if (it == references.end()) return nullptr;
    switch (skinUsedByNow) {
    case 0:
        return &it->FreeSprite;
    case 1:
        return &it->DiamondSprite;
    case 2:
        return &it->ADSprite;
    default:
        return nullptr;
    }
}

void MenuUI::SetRefference(CharacterType characterType) {
    // No skin has the number -1, so if the lookup throws, PictureOf returns null and the image
    // keeps its earlier picture. The reference object is shown either way.
    int skin = -1;
    try {
        skin = CharacterSwitcher::GetDataByCharacter(characterType).SkinUsedByNow;
    } catch (const std::exception& e) {
        engine::log::Error("MenuUI.SetRefference: {}", e.what());
    }
    if (const engine::Sprite* picture = PictureOf(References, characterType, skin))
        if (engine::ui::Image* image = RefenceImage.Get()) image->SetSprite(*picture);
    SetShown(ReferenceObj, true);
}

void MenuUI::DisactiveReference() {
    SetShown(ReferenceObj, false);
}

void MenuUI::UpdateFightProgressBar(float progress) {
    if (ProgressBar* bar = fightProgressBar.Get()) bar->SetProgress(progress);
}

void MenuUI::UpdayePLayerHealth(int health, int maxHealth) {
    if (ProgressBar* bar = playerHealthBar.Get()) bar->SetProgress(health, maxHealth);
}

void MenuUI::UpdateEnemyBar(int health, int maxHealth) {
    if (ProgressBar* bar = enemyProgressBar.Get()) bar->SetProgress(health, maxHealth);
}

void MenuUI::DisactiveRestart() {
    SetRestartInteractable(false);
}

void MenuUI::ShowArrow() {
    // A level that earned nothing offers no video, so its arrow would multiply nothing.
    if (earnings_ <= 0) return;
    if (engine::ui::CanvasGroup* group = X3CanvasGroup.Get())
        engine::tween::Fade(*group, 1.0f, kArrowFade);
}

void MenuUI::ShowButtons() {
    if (WinUI* win = winUI.Get()) win->ShowButton();
}

void MenuUI::OnWinButtonPressed() {
    if (game::FillCharacterController* unlock = FillCharacterController.Get())
        unlock->SaveCharacterLevel();
}

// --- the count-up

engine::Routine MenuUI::DiamondsVisual(int count, int multiplayer) {
    // Multiplied in 64 bits, then clamped to the int range. 50 diamonds times 3 gives 150, while
    // 2,000,000,000 times 2 gives 4,000,000,000 and is cut to 2,147,483,647 instead of wrapping to
    // a negative amount.
    const std::int64_t product = std::int64_t{count} * multiplayer;
    const int endCount = static_cast<int>(std::clamp<std::int64_t>(
        product, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    // Stored before the wait and the one-second count, so a ShowArrow that comes during the count
    // tests this win's amount and not the last one's.
    earnings_ = endCount;
    co_await engine::WaitNextFrame{};
    StartRoutine(AnimateTextRoutine(DiamondsText, 0, endCount, kCountUpTime, [this, endCount] {
        // The controller gets the amount before the win screen hears that counting is over, so
        // anything the screen does in response finds the value already in place. It is the clamped
        // total, not the number last drawn.
        if (GameC* game = GameC::Instance()) game->EndValueDiamandsPerLevel = endCount;
        if (WinUI* win = winUI.Get()) win->RewardCounted();
    }));
}

engine::Routine MenuUI::AnimateTextRoutine(engine::Ref<engine::ui::Text> text, int initValue,
                                           int maxValue, float duration,
                                           std::function<void()> CallBack) {
    // Not a coroutine itself: it returns the routine TextCountUp makes, and DiamondsVisual starts
    // it. The empty string adds no text of its own.
    return TextCountUp(time(), std::move(text), initValue, maxValue, duration, "",
                       std::move(CallBack));
}

} // namespace game
