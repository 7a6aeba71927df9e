#include "game/ui/InterfaceAssembler.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/meta/FillCharacterController.hpp"
#include "game/ui/HeroPortrait.hpp"
#include "game/ui/HudLayout.hpp"
#include "game/ui/LevelUI.hpp"
#include "game/ui/LoseUI.hpp"
#include "game/ui/MenuUI.hpp"
#include "game/ui/ProgressBar.hpp"
#include "game/ui/SettingsUI.hpp"
#include "game/ui/TutorialController.hpp"
#include "game/ui/UiKit.hpp"
#include "game/ui/WinUI.hpp"

namespace game {

using namespace ui_kit;

HudObjects AssembleHud(engine::GameObject& canvas, const HudServices& services) {
    HudObjects out;
    engine::GameObject& hud = Element(canvas, "MenuUI", Fill());
    auto& menu = hud.AddComponent<MenuUI>();
    out.menu = &menu;
    menu.References = HeroReferences();

    // Back to front: what is drawn later lies on top and takes the press first.
    engine::GameObject& hint = BuildHoldToMoveHint(hud);
    menu.holdToMoveTutorial = &hint;
    // Over the scene, under the HUD's own pieces, so the flash never hides a control.
    BuildHitFlash(hud);

    out.upgradesObj = &Element(hud, "UpgradesOBJ",
                               {{0.0f, 0.0f},
                                {1.0f, 0.0f},
                                {0.5f, 0.0f},
                                {0.0f, kBannerHeight + 10.0f},
                                {-40.0f, 250.0f}});
    out.storeButton = &Element(
        hud, "StoreButton", At({1.0f, 0.0f}, {-92.0f, kBannerHeight + 350.0f}, {140.0f, 140.0f}));
    menu.UpgradesOBJ = out.upgradesObj;
    menu.StoreButton = out.storeButton;

    const BattleBars bars = BuildBattleBars(hud);
    menu.fightProgressBar = bars.fight;
    menu.playerHealthBar = bars.playerHealth;
    menu.enemyProgressBar = bars.enemy;

    const TopBar top = BuildTopBar(hud);
    menu.levelUI = top.levelUI;
    menu.restartButton = top.restartButton;
    menu.ReferenceObj = top.referenceObj;
    menu.RefenceImage = top.referenceImage;
    menu.CoinsCanvas = top.coinsCanvas;
    out.coinUI = top.coinUI;

    menu.settingsUI = &BuildSettingsPanel(hud);

    // The unlock bar's controller hears every level end, so it lives outside the win screen,
    // which is inactive until shown.
    engine::GameObject& unlockHolder = hud.AddChild("FillCharacterController");
    const WinScreen win = BuildWinScreen(hud, unlockHolder, services.ads, services.rewardWithoutAd);
    menu.winUI = win.winUI;
    menu.DiamondsText = win.diamondsText;
    menu.X3CanvasGroup = win.x3CanvasGroup;
    menu.FillCharacterController = win.unlock;
    menu.loseUI = &BuildLoseScreen(hud);

    hud.AddChild("TutorialController").AddComponent<TutorialController>();
    BuildTesterTools(hud);
    menu.blackImage = &BuildLoadingCover(hud);
    return out;
}

void AssembleLevelInterface(engine::GameObject& /*level*/, const level::InterfaceSettings& /*ui*/) {
}

} // namespace game
