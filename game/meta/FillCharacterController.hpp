#pragma once
// The hero unlock bar on the win screen: each won level fills the next hero's picture by one
// step and counts its percentage up; a full bar reveals the hero with its name, makes it
// available in the store and keeps this level's multiplier from being paid. Its last step lets
// the win screen show its buttons (through the HUD). The two counters are saved when the win
// screen closes (SaveCharacterLevel); a revealed hero's availability at once.
//
// A saved unlock index below 0 counts as 0, and a hero needing fewer than one level as one.

#include "engine/core/ref.hpp"
#include "engine/events/subscriptions.hpp"
#include "engine/routines/routine.hpp"
#include "engine/scene/component.hpp"
#include "game/meta/FillCharacter.hpp"

#include <vector>

namespace engine {
class GameObject;
namespace ui {
class CanvasGroup;
class Image;
class Text;
} // namespace ui
} // namespace engine

namespace game {

class FillCharacterController : public engine::Component {
  public:
    static constexpr float kAllUnlockedWait = 0.85f;
    static constexpr float kPanelFade = 0.35f;
    static constexpr float kFillTime = 0.5f;
    static constexpr float kRevealWait = 0.75f;
    static constexpr float kRevealTime = 0.75f;
    static constexpr float kRevealY = 150.0f;
    static constexpr float kRevealScale = 1.75f;
    static constexpr float kPanelY = 519.0f;

    void Start() override;

    // Writes the two counters to the saved record and saves.
    void SaveCharacterLevel();

    // Progress of the current hero, 0..1 (0 when every hero is unlocked).
    float Progress() const;
    int currentCharacter() const { return currentCharacterToUnlock; }
    int currentLevel() const { return currentLevelToUnlock; }

    std::vector<FillCharacter> Characters;
    engine::Ref<engine::GameObject> FilleOBJ;
    engine::Ref<engine::ui::CanvasGroup> filledObjCanvasGroup;
    engine::Ref<engine::ui::Image> FillImage;
    engine::Ref<engine::ui::Image> BackImage;
    engine::Ref<engine::ui::Image> GetNewCharacterImage;
    engine::Ref<engine::ui::Text> PercentText;
    engine::Ref<engine::ui::Text> NameOfCharacterText;
    bool isFilled = false;

  private:
    void OnLevelStart(int level);
    void OnLevelEnd(bool won);
    void SetFillImage();
    void Load();
    void ShowNewCharacter(CharacterType type);
    void SetCharacterSkinAvailable(CharacterType type);
    void Save();
    void SetNameCharacter(CharacterType type);
    engine::Routine AnimateTextRoutinePercent(engine::Ref<engine::ui::Text> text, int initValue,
                                              int maxValue, float duration);

    bool AllUnlocked() const;
    int LevelsToUnlock() const;
    void ShowArrowAndButtons() const;
    void ShowButtons() const;
    void SetTexts(const char* percent, const char* name);

    int currentCharacterToUnlock = 0;
    int currentLevelToUnlock = 0;
    engine::Subscriptions subscriptions_;
};

} // namespace game
