#pragma once
// The pieces of the HUD as the interface assembler lays them out, each built by a file of its
// own; every object is named after the field that refers to it, so scripts and tools find it.
// Positions are canvas units of the 720 x 1280 portrait reference; taller screens add room in
// the middle (the top and bottom pieces are anchored to their edges), and the screens' content
// stays centred.

#include "game/core/CharacterType.hpp"

#include <vector>

namespace engine {
class AdService;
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
class HitFlash;
class LevelUI;
class LoseUI;
class ProgressBar;
class RewardWithoutAd;
class SettingsUI;
class WinUI;

// The bottom strip the advertising banner covers.
inline constexpr float kBannerHeight = 100.0f;

struct TopBar {
    LevelUI* levelUI = nullptr;
    engine::ui::Button* restartButton = nullptr;
    engine::GameObject* referenceObj = nullptr;
    engine::ui::Image* referenceImage = nullptr;
    engine::ui::Canvas* coinsCanvas = nullptr;
    engine::GameObject* coinUI = nullptr;
};
TopBar BuildTopBar(engine::GameObject& hud);

SettingsUI& BuildSettingsPanel(engine::GameObject& hud);

struct BattleBars {
    ProgressBar* fight = nullptr;
    ProgressBar* playerHealth = nullptr;
    ProgressBar* enemy = nullptr;
};
BattleBars BuildBattleBars(engine::GameObject& hud);

// The hold-to-move hint, playing whenever it is shown.
engine::GameObject& BuildHoldToMoveHint(engine::GameObject& hud);

struct WinScreen {
    WinUI* winUI = nullptr;
    engine::ui::Text* diamondsText = nullptr;
    engine::ui::CanvasGroup* x3CanvasGroup = nullptr;
    FillCharacterController* unlock = nullptr;
};
// `unlockHolder` carries the unlock bar's controller, which must hear every level end, while
// its panel lies on the win screen (inactive until shown).
WinScreen BuildWinScreen(engine::GameObject& hud, engine::GameObject& unlockHolder,
                         engine::AdService& ads, RewardWithoutAd& rewardWithoutAd);

LoseUI& BuildLoseScreen(engine::GameObject& hud);

// The testers' console, its button and the frames-per-second label.
void BuildTesterTools(engine::GameObject& hud);

// The red flash over the scene when a piece is knocked off (hidden until it flashes).
HitFlash& BuildHitFlash(engine::GameObject& hud);

// The full-screen loading cover, opaque and catching presses until the first level is in.
engine::ui::Image& BuildLoadingCover(engine::GameObject& hud);

// The six heroes earned after the first, in the store's order, with the won levels each needs.
struct UnlockStep {
    CharacterType hero;
    int levels;
};
std::vector<UnlockStep> UnlockSequence();

} // namespace game
