// The HUD's battle bars, the hold-to-move hint, the knock-off flash and the loading cover.
#include "game/ui/HudLayout.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/ui/HitFlash.hpp"
#include "game/ui/ProgressBar.hpp"
#include "game/ui/Tutorial_HoldToMove.hpp"
#include "game/ui/UiKit.hpp"

#include <string_view>

namespace game {

using namespace ui_kit;

namespace {

// A bar: a dark rounded track, the fill (a gradient, filled from the left) and a badge with an
// icon on its left end. Its fill starts full.
ProgressBar& Bar(engine::GameObject& hud, const char* name, const Place& place, engine::Color color,
                 const char* icon, const char* caption) {
    engine::ui::Image& track = Picture(hud, name, place, Rounded(20), colors::kShade);
    auto& bar = track.gameObject().AddComponent<ProgressBar>();
    const engine::Color light = engine::LerpUnclamped(color, engine::Color::White(), 0.35f);
    engine::ui::Image& fill =
        Picture(track.gameObject(), "bar", Fill({8.0f, 8.0f, 8.0f, 8.0f}),
                engine::Sprite::Gradient(color, light, engine::GradientDirection::Vertical),
                engine::Color::White());
    fill.SetType(engine::ui::ImageType::Filled);
    fill.SetFillMethod(engine::ui::FillMethod::Horizontal);
    fill.SetFillOrigin(engine::ui::FillOrigin::Left);
    bar.bar = &fill;
    const float badge = place.size.y + 28.0f;
    engine::ui::Image& circle =
        Picture(track.gameObject(), "Badge", At({0.0f, 0.5f}, {0.0f, 0.0f}, {badge, badge}),
                engine::Sprite::Circle(128), colors::kCard);
    Picture(circle.gameObject(), "Icon",
            Fill({badge * 0.2f, badge * 0.2f, badge * 0.2f, badge * 0.2f}),
            engine::Sprite::Icon(icon, 96), color);
    // The caption on a shade of its own above the bar, readable over any sky or track.
    const float width = 34.0f + 16.0f * static_cast<float>(std::string_view(caption).size());
    engine::ui::Image& pill =
        Picture(track.gameObject(), "Caption",
                {{0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 0.0f}, {0.0f, 8.0f}, {width, 40.0f}},
                Rounded(20), colors::kShade);
    Label(pill.gameObject(), "Text", Fill(), caption, sizes::kSmall);
    return bar;
}

} // namespace

BattleBars BuildBattleBars(engine::GameObject& hud) {
    BattleBars out;
    const engine::Vec2 top{0.5f, 1.0f};
    const engine::Vec2 bottom{0.5f, 0.0f};
    out.enemy = &Bar(hud, "enemyProgressBar", At(top, {20.0f, -200.0f}, {420.0f, 40.0f}),
                     colors::kRed, "heart", "ENEMY");
    out.fight =
        &Bar(hud, "fightProgressBar", At(bottom, {20.0f, kBannerHeight + 190.0f}, {480.0f, 52.0f}),
             colors::kGold, "star", "TAP TO PUNCH!");
    out.playerHealth =
        &Bar(hud, "playerHealthBar", At(bottom, {20.0f, kBannerHeight + 80.0f}, {420.0f, 40.0f}),
             colors::kGreen, "heart", "YOU");
    return out;
}

engine::GameObject& BuildHoldToMoveHint(engine::GameObject& hud) {
    engine::GameObject& hint = Element(hud, "holdToMoveTutorial", Fill());
    auto& tutorial = hint.AddComponent<Vantor::UI::Tutorial_HoldToMove>();
    tutorial.playWhenShown = true;
    tutorial.moveTime = 1.1f;
    tutorial.pressTime = 0.25f;
    tutorial.interval = 0.3f;

    // The way the finger goes, with a dot at each end.
    const engine::Vec2 at{0.5f, 0.355f};
    const engine::Color track = engine::Color::White().WithAlpha(0.55f);
    Picture(hint, "Track", At(at, {0.0f, -46.0f}, {340.0f, 12.0f}), Rounded(6), track);
    for (const float x : {-170.0f, 170.0f})
        Picture(hint, "End", At(at, {x, -46.0f}, {30.0f, 30.0f}), engine::Sprite::Circle(64),
                track);
    // The hand's rectangle is the sweep: moving its pivot from one side to the other carries
    // the icon across it.
    engine::GameObject& hand = Element(hint, "hand", At(at, {0.0f, 0.0f}, {340.0f, 130.0f}));
    tutorial.hand = &engine::ui::RectOf(hand);
    Picture(hand, "Icon", At({0.5f, 0.5f}, {14.0f, -18.0f}, {120.0f, 120.0f}),
            engine::Sprite::Icon("hand", 128), engine::Color::White());
    engine::ui::Image& pill =
        Picture(hint, "Caption", At({0.5f, 0.455f}, {0.0f, 0.0f}, {420.0f, 80.0f}), Rounded(40),
                colors::kShade);
    Label(pill.gameObject(), "Text", Fill(), "HOLD TO MOVE", sizes::kHeading);
    return hint;
}

HitFlash& BuildHitFlash(engine::GameObject& hud) {
    constexpr engine::Color kFlashRed = engine::Color::Rgb(255, 25, 35);
    engine::GameObject& holder = Element(hud, "HitFlash", Fill());
    auto& flash = holder.AddComponent<HitFlash>();
    // Clear in the middle, deepest red at the edges, so the hero stays in sight.
    const engine::Sprite vignette =
        engine::Sprite::Gradient(engine::Color::Rgb(255, 255, 255, 0), engine::Color::White(),
                                 engine::GradientDirection::Radial, 128);
    engine::ui::Image& overlay = Picture(holder, "HitFlashImage", Fill(), vignette, kFlashRed);
    overlay.gameObject().SetActive(false);
    flash.overlay = &overlay;
    return flash;
}

engine::ui::Image& BuildLoadingCover(engine::GameObject& hud) {
    return Picture(hud, "blackImage", Fill(), engine::Sprite::Plain(), engine::Color::Black(),
                   true);
}

std::vector<UnlockStep> UnlockSequence() {
    // Duskren, Gromak, Balgrim, Tessaro, Mirelle, Nyssra: the store's order, Korvath being free.
    return {{CharacterType::Duskren, 2}, {CharacterType::Gromak, 2},  {CharacterType::Balgrim, 3},
            {CharacterType::Tessaro, 3}, {CharacterType::Mirelle, 4}, {CharacterType::Nyssra, 4}};
}

} // namespace game
