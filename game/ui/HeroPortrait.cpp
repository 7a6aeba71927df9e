#include "game/ui/HeroPortrait.hpp"

#include "game/content/HeroStyle.hpp"

#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

namespace game {

namespace {

using content::Emblem;
using content::Headgear;
using content::HeroPalette;
using engine::Color;
using engine::SpriteLayer;

constexpr int kPictureSize = 192;

Color Mix(Color a, Color b, float t) {
    return engine::LerpUnclamped(a, b, t).WithAlpha(1.0f);
}
Color Dark(Color c, float t = 0.35f) {
    return Mix(c, Color::Black(), t);
}
Color Light(Color c, float t = 0.35f) {
    return Mix(c, Color::White(), t);
}

const Color kPupil = Color::Rgb(30, 30, 40);

// Two lit eyes in a band across the face (visors, masks).
void Eyes(std::vector<SpriteLayer>& l, float y, Color glow) {
    for (const float x : {0.43f, 0.57f})
        l.push_back(SpriteLayer::Ellipse({x - 0.045f, y - 0.022f, x + 0.045f, y + 0.022f}, glow));
}
// Plain eyes with pupils (a bare face).
void BareEyes(std::vector<SpriteLayer>& l, float y) {
    for (const float x : {0.43f, 0.57f}) {
        l.push_back(
            SpriteLayer::Ellipse({x - 0.04f, y - 0.03f, x + 0.04f, y + 0.03f}, Color::White()));
        l.push_back(SpriteLayer::Ellipse({x - 0.017f, y - 0.022f, x + 0.017f, y + 0.022f}, kPupil));
    }
}
void Mouth(std::vector<SpriteLayer>& l, Color skin) {
    l.push_back(SpriteLayer::Box({0.45f, 0.405f, 0.55f, 0.425f}, Dark(skin, 0.45f), 0.01f));
}

// What the hero wears on its head, drawn over the bare head (and, for hair and capes that fall
// behind, under it: see Behind).
void Headgear(std::vector<SpriteLayer>& l, Headgear gear, const HeroPalette& p) {
    switch (gear) {
    case Headgear::CrestHelmet: // a helmet with a crest, a visor band across the eyes
        l.push_back(SpriteLayer::Ellipse({0.30f, 0.52f, 0.70f, 0.82f}, p.suit));
        l.push_back(SpriteLayer::Box({0.47f, 0.74f, 0.53f, 0.93f}, p.trim, 0.03f));
        l.push_back(SpriteLayer::Icon("diamond", {0.46f, 0.66f, 0.54f, 0.74f}, p.accent));
        l.push_back(SpriteLayer::Box({0.31f, 0.53f, 0.69f, 0.61f}, p.trim, 0.04f));
        Eyes(l, 0.57f, p.glow);
        Mouth(l, p.skin);
        break;
    case Headgear::Hood: // a peaked hood over the head, a dark mask with lit eyes
        l.push_back(SpriteLayer::Box({0.45f, 0.74f, 0.55f, 0.90f}, p.suit, 0.02f, 45));
        l.push_back(SpriteLayer::Ellipse({0.28f, 0.46f, 0.72f, 0.86f}, p.suit));
        l.push_back(SpriteLayer::Ellipse({0.35f, 0.35f, 0.65f, 0.64f}, p.skin));
        l.push_back(SpriteLayer::Box({0.34f, 0.53f, 0.66f, 0.61f}, p.trim, 0.04f));
        Eyes(l, 0.57f, p.glow);
        Mouth(l, p.skin);
        break;
    case Headgear::HornedHelm: // a steel helm with horns and a nose guard, a red beard
        l.push_back(SpriteLayer::Box({0.20f, 0.70f, 0.29f, 0.90f}, p.accent, 0.04f, 30));
        l.push_back(SpriteLayer::Box({0.71f, 0.70f, 0.80f, 0.90f}, p.accent, 0.04f, -30));
        l.push_back(SpriteLayer::Ellipse({0.29f, 0.55f, 0.71f, 0.84f}, p.metal));
        l.push_back(SpriteLayer::Box({0.31f, 0.60f, 0.69f, 0.65f}, p.suit, 0.02f));
        l.push_back(SpriteLayer::Box({0.475f, 0.50f, 0.525f, 0.64f}, p.metal, 0.02f));
        BareEyes(l, 0.555f);
        l.push_back(SpriteLayer::Ellipse({0.34f, 0.33f, 0.66f, 0.50f}, p.hair));
        break;
    case Headgear::TuskMask: // a bone mask over the eyes, tusks, a hide band
        l.push_back(SpriteLayer::Box({0.29f, 0.67f, 0.71f, 0.76f}, p.suit, 0.04f));
        l.push_back(SpriteLayer::Box({0.32f, 0.52f, 0.68f, 0.66f}, p.accent, 0.06f));
        Eyes(l, 0.585f, p.glow);
        for (const auto& [x, turn] : {std::pair{0.40f, 15.0f}, std::pair{0.60f, -15.0f}})
            l.push_back(
                SpriteLayer::Box({x - 0.02f, 0.40f, x + 0.02f, 0.49f}, p.accent, 0.02f, turn));
        l.push_back(SpriteLayer::Box({0.44f, 0.42f, 0.56f, 0.445f}, Dark(p.skin, 0.5f), 0.01f));
        break;
    case Headgear::WingedHelmet: // a helmet with swept-back wings and a lit visor
        for (const auto& [x0, x1, turn] :
             {std::tuple{0.18f, 0.32f, 25.0f}, std::tuple{0.68f, 0.82f, -25.0f}})
            l.push_back(SpriteLayer::Ellipse({x0, 0.60f, x1, 0.80f}, p.metal, turn));
        l.push_back(SpriteLayer::Ellipse({0.30f, 0.54f, 0.70f, 0.83f}, p.suit));
        l.push_back(SpriteLayer::Box({0.33f, 0.53f, 0.67f, 0.61f}, p.glow, 0.04f));
        for (const float x : {0.43f, 0.57f})
            l.push_back(SpriteLayer::Ellipse({x - 0.02f, 0.555f, x + 0.02f, 0.585f}, kPupil));
        Mouth(l, p.skin);
        break;
    case Headgear::Tiara: // golden hair, a tiara with a star and a mask
        l.push_back(SpriteLayer::Ellipse({0.30f, 0.60f, 0.70f, 0.83f}, p.hair));
        l.push_back(SpriteLayer::Box({0.36f, 0.72f, 0.64f, 0.76f}, p.accent, 0.02f));
        l.push_back(SpriteLayer::Icon("star", {0.44f, 0.74f, 0.56f, 0.86f}, p.accent));
        l.push_back(SpriteLayer::Box({0.35f, 0.54f, 0.65f, 0.61f}, p.suit, 0.035f));
        BareEyes(l, 0.575f);
        Mouth(l, p.skin);
        break;
    case Headgear::VisorHelm: // a full helmet with a glowing visor and a fin
        l.push_back(SpriteLayer::Box({0.46f, 0.72f, 0.54f, 0.94f}, p.trim, 0.04f));
        for (const float x : {0.27f, 0.73f})
            l.push_back(SpriteLayer::Ellipse({x - 0.04f, 0.56f, x + 0.04f, 0.66f}, p.trim));
        l.push_back(SpriteLayer::Ellipse({0.29f, 0.38f, 0.71f, 0.84f}, p.suit));
        l.push_back(SpriteLayer::Box({0.33f, 0.55f, 0.67f, 0.64f}, p.glow, 0.045f));
        break;
    }
}

// Hair and capes fall behind the head and shoulders.
void Behind(std::vector<SpriteLayer>& l, CharacterType hero, const content::HeroStyle& style,
            const HeroPalette& p) {
    if (style.cape != content::Cape::None)
        l.push_back(SpriteLayer::Box({0.08f, 0.035f, 0.92f, 0.30f}, Dark(p.trim, 0.1f), 0.08f));
    if (hero == CharacterType::Mirelle) // the ponytail
        l.push_back(SpriteLayer::Ellipse({0.64f, 0.42f, 0.80f, 0.78f}, p.hair, -20));
}

void EmblemOn(std::vector<SpriteLayer>& l, Emblem emblem, const HeroPalette& p) {
    const engine::Vec4 at{0.41f, 0.07f, 0.59f, 0.25f};
    switch (emblem) {
    case Emblem::Sunburst:
        l.push_back(SpriteLayer::Ellipse(at, p.trim));
        l.push_back(SpriteLayer::Icon("star", {0.44f, 0.10f, 0.56f, 0.22f}, p.accent));
        break;
    case Emblem::Crescent: // a disc with a disc of the suit's colour cut out of it
        l.push_back(SpriteLayer::Ellipse(at, p.accent));
        l.push_back(SpriteLayer::Ellipse({0.45f, 0.10f, 0.62f, 0.27f}, p.suit));
        break;
    case Emblem::Rivets:
        for (const float x : {0.43f, 0.50f, 0.57f})
            l.push_back(SpriteLayer::Ellipse({x - 0.025f, 0.13f, x + 0.025f, 0.18f}, p.accent));
        break;
    case Emblem::Claw:
        for (const float x : {0.45f, 0.50f, 0.55f})
            l.push_back(
                SpriteLayer::Box({x - 0.012f, 0.08f, x + 0.012f, 0.24f}, p.accent, 0.01f, -20));
        break;
    case Emblem::Bolt:
        l.push_back(SpriteLayer::Ellipse(at, p.trim));
        l.push_back(SpriteLayer::Box({0.47f, 0.15f, 0.53f, 0.23f}, p.accent, 0.0f, -25));
        l.push_back(SpriteLayer::Box({0.47f, 0.09f, 0.53f, 0.17f}, p.accent, 0.0f, -25));
        break;
    case Emblem::Star:
        l.push_back(SpriteLayer::Icon("star", at, p.accent));
        break;
    case Emblem::Core:
        l.push_back(SpriteLayer::Ring(at, p.metal, 0.035f));
        l.push_back(SpriteLayer::Ellipse({0.465f, 0.125f, 0.535f, 0.195f}, p.glow));
        break;
    }
}

// The card's backdrop tells the skin at a glance: daylight for the free skin, gold for the
// diamond skin, violet for the video skin.
std::pair<Color, Color> Backdrop(SkinType skin) {
    switch (skin) {
    case SkinType::DiamondSkin:
        return {Color::Rgb(214, 150, 40), Color::Rgb(255, 234, 150)};
    case SkinType::AdSkin:
        return {Color::Rgb(92, 58, 170), Color::Rgb(200, 170, 255)};
    case SkinType::FreeSkin:
        break;
    }
    return {Color::Rgb(120, 170, 235), Color::Rgb(220, 238, 255)};
}

} // namespace

engine::Sprite HeroPortrait(CharacterType hero, SkinType skin) {
    const HeroPalette p = content::PaletteOf(hero, skin);
    const content::HeroStyle style = content::StyleOf(hero);
    const auto [low, high] = Backdrop(skin);
    std::vector<SpriteLayer> l;
    l.push_back(SpriteLayer::Box({0, 0, 1, 1}, Color::White(), 0.2f));
    l.push_back(SpriteLayer::Gradient({0.035f, 0.035f, 0.965f, 0.965f}, low, high,
                                      engine::GradientDirection::Vertical, 0.17f));
    Behind(l, hero, style, p);
    // Shoulders in the suit (broader for a bulkier hero) with pads or plates in the second
    // colour, the collar, the emblem.
    const float sw = std::max(0.05f, 0.16f - (style.bulk - 0.9f) * 0.25f);
    l.push_back(SpriteLayer::Box({sw, 0.035f, 1.0f - sw, 0.33f}, p.suit, 0.13f));
    const Color pads =
        style.shoulders == content::Shoulders::Plates ? p.metal : Light(p.suit, 0.15f);
    for (const float x : {sw + 0.07f, 0.93f - sw})
        l.push_back(SpriteLayer::Ellipse({x - 0.09f, 0.20f, x + 0.09f, 0.33f}, pads));
    if (style.shoulders == content::Shoulders::Spikes ||
        style.shoulders == content::Shoulders::Blades) {
        const Color tip = style.shoulders == content::Shoulders::Spikes ? p.accent : p.trim;
        for (const auto& [x, turn] : {std::pair{sw + 0.07f, 20.0f}, std::pair{0.93f - sw, -20.0f}})
            l.push_back(SpriteLayer::Box({x - 0.02f, 0.28f, x + 0.02f, 0.40f}, tip, 0.01f, turn));
    }
    l.push_back(SpriteLayer::Box({0.41f, 0.24f, 0.59f, 0.37f}, p.skin, 0.02f));
    l.push_back(SpriteLayer::Box({0.37f, 0.27f, 0.63f, 0.31f}, p.trim, 0.02f));
    EmblemOn(l, style.emblem, p);
    // The head, and what the hero wears on it.
    l.push_back(style.bulk > 1.25f ? SpriteLayer::Box({0.29f, 0.34f, 0.71f, 0.78f}, p.skin, 0.12f)
                                   : SpriteLayer::Ellipse({0.31f, 0.34f, 0.69f, 0.79f}, p.skin));
    Headgear(l, style.headgear, p);
    return engine::Sprite::Layered(std::move(l), kPictureSize);
}

std::vector<Reference> HeroReferences() {
    std::vector<Reference> out;
    for (CharacterType hero : kAllCharacters)
        out.push_back({hero, HeroPortrait(hero, SkinType::FreeSkin),
                       HeroPortrait(hero, SkinType::DiamondSkin),
                       HeroPortrait(hero, SkinType::AdSkin)});
    return out;
}

} // namespace game
