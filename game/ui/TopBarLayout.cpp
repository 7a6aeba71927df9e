// The HUD's top edge: the level label in the middle, the coin counter and the restart button on
// the right, and left of the label the picture of the hero being assembled.
#include "engine/scene/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/ui/CoinsForm.hpp"
#include "game/ui/HeroPortrait.hpp"
#include "game/ui/HudLayout.hpp"
#include "game/ui/LevelUI.hpp"
#include "game/ui/UiKit.hpp"

namespace game {

using namespace ui_kit;

TopBar BuildTopBar(engine::GameObject& hud) {
    TopBar out;
    const engine::Vec2 top{0.5f, 1.0f};
    const engine::Vec2 topRight{1.0f, 1.0f};

    engine::ui::Image& levelPill = Picture(hud, "levelUI", At(top, {0.0f, -70.0f}, {250.0f, 76.0f}),
                                           Rounded(38), colors::kShade);
    out.levelUI = &levelPill.gameObject().AddComponent<LevelUI>();
    out.levelUI->levelText =
        &Label(levelPill.gameObject(), "levelText", Fill(), "Level 1", sizes::kHeading);

    // The coin counter is a canvas of its own: behind the screens while a level runs, in
    // front of them once it has ended, so the balance is seen to grow.
    engine::GameObject& coinsCanvas = Element(hud, "CoinsCanvas", Fill());
    out.coinsCanvas = &coinsCanvas.AddComponent<engine::ui::Canvas>();
    out.coinsCanvas->SetOverrideSorting(true);
    out.coinsCanvas->SetSortingOrder(-1);
    engine::ui::Image& coins =
        Picture(coinsCanvas, "CoinsForm", At(topRight, {-112.0f, -70.0f}, {196.0f, 68.0f}),
                Rounded(34), colors::kShade);
    coins.gameObject().SetTag(CoinsForm::kTag);
    out.coinUI = &coins.gameObject();
    Picture(coins.gameObject(), "Coin", At({0.0f, 0.5f}, {34.0f, 0.0f}, {56.0f, 56.0f}),
            CoinPicture(), engine::Color::White());
    auto& form = coins.gameObject().AddComponent<CoinsForm>();
    engine::ui::Text& count = Label(coins.gameObject(), "coinsCount",
                                    Fill({66.0f, 0.0f, 14.0f, 0.0f}), "0", sizes::kBody);
    count.SetAlignment(engine::ui::HorizontalAlign::Center, engine::ui::VerticalAlign::Middle);
    form.coinsCount = &count;

    const RaisedButton restart =
        RoundIcon(hud, "restartButton", At(topRight, {-62.0f, -168.0f}, {88.0f, 88.0f}),
                  colors::kOrange, "restart");
    out.restartButton = restart.button;
    out.restartButton->onClick.Add(out.levelUI, &LevelUI::Restart);

    // Shown once a gate has chosen the hero, until the fight: in the top row between the gear
    // and the level label, so it never hides the track ahead of the hero.
    engine::GameObject& reference =
        Element(hud, "ReferenceObj", At({0.0f, 1.0f}, {172.0f, -72.0f}, {104.0f, 104.0f}));
    out.referenceObj = &reference;
    out.referenceImage = &Picture(reference, "RefenceImage", Fill(),
                                  HeroPortrait(CharacterType::Korvath), engine::Color::White());
    reference.SetActive(false);
    return out;
}

} // namespace game
