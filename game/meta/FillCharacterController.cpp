/*
 * Drives the win screen's bar that fills towards the next hero. Start restores the saved counters
 * and subscribes to the level events. Each won level adds one to the count, fades the panel in and
 * animates the bar; then either the menu controls return or, when the bar is full, the hero is
 * revealed and made available. A reveal sets isFilled, which tells the next level start to put the
 * panel back and show the following hero.
 */
#include "game/meta/FillCharacterController.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/time/time.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/core/CoroutineTemplate.hpp"
#include "game/core/GameC.hpp"
#include "game/meta/HeroDisplayName.hpp"
#include "game/run/CharacterSwitcher.hpp"
#include "game/save/SLS.hpp"
#include "game/save/SaveLoadData.hpp"
#include "game/save/StoreSkinData.hpp"
#include "game/ui/MenuUI.hpp"
#include "game/ui/TextCountUp.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace game {

void FillCharacterController::Start() {
    SetTexts("", "");
    if (engine::ui::Image* banner = GetNewCharacterImage.Get())
        banner->gameObject().SetActive(false);
    if (engine::GameObject* panel = FilleOBJ.Get())
        filledObjCanvasGroup = panel->GetComponent<engine::ui::CanvasGroup>();
    // Load comes before SetFillImage, which picks the picture by the restored hero index.
    Load();
    SetFillImage();
    if (GameC* game = GameC::Instance())
        subscriptions_.Add(game->OnLevelEnd, this, &FillCharacterController::OnLevelEnd)
            .Add(game->OnLevelStart, this, &FillCharacterController::OnLevelStart);
}

void FillCharacterController::SetTexts(const char* percent, const char* name) {
    if (engine::ui::Text* text = PercentText.Get()) text->SetText(percent);
    if (engine::ui::Text* text = NameOfCharacterText.Get()) text->SetText(name);
}

// True once the index has run past the list or the save says so. An empty list counts as all
// unlocked, because 0 >= 0. A false result also means the index is below the list's size, which
// SetFillImage relies on.
bool FillCharacterController::AllUnlocked() const {
    const SaveLoadData* data = SLS::Data();
    return currentCharacterToUnlock >= static_cast<int>(Characters.size()) ||
           (data && data->Game.IsAllCharactersUnlock.Value());
}

// At least 1 in every case, including an index outside the list, so Progress never divides by
// zero.
int FillCharacterController::LevelsToUnlock() const {
    if (currentCharacterToUnlock < 0 ||
        currentCharacterToUnlock >= static_cast<int>(Characters.size()))
        return 1;
    return std::max(1,
                    Characters[static_cast<std::size_t>(currentCharacterToUnlock)].LevelsToUnlock);
}

float FillCharacterController::Progress() const {
    if (AllUnlocked()) return 0.0f;
    return static_cast<float>(currentLevelToUnlock) / static_cast<float>(LevelsToUnlock());
}

void FillCharacterController::Load() {
    const SaveLoadData* data = SLS::Data();
    if (!data) return;
    // Negative saved values are raised to 0, since this one is used as an index. A value past the
    // end is kept and makes AllUnlocked true.
    currentCharacterToUnlock = std::max(0, data->Game.CurrentCharacterToUnlock.Value());
    currentLevelToUnlock = std::max(0, data->Game.CurrentLevelForCharacter.Value());
}

void FillCharacterController::Save() {
    SaveLoadData* data = SLS::Data();
    if (!data) return;
    data->Game.CurrentCharacterToUnlock.Value(currentCharacterToUnlock);
    data->Game.CurrentLevelForCharacter.Value(currentLevelToUnlock);
    SLS::Save();
}

void FillCharacterController::SaveCharacterLevel() {
    Save();
}

void FillCharacterController::SetFillImage() {
    engine::ui::Image* fill = FillImage.Get();
    engine::ui::Image* back = BackImage.Get();
    if (AllUnlocked()) {
        if (fill) fill->SetEnabled(false);
        if (back) back->SetEnabled(false);
        return;
    }
    const engine::Sprite& picture =
        Characters[static_cast<std::size_t>(currentCharacterToUnlock)].CharacterSprite;
    if (fill) fill->SetSprite(picture);
    if (back) back->SetSprite(picture);
}

void FillCharacterController::OnLevelStart(int /*level*/) {
    SetTexts("", "");
    // Without a reveal the panel has not moved and the hero is unchanged, so the partly filled bar
    // stays as it is.
    if (!isFilled) return;
    if (engine::ui::Image* banner = GetNewCharacterImage.Get())
        banner->gameObject().SetActive(false);
    if (engine::GameObject* panel = FilleOBJ.Get()) {
        // Undoes the move and scaling that ShowNewCharacter's tweens left on the panel.
        panel->transform().SetLocalPosition({0.0f, kPanelY, 0.0f});
        panel->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    }
    // The index was already advanced by the reveal, so this shows the next hero, or turns both
    // images off after the last one.
    SetFillImage();
    isFilled = false;
    // A full amount stands for no progress: OnLevelEnd lowers it as levels are won.
    if (engine::ui::Image* fill = FillImage.Get()) fill->SetFillAmount(1.0f);
}

