/*
 * Builds the store's whole widget tree in one call and hands back raw pointers to the parts whose
 * clicks are wired elsewhere. The clear backdrop is created first, then the quit control, the hero
 * row, the skin pictures and the two action buttons, the last two kinds through local helpers.
 * StoreUIController is added last because its fields point at those widgets; it later fills the
 * labels, switches the outlines and swaps the portraits. The hero buttons and their locks go to
 * the row's own components instead.
 */
#include "game/meta/StoreCanvas.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/meta/HeroDisplayName.hpp"
#include "game/meta/HeroPictureView.hpp"
#include "game/meta/MetaWidgets.hpp"
#include "game/meta/StoreButtonController.hpp"
#include "game/meta/StoreButtonsMover.hpp"
#include "game/meta/StoreUIController.hpp"
#include "game/run/CharacterSwitcher.hpp"

#include <string>

namespace game {

namespace {

using namespace meta_ui;
using namespace ui_kit;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

constexpr int kHeroes = 7;
// Neighbouring centres are 100 apart and a button is 92 wide, so 8 units stay free between heroes.
// Seven of them span 6 * 100 + 92 = 692 units, which fits the 720-unit row; more heroes or wider
// buttons need a new spacing.
constexpr float kHeroSpacing = 100.0f;
constexpr Vec2 kHeroButtonSize{92.0f, 118.0f};
constexpr float kPictureSize = 176.0f;
constexpr float kPictureSpacing = 220.0f;
constexpr float kPicturesY = 360.0f; // above the bottom edge
constexpr Vec2 kActionSize{300.0f, 112.0f};
constexpr float kActionsY = 130.0f;
constexpr Color kOutline = Color::Rgb(255, 205, 60);

struct SkinPicture {
    engine::ui::Button* button = nullptr;
    HeroPictureView* portrait = nullptr;
    GameObject* outline = nullptr;
};

// One skin's picture: a control turning the turntable to it, its outline and its caption.
SkinPicture Picture(GameObject& canvas, const std::string& button, const std::string& outline,
                    const std::string& image, float x, const char* caption, SkinType skin) {
    SkinPicture out;
    GameObject& o = Element(canvas, button, At({0.5f, 0.0f}, {x, kPicturesY}, Vec2(kPictureSize)));
    out.button = &AddRoundButton(o, kCard);
    // The negative inset makes the outline reach 7 units past the button on each side. It is a
    // child of the button, so it moves with it, and its image is told to take no presses.
    GameObject& frame = Element(o, outline, Fill(engine::Vec4{-7.0f}));
    AddImage(frame, engine::Sprite::RoundedRect(26.0f, 96), kOutline, false)
        .SetType(engine::ui::ImageType::Sliced);
    out.outline = &frame;
    // Duskren is only a first picture: StoreUIController::OnCharacterChanged replaces it through
    // the portrait pointer with the hero shown.
    out.portrait =
        &BuildHeroPictureView(o, image, HeroPictureOf(CharacterType::Duskren, skin), 9.0f);
    Caption(Element(o, button + "Caption", At({0.5f, 0.0f}, {0.0f, -28.0f}, {200.0f, 36.0f})),
            button + "CaptionText", caption, 26.0f);
    return out;
}

// A wide action button: its icon on the left, its label (returned) on the right.
engine::ui::Text& Action(GameObject& canvas, const std::string& name, const std::string& label,
                         float x, Color color, engine::Sprite icon, Color iconColor,
                         engine::ui::Button*& button) {
    GameObject& o = Element(canvas, name, At({0.5f, 0.0f}, {x, kActionsY}, kActionSize));
    // `button` is an output, written before the label is returned, so a caller may use it once the
    // call has come back. The label starts empty and StoreUIController fills it with a price or a
    // watch count.
    button = &AddRoundButton(o, color);
    AddImage(Element(o, name + "Icon", At({0.5f, 0.5f}, {-92.0f, 0.0f}, {62.0f, 62.0f})),
             std::move(icon), iconColor, false);
    return AddText(Element(o, label, At({0.5f, 0.5f}, {34.0f, 0.0f}, {200.0f, 90.0f})), "", 46.0f);
}

} // namespace

StoreCanvasParts BuildStoreCanvas(engine::Scene& scene, engine::AdService& ads) {
    StoreCanvasParts out;
    GameObject& canvas = scene.CreateObject("StoreCanvas");
    // Laid out for a 720 x 1280 portrait and kept whole on other screens, as the HUD is: matching
    // the width alone would scale it past the top and bottom of a wide window.
    canvas.AddComponent<engine::ui::Canvas>().SetScaleMode(engine::ui::ScaleMode::Expand);
    out.canvas = &canvas;
    // Takes the presses that land on no control: the store has no play area.
    AddImage(Element(canvas, "StoreBackdrop", Fill()), engine::Sprite::Plain(), Color::Clear(),
             true);

    GameObject& quit =
        Element(canvas, "QuitButton", At({0.0f, 1.0f}, {74.0f, -74.0f}, {100.0f, 100.0f}));
    out.quit = &AddRoundButton(quit, kQuit);
    AddImage(Element(quit, "QuitIcon", At({0.5f, 0.5f}, {0.0f, 0.0f}, {50.0f, 50.0f})),
             engine::Sprite::Icon("cross", 96), kText, false);

    // The hero row hangs from a line 80 units below the top (below the quit control): a
    // button's local y is its place.
    GameObject& row = Element(canvas, "HeroRow", At({0.5f, 1.0f}, {0.0f, -80.0f}, {720.0f, 0.0f}));
    auto& heroRow = row.AddComponent<StoreButtonController>();
    auto& mover = row.AddComponent<StoreButtonsMover>();
    for (int i = 0; i < kHeroes; ++i) {
        // Goes by store position, so index i in out.heroButtons is the number
        // StoreController::ChangeCharacter expects for the same hero.
        const CharacterType hero = CharacterSwitcher::ConvertIntToCharacter(i);
        // Centres the row on its parent: with seven heroes the middle index is 3, so i = 0 gives
        // -300, i = 3 gives 0 and i = 6 gives 300.
        const float x = (static_cast<float>(i) - (kHeroes - 1) / 2.0f) * kHeroSpacing;
        GameObject& o =
            Element(row, std::string(CharacterName(hero)) + "Button",
                    At({0.5f, 0.5f}, {x, StoreButtonController::kAvailableY}, kHeroButtonSize));
        engine::ui::Button& button = AddRoundButton(o, kCard);
        // The selected hero's button is not greyed: it stands raised instead, and a locked
        // hero's shows its lock.
        button.SetColors({.normal = Color::White(),
                          .pressed = Color::Rgb(205, 205, 205),
                          .disabled = Color::White()});
        GameObject& picture =
            Element(o, "Picture", At({0.5f, 1.0f}, {0.0f, -44.0f}, {80.0f, 80.0f}));
        BuildHeroPictureView(picture, "Portrait", HeroPictureOf(hero, SkinType::FreeSkin));
        AddText(Element(o, "Name", At({0.5f, 0.0f}, {0.0f, 16.0f}, {96.0f, 26.0f})),
                std::string(HeroDisplayName(hero)), 15.0f);
        // Same anchor, offset and size as the portrait, so the half-clear panel covers it exactly.
        GameObject& lock = Element(o, "Lock", At({0.5f, 1.0f}, {0.0f, -44.0f}, {80.0f, 80.0f}));
        AddImage(lock, engine::Sprite::RoundedRect(18.0f, 96), Color::Rgb(10, 12, 24, 170), false)
            .SetType(engine::ui::ImageType::Sliced);
        AddImage(Element(lock, "LockIcon", At({0.5f, 0.5f}, {0.0f, 0.0f}, {46.0f, 46.0f})),
                 engine::Sprite::Icon("lock", 96), kText, false);
        // These four lists grow together, so one index means the same hero in each; skipping a
        // hero in one of them would pair a button with another hero's lock.
        heroRow.Buttons.emplace_back(&button);
        heroRow.Locks.emplace_back(&lock);
        mover.CharacterButtons.emplace_back(&button);
        out.heroButtons.push_back(&button);
    }
    out.heroRow = &heroRow;

    // Left to right as the turntable stands them: the video skin, the free skin, the diamond
    // skin.
    const SkinPicture ad = Picture(canvas, "SelectAdButton", "ADOutline", "ADImage",
                                   -kPictureSpacing, "VIDEO", SkinType::AdSkin);
    const SkinPicture free = Picture(canvas, "SelectFreeButton", "FreeOutline", "FreeImage", 0.0f,
                                     "FREE", SkinType::FreeSkin);
    const SkinPicture diamond =
        Picture(canvas, "SelectDiamondButton", "DiamondOutline", "DiamondImage", kPictureSpacing,
                "COINS", SkinType::DiamondSkin);
    out.selectAd = ad.button;
    out.selectFree = free.button;
    out.selectDiamond = diamond.button;

    engine::ui::Text& adText =
        Action(canvas, "AdButton", "ADText", -170.0f, kWatch, VideoSprite(), kVideo, out.ad);
    engine::ui::Text& diamondsText = Action(canvas, "DiamondsButton", "DiamondsText", 170.0f, kBuy,
                                            CurrencySprite(), kCurrency, out.diamonds);

    auto& screen = canvas.AddComponent<StoreUIController>(ads);
    // OnCharacterChanged finds an entry by its hero, so the order of the list does not matter, but
    // the braces fill the fields by position: free, diamond, then video picture.
    for (const CharacterType hero : kAllCharacters)
        screen.UICharacterData.push_back({hero, HeroPictureOf(hero, SkinType::FreeSkin),
                                          HeroPictureOf(hero, SkinType::DiamondSkin),
                                          HeroPictureOf(hero, SkinType::AdSkin)});
    screen.DiamondsText = &diamondsText;
    screen.ADText = &adText;
    // Takes the object rather than the Button, since the screen hides the whole control and looks
    // the Button up on it when it has to change whether it can be pressed.
    screen.DiamondsButton = &out.diamonds->gameObject();
    screen.AdButton = &out.ad->gameObject();
    screen.SelectFreeButton = &free.button->gameObject();
    screen.SelectAdButton = &ad.button->gameObject();
    screen.SelectDiamondButton = &diamond.button->gameObject();
    screen.FreeImage = free.portrait;
    screen.DiamondImage = diamond.portrait;
    screen.ADImage = ad.portrait;
    screen.FreeOutline = free.outline;
    screen.DiamondOutline = diamond.outline;
    screen.ADOutline = ad.outline;
    out.screen = &screen;
    return out;
}

} // namespace game
