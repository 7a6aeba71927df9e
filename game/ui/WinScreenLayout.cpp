// The win screen. Its content is laid out on a 1080 x 1920 board shown at two thirds (the
// 720 x 1280 reference), centred on any screen: the title, the earnings with a coin, the
// multiplier gauge with its swinging arrow, the reward and close buttons, and at the top the
// hero unlock card, which a reveal brings down to the middle at 1.75 times its size. Confetti
// bursts from both lower corners when the screen shows.
#include "engine/scene/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/battle/FingerMover.hpp"
#include "game/meta/FillCharacterController.hpp"
#include "game/services/RewardWithoutAd.hpp"
#include "game/ui/ConfettiEffect.hpp"
#include "game/ui/HeroPortrait.hpp"
#include "game/ui/HudLayout.hpp"
#include "game/ui/UiKit.hpp"
#include "game/ui/WinUI.hpp"

#include <array>
#include <cmath>
#include <fmt/format.h>
#include <numbers>

namespace game {

using namespace ui_kit;
using engine::Color;
using engine::Vec2;

namespace {

constexpr Vec2 kBoard{1080.0f, 1920.0f};
constexpr float kBoardScale = 720.0f / 1080.0f;
constexpr Vec2 kCentre{0.5f, 0.5f};

// The content board of a full-screen panel, centred.
engine::GameObject& Board(engine::GameObject& panel) {
    engine::GameObject& board = Element(panel, "Content", At(kCentre, {0.0f, 0.0f}, kBoard));
    board.transform().SetLocalScale({kBoardScale, kBoardScale, 1.0f});
    return board;
}

// The needle, drawn pointing down: turned by 180 degrees it points up at the gauge's middle.
engine::Sprite Needle() {
    using engine::SpriteLayer;
    const Color outline = Color::Rgb(40, 30, 70);
    return engine::Sprite::Layered(
        {SpriteLayer::Box({0.455f, 0.16f, 0.545f, 1.0f}, outline, 0.04f),
         SpriteLayer::Icon("play", {0.34f, -0.02f, 0.66f, 0.3f}, outline, -90.0f),
         SpriteLayer::Box({0.475f, 0.18f, 0.525f, 0.98f}, Color::White(), 0.025f),
         SpriteLayer::Icon("play", {0.37f, 0.02f, 0.63f, 0.26f}, Color::White(), -90.0f)},
        256);
}

// The multiplier gauge: five bands over the arrow's swing (100 to 260 degrees of the arrow,
// which points down at 0), labelled with what each pays, and the arrow on its hub.
engine::ui::CanvasGroup& Gauge(engine::GameObject& board, FingerMover*& mover) {
    engine::GameObject& gauge =
        Element(board, "X3CanvasGroup", At(kCentre, {0.0f, -100.0f}, {600.0f, 600.0f}));
    auto& group = gauge.AddComponent<engine::ui::CanvasGroup>();
    group.SetBlocksRaycasts(false);
    constexpr float kOuter = 560.0f; // the bands' square
    constexpr float kBand = 32.0f;   // degrees of each band
    const std::array<int, 5> pays{2, 3, 5, 3, 2};
    const std::array<Color, 5> tints{Color::Rgb(80, 160, 255), Color::Rgb(90, 210, 110),
                                     Color::Rgb(255, 190, 40), Color::Rgb(90, 210, 110),
                                     Color::Rgb(80, 160, 255)};
    // A dark rim under the bands, a little wider than the swing.
    engine::ui::Image& rim =
        Picture(gauge, "Rim", At(kCentre, {0.0f, 0.0f}, {kOuter + 24.0f, kOuter + 24.0f}),
                engine::Sprite::Ring(62, 256), Color::Rgb(40, 30, 70, 220));
    rim.SetType(engine::ui::ImageType::Filled);
    rim.SetFillMethod(engine::ui::FillMethod::Radial360);
    rim.SetFillOrigin(engine::ui::RadialOrigin::Right);
    rim.SetFillClockwise(false);
    rim.SetFillAmount(172.0f / 360.0f);
    rim.transform().SetLocalEulerAngles({0.0f, 0.0f, 4.0f});
    for (std::size_t i = 0; i < pays.size(); ++i) {
        // A band is a sector of a ring, filled anticlockwise from its own start angle.
        const float start = 10.0f + kBand * static_cast<float>(i);
        engine::ui::Image& band =
            Picture(gauge, "Band", At(kCentre, {0.0f, 0.0f}, {kOuter, kOuter}),
                    engine::Sprite::Ring(46, 256), tints[i]);
        band.SetType(engine::ui::ImageType::Filled);
        band.SetFillMethod(engine::ui::FillMethod::Radial360);
        band.SetFillOrigin(engine::ui::RadialOrigin::Right);
        band.SetFillClockwise(false);
        band.SetFillAmount((kBand - 1.5f) / 360.0f);
        band.transform().SetLocalEulerAngles({0.0f, 0.0f, start + 0.75f});
        const float mid = (start + kBand / 2.0f) * std::numbers::pi_v<float> / 180.0f;
        const float r = kOuter / 2.0f - 46.0f;
        Label(gauge, "Pays", At(kCentre, {std::cos(mid) * r, std::sin(mid) * r}, {110.0f, 60.0f}),
              fmt::format("x{}", pays[i]), sizes::kHeading, colors::kDarkText);
    }
    // The tip reaches the bands' inner edge and stops short of what each band pays.
    engine::GameObject& arrow =
        Element(gauge, "Arrow", {kCentre, kCentre, {0.5f, 1.0f}, {0.0f, 0.0f}, {190.0f, 190.0f}});
    Picture(arrow, "Needle", Fill(), Needle(), Color::White());
    mover = &arrow.AddComponent<FingerMover>();
    Picture(gauge, "Hub", At(kCentre, {0.0f, 0.0f}, {74.0f, 74.0f}), engine::Sprite::Circle(128),
            Color::Rgb(40, 30, 70));
    return group;
}

// The unlock card: the next hero's picture under a dark cover that draws back as the bar
// fills, its percentage, and the banner and name of a revealed hero.
FillCharacterController& UnlockCard(engine::GameObject& board, engine::GameObject& holder) {
    engine::ui::Image& card = Picture(
        board, "FilleOBJ", At(kCentre, {0.0f, FillCharacterController::kPanelY}, {440.0f, 336.0f}),
        Rounded(36), colors::kCard);
    engine::GameObject& panel = card.gameObject();
    panel.AddComponent<engine::ui::CanvasGroup>().SetBlocksRaycasts(false);
    auto& unlock = holder.AddComponent<FillCharacterController>();
    for (const UnlockStep& step : UnlockSequence())
        unlock.Characters.push_back({step.hero, HeroPortrait(step.hero), step.levels});
    unlock.FilleOBJ = &panel;
    Label(panel, "Caption", At(kCentre, {0.0f, 136.0f}, {400.0f, 50.0f}), "NEXT HERO", sizes::kBody,
          colors::kDarkText);
    unlock.BackImage = &Picture(panel, "BackImage", At(kCentre, {0.0f, 8.0f}, {200.0f, 200.0f}),
                                HeroPortrait(CharacterType::Duskren), Color::White());
    engine::ui::Image& cover =
        Picture(panel, "FillImage", At(kCentre, {0.0f, 8.0f}, {200.0f, 200.0f}),
                HeroPortrait(CharacterType::Duskren), Color::Rgb(30, 24, 60, 235));
    cover.SetType(engine::ui::ImageType::Filled);
    cover.SetFillMethod(engine::ui::FillMethod::Vertical);
    cover.SetFillOrigin(engine::ui::FillOrigin::Top);
    unlock.FillImage = &cover;
    unlock.PercentText = &Label(panel, "PercentText", At(kCentre, {0.0f, -130.0f}, {400.0f, 60.0f}),
                                "", sizes::kHeading, colors::kDarkText);
    unlock.NameOfCharacterText =
        &Label(panel, "NameOfCharacterText", At(kCentre, {0.0f, -130.0f}, {400.0f, 60.0f}), "",
               sizes::kHeading, colors::kDarkText);
    engine::ui::Image& banner =
        Picture(panel, "GetNewCharacterImage", At(kCentre, {0.0f, 146.0f}, {360.0f, 84.0f}),
                Rounded(30), colors::kGold);
    Label(banner.gameObject(), "Text", Fill(), "NEW HERO!", sizes::kHeading, colors::kDarkText);
    unlock.GetNewCharacterImage = &banner;
    return unlock;
}

ConfettiEffect& Burst(engine::GameObject& panel, const char* name, Vec2 at, Vec2 direction) {
    engine::GameObject& emitter = Element(panel, name, At(kCentre, at, {10.0f, 10.0f}));
    auto& confetti = emitter.AddComponent<ConfettiEffect>();
    confetti.direction = direction;
    confetti.count = 45;
    confetti.minSpeed = 1100.0f;
    confetti.maxSpeed = 1700.0f;
    confetti.gravity = 1500.0f;
    confetti.lifetime = 2.4f;
    return confetti;
}

} // namespace

WinScreen BuildWinScreen(engine::GameObject& hud, engine::GameObject& unlockHolder,
                         engine::AdService& ads, RewardWithoutAd& rewardWithoutAd) {
    WinScreen out;
    // The dim takes every press, so nothing behind the screen is pressed.
    engine::ui::Image& dim =
        Picture(hud, "WinUI", Fill(), engine::Sprite::Plain(), colors::kDim, true);
    engine::GameObject& panel = dim.gameObject();
    auto& group = panel.AddComponent<engine::ui::CanvasGroup>();
    group.SetAlpha(0.0f);
    auto& win = panel.AddComponent<WinUI>(ads);
    out.winUI = &win;
    win.rewardWithoutAd = &rewardWithoutAd;

    engine::GameObject& board = Board(panel);
    engine::ui::Image& ribbon =
        Picture(board, "Title", At(kCentre, {0.0f, 745.0f}, {640.0f, 104.0f}), Rounded(40),
                colors::kOrange);
    Label(ribbon.gameObject(), "Text", Fill(), "LEVEL COMPLETE!", sizes::kTitle);

    engine::ui::Image& reward =
        Picture(board, "Reward", At(kCentre, {0.0f, 266.0f}, {520.0f, 136.0f}), Rounded(60),
                colors::kShade);
    Picture(reward.gameObject(), "Coin", At({0.0f, 0.5f}, {90.0f, 0.0f}, {110.0f, 110.0f}),
            CoinPicture(), Color::White());
    engine::ui::Text& count = Label(reward.gameObject(), "DiamondsText",
                                    Fill({150.0f, 0.0f, 30.0f, 0.0f}), "0", 96.0f, colors::kGold);
    out.diamondsText = &count;

    FingerMover* mover = nullptr;
    out.x3CanvasGroup = &Gauge(board, mover);
    win.fingerMover = mover;

    const RaisedButton claim =
        Raised(board, "getRewardButton", At(kCentre, {0.0f, -430.0f}, {640.0f, 150.0f}),
               colors::kGreen, "CLAIM BONUS", 56.0f, "video");
    win.getRewardButton = claim.button;
    claim.button->onClick.Add(&win, &WinUI::GetRewardWithVideo);

    engine::ui::Image& close =
        Picture(board, "closeWithoutRewardButton", At(kCentre, {0.0f, -625.0f}, {420.0f, 96.0f}),
                Rounded(48), colors::kShade, true);
    close.gameObject().AddComponent<engine::ui::CanvasGroup>();
    auto& closeButton = close.gameObject().AddComponent<engine::ui::Button>();
    Label(close.gameObject(), "Caption", Fill(), "No, thanks", sizes::kHeading);
    win.closeWithoutRewardButton = &closeButton;
    closeButton.onClick.Add(&win, &WinUI::CloseWithoutReward);

    out.unlock = &UnlockCard(board, unlockHolder);

    win.effects.push_back(&Burst(board, "Confetti", {-520.0f, -420.0f}, {0.35f, 1.0f}));
    win.effects.push_back(&Burst(board, "Confetti", {520.0f, -420.0f}, {-0.35f, 1.0f}));

    claim.button->gameObject().SetActive(false);
    close.gameObject().SetActive(false);
    panel.SetActive(false);
    return out;
}

} // namespace game
