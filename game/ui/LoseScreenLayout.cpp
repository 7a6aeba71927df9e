// The lose screen: the title, a fallen heart and one big button that tries the level again.
#include "engine/scene/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/ui/HudLayout.hpp"
#include "game/ui/LoseUI.hpp"
#include "game/ui/UiKit.hpp"

namespace game {

using namespace ui_kit;

LoseUI& BuildLoseScreen(engine::GameObject& hud) {
    constexpr engine::Vec2 kCentre{0.5f, 0.5f};
    // The dimming picture's own object serves as the screen's root, so the group, the LoseUI
    // component, the content and the button all hang on one object.
    engine::ui::Image& dim =
        Picture(hud, "LoseUI", Fill(), engine::Sprite::Plain(), colors::kDim, true);
    engine::GameObject& panel = dim.gameObject();
    panel.AddComponent<engine::ui::CanvasGroup>().SetAlpha(0.0f);
    auto& lose = panel.AddComponent<LoseUI>();

    engine::GameObject& board =
        Element(panel, "Content", At(kCentre, {0.0f, 0.0f}, {720.0f, 1280.0f}));
    engine::ui::Image& ribbon = Picture(
        board, "Title", At(kCentre, {0.0f, 330.0f}, {520.0f, 84.0f}), Rounded(36), colors::kRed);
    Label(ribbon.gameObject(), "Text", Fill(), "LEVEL FAILED", sizes::kHeading);
    engine::ui::Image& heart =
        Picture(board, "Heart", At(kCentre, {0.0f, 110.0f}, {220.0f, 220.0f}),
                engine::Sprite::Icon("heart", 192), engine::Color::Rgb(150, 60, 75));
    // A child of the heart, so the offset counts from the heart: 6 units above its centre, which
    // is 116 above the board's.
    Picture(heart.gameObject(), "Crack", At(kCentre, {0.0f, 6.0f}, {130.0f, 130.0f}),
            engine::Sprite::Icon("cross", 128), engine::Color::Rgb(40, 20, 40, 200));
    Label(board, "Message", At(kCentre, {0.0f, -60.0f}, {640.0f, 60.0f}), "The enemy won this time",
          sizes::kBody);
    // Straight under the panel, so scripts reach it as LoseUI/button.
    const RaisedButton retry =
        Raised(panel, "button", At(kCentre, {0.0f, -260.0f}, {440.0f, 110.0f}), colors::kOrange,
               "TRY AGAIN", sizes::kHeading, "restart");
    // Gives LoseUI the button that Show makes pressable and Dismiss turns off again.
    lose.button = retry.button;
    // A press runs Hide, not Dismiss, because only Hide also restarts the level.
    retry.button->onClick.Add(&lose, &LoseUI::Hide);
    // Switched off only after everything is built and wired, so the caller receives a complete but
    // inactive screen; MenuUI calls Show on it when a level is lost.
    panel.SetActive(false);
    return lose;
}

} // namespace game