void FillCharacterController::ShowArrowAndButtons() const {
    if (MenuUI* menu = MenuUI::Instance()) {
        menu->ShowArrow();
        menu->ShowButtons();
    }
}

void FillCharacterController::ShowButtons() const {
    if (MenuUI* menu = MenuUI::Instance()) menu->ShowButtons();
}

void FillCharacterController::OnLevelEnd(bool won) {
    if (!won) return;
    engine::ui::CanvasGroup* group = filledObjCanvasGroup.Get();
    // Starts the panel invisible, so the fade at the end of this method has something to bring in.
    if (group) group->SetAlpha(0.0f);
    if (AllUnlocked()) {
        if (SaveLoadData* data = SLS::Data()) {
            data->Game.IsAllCharactersUnlock.Value(true);
            SLS::Save();
        }
        if (engine::GameObject* panel = FilleOBJ.Get()) panel->SetActive(false);
        // With no bar to animate, the menu controls follow after a plain wait.
        CoroutineTemplate::WaitAndDoCoroutine(*this, kAllUnlockedWait,
                                              [this] { ShowArrowAndButtons(); });
        return;
    }
    currentLevelToUnlock += 1;
    // Runs once the panel has faded in, or at once when there is no canvas group. The level is
    // already counted by then, so Progress includes the win just made.
    const auto filled = [this] {
        if (engine::ui::Text* text = PercentText.Get()) text->SetText("");
        const float progress = Progress();
        // With 1 of 3 levels won, progress is 0.333 and the text counts from 0 to 33, cut off
        // rather than rounded. The count starts at 0 after every win.
        StartRoutine(AnimateTextRoutinePercent(
            PercentText, 0, static_cast<int>(std::trunc(progress * 100.0f)), kFillTime));
        engine::ui::Image* fill = FillImage.Get();
        // Decides what follows the animation. It also has to run when there is no fill image, or
        // the menu buttons would not come back.
        const auto done = [this] {
            if (currentLevelToUnlock < LevelsToUnlock())
                ShowArrowAndButtons();
            else
                ShowNewCharacter(
                    Characters[static_cast<std::size_t>(currentCharacterToUnlock)].CharacterType);
        };
        if (!fill) {
            done();
            return;
        }
        // The image shrinks as progress grows: at 1 of 3 it goes to about 0.667, and at 3 of 3 to
        // 0.
        engine::tween::Fill(*fill, 1.0f - progress, kFillTime, {.ease = engine::tween::Ease::Flash})
            .OnComplete(done);
    };
    if (!group) {
        filled();
        return;
    }
    engine::tween::Fade(*group, 1.0f, kPanelFade, {.ease = engine::tween::Ease::Linear})
        .OnComplete(filled);
}

// Waits, then starts the panel's move and scaling and updates the counters without waiting for
// those tweens. `type` is captured by value because the index has moved on by the time the name is
// shown.
void FillCharacterController::ShowNewCharacter(CharacterType type) {
    CoroutineTemplate::WaitAndDoCoroutine(*this, kRevealWait, [this, type] {
        if (engine::GameObject* panel = FilleOBJ.Get()) {
            const engine::tween::TweenOptions linear{.ease = engine::tween::Ease::Linear};
            engine::tween::LocalMoveY(panel->transform(), kRevealY, kRevealTime, linear);
            // Both tweens last kRevealTime, so the end of this one marks the end of the reveal.
            // Only then do the name and the buttons appear, and the arrow is not shown on this
            // path.
            engine::tween::Scale(panel->transform(), kRevealScale, kRevealTime, linear)
                .OnComplete([this, type] {
                    SetNameCharacter(type);
                    ShowButtons();
                });
        } else {
            SetNameCharacter(type);
            ShowButtons();
        }
        if (engine::ui::Text* text = PercentText.Get()) text->SetText("");
        if (GameC* game = GameC::Instance()) game->CanGetMoreMoney = false;
        if (engine::ui::Image* banner = GetNewCharacterImage.Get())
            banner->gameObject().SetActive(true);
        isFilled = true;
        // The count restarts for the next hero, whose index is set below.
        currentLevelToUnlock = 0;
        SetCharacterSkinAvailable(type);
        currentCharacterToUnlock += 1;
    });
}

void FillCharacterController::SetCharacterSkinAvailable(CharacterType type) {
    // An exception is logged and stops here, so the caller still advances to the next hero; the
    // save is skipped if the lookup throws.
    try {
        CharacterSwitcher::GetDataByCharacter(type).IsCharacterAvailable = true;
        SLS::Save();
    } catch (const std::exception& e) {
        engine::log::Error("FillCharacterController: {}", e.what());
    }
}

void FillCharacterController::SetNameCharacter(CharacterType type) {
    if (engine::ui::Text* text = NameOfCharacterText.Get())
        text->SetText(std::string(HeroDisplayName(type)));
}

engine::Routine
FillCharacterController::AnimateTextRoutinePercent(engine::Ref<engine::ui::Text> text,
                                                   int initValue, int maxValue, float duration) {
    // Only builds the routine; the caller has to hand it to StartRoutine, as OnLevelEnd does.
    return TextCountUp(time(), std::move(text), initValue, maxValue, duration, "%", {});
}

} // namespace game
