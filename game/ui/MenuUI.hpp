#pragma once
// The HUD: the one screen-space overlay framing every level. It shows and hides its pieces with
// the level's phases (between levels, running, fighting, won, lost, in the store), covers the
// screen while a level loads, shows the picture of the hero being assembled in the skin it
// wears, forwards the battle's numbers to its three bars and, on a win, counts the earnings up
// and hands the amount to the game controller. It owns no rules: everything it does answers an
// event of the game controller or the level loader, or a call of the battle, gate, finish and
// hero-unlock components.
//
// The loading cover: opaque and catching every press from a load's start until 0.4 s after the
// level is in (0.2 s, then a 0.2 s fade); a new load while it fades puts it back at once.

#include "engine/core/ref.hpp"
#include "engine/events/subscriptions.hpp"
#include "engine/routines/routine.hpp"
#include "engine/scene/component.hpp"
#include "game/core/CharacterType.hpp"
#include "game/core/CoroutineItem.hpp"
#include "game/core/InstanceSlot.hpp"
#include "game/ui/Reference.hpp"

#include <functional>
#include <vector>

namespace engine {
class GameObject;
namespace ui {
class Button;
class Canvas;
class CanvasGroup;
class Image;
class Text;
} // namespace ui
} // namespace engine

namespace game {

class FillCharacterController;
class LevelUI;
class LoseUI;
class ProgressBar;
class SettingsUI;
class WinUI;

class MenuUI : public engine::Component {
  public:
    static constexpr float kCoverWait = 0.2f; // after a load, before the cover fades
    static constexpr float kCoverFade = 0.2f;
    static constexpr float kCoverBlocks = 0.4f; // after a load, the cover lets presses through
    static constexpr float kArrowFade = 0.25f;
    static constexpr float kCountUpTime = 1.0f;

    // The first MenuUI created; a second one leaves it in place.
    static MenuUI* Instance() { return instance_.Get(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // A hero gate switched the hero: its picture in the skin it wears.
    void SetRefference(CharacterType characterType);
    void DisactiveReference();
    void UpdateFightProgressBar(float progress);
    void UpdayePLayerHealth(int health, int maxHealth);
    void UpdateEnemyBar(int health, int maxHealth);
    // The finish cinematic started: the restart control stops working.
    void DisactiveRestart();
    // From the hero unlock bar, once it has been animated; not on a win that earned nothing.
    void ShowArrow();
    void ShowButtons();
    // The win screen closed: the hero unlock progress is saved.
    void OnWinButtonPressed();
    // Subscribes the level end and the level loader's events.
    void Init();
    void OnLevelEnd(bool playerWon);

    // The picture of a hero in the skin numbered as the save numbers it (0 free, 1 diamond,
    // 2 video), from the first entry for the hero; nothing for another number or no entry.
    static const engine::Sprite* PictureOf(const std::vector<Reference>& references,
                                           CharacterType type, int skinUsedByNow);

    engine::Ref<game::SettingsUI> settingsUI;
    engine::Ref<game::WinUI> winUI;
    engine::Ref<game::LoseUI> loseUI;
    engine::Ref<game::LevelUI> levelUI;
    engine::Ref<engine::ui::Image> blackImage;
    engine::Ref<engine::ui::Button> restartButton;
    engine::Ref<ProgressBar> fightProgressBar;
    engine::Ref<ProgressBar> playerHealthBar;
    engine::Ref<engine::ui::Text> DiamondsText;
    engine::Ref<engine::GameObject> holdToMoveTutorial;
    engine::Ref<ProgressBar> enemyProgressBar;
    std::vector<Reference> References;
    engine::Ref<engine::ui::Image> RefenceImage;
    engine::Ref<engine::GameObject> ReferenceObj;
    engine::Ref<engine::GameObject> StoreButton;
    engine::Ref<engine::GameObject> UpgradesOBJ;
    engine::Ref<engine::ui::Canvas> CoinsCanvas;
    engine::Ref<engine::ui::CanvasGroup> X3CanvasGroup;
    engine::Ref<game::FillCharacterController> FillCharacterController;

  private:
    void OnLevelStart(int level);
    void OnGameStart();
    void OnFinish();
    void OnFinalPunch();
    void OnRestart();
    void OnLoadStore();
    void OnLevelLoadingStart();
    void OnLevelLoaded();

    engine::Routine DiamondsVisual(int count, int multiplayer);
    engine::Routine AnimateTextRoutine(engine::Ref<engine::ui::Text> text, int initValue,
                                       int maxValue, float duration,
                                       std::function<void()> CallBack);

    void SetBarsShown(bool shown);
    void SetRestartInteractable(bool on);
    static bool FirstLevel();

    static inline InstanceSlot<MenuUI, InstancePolicy::KeepFirst> instance_;

    engine::Subscriptions initSubscription_;  // Init on OnInitComplite
    engine::Subscriptions initSubscriptions_; // made by Init
    int earnings_ = 0;                        // what the count-up of the last win counts to
    CoroutineItem coverWait_;
    CoroutineItem coverRelease_;
};

} // namespace game
