#include "game/ui/HeroPortrait.hpp"

#include "game/content/HeroLooks.hpp"

#include <tuple>

namespace game {

namespace {

using engine::Color;
using engine::SpriteLayer;
using engine::Vec4;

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

const Color kEyeWhite = Color::Rgb(250, 250, 250);
const Color kPupil = Color::Rgb(30, 30, 40);

void Eyes(std::vector<SpriteLayer>& l, float y, bool pupils) {
    for (const float x : {0.42f, 0.58f}) {
        l.push_back(
            SpriteLayer::Ellipse({x - 0.045f, y - 0.03f, x + 0.045f, y + 0.03f}, kEyeWhite));
        if (pupils)
            l.push_back(
                SpriteLayer::Ellipse({x - 0.018f, y - 0.022f, x + 0.018f, y + 0.022f}, kPupil));
    }
}

void Mouth(std::vector<SpriteLayer>& l, Color skin) {
    l.push_back(SpriteLayer::Box({0.45f, 0.405f, 0.55f, 0.425f}, Dark(skin, 0.45f), 0.01f));
}

// The piece each hero is told apart by, drawn over the bare head.
void HeroFeature(std::vector<SpriteLayer>& l, CharacterType hero, const content::HeroPalette& p) {
    switch (hero) {
    case CharacterType::Korvath: // swept dark hair and a domino mask
        l.push_back(SpriteLayer::Ellipse({0.29f, 0.60f, 0.71f, 0.81f}, Color::Rgb(45, 35, 30)));
        l.push_back(
            SpriteLayer::Ellipse({0.52f, 0.66f, 0.74f, 0.76f}, Color::Rgb(45, 35, 30), -25));
        l.push_back(SpriteLayer::Box({0.33f, 0.52f, 0.67f, 0.60f}, p.trim, 0.035f));
        Eyes(l, 0.56f, true);
        Mouth(l, p.skin);
        break;
    case CharacterType::Duskren: // a cowl with pointed ears, the face below it bare
        l.push_back(SpriteLayer::Box({0.33f, 0.72f, 0.42f, 0.92f}, p.suit, 0.01f, 12));
        l.push_back(SpriteLayer::Box({0.58f, 0.72f, 0.67f, 0.92f}, p.suit, 0.01f, -12));
        l.push_back(SpriteLayer::Ellipse({0.29f, 0.47f, 0.71f, 0.84f}, p.suit));
        l.push_back(SpriteLayer::Ellipse({0.36f, 0.33f, 0.64f, 0.52f}, p.skin));
        for (const float x : {0.42f, 0.58f})
            l.push_back(SpriteLayer::Box({x - 0.05f, 0.565f, x + 0.05f, 0.595f}, kEyeWhite, 0.01f));
        Mouth(l, p.skin);
        break;
    case CharacterType::Balgrim: // a helmet with two horns
        l.push_back(SpriteLayer::Box({0.20f, 0.70f, 0.30f, 0.92f}, p.trim, 0.04f, 30));
        l.push_back(SpriteLayer::Box({0.70f, 0.70f, 0.80f, 0.92f}, p.trim, 0.04f, -30));
        l.push_back(SpriteLayer::Ellipse({0.28f, 0.55f, 0.72f, 0.83f}, p.suit));
        l.push_back(SpriteLayer::Box({0.30f, 0.58f, 0.70f, 0.63f}, Light(p.trim, 0.2f), 0.02f));
        l.push_back(SpriteLayer::Box({0.47f, 0.47f, 0.53f, 0.62f}, p.suit, 0.02f));
        Eyes(l, 0.53f, true);
        Mouth(l, p.skin);
        break;
    case CharacterType::Gromak: // a broad head with a flat top and heavy brows
        l.push_back(SpriteLayer::Box({0.27f, 0.66f, 0.73f, 0.80f}, Color::Rgb(40, 35, 30), 0.05f));
        l.push_back(
            SpriteLayer::Box({0.35f, 0.585f, 0.49f, 0.615f}, Dark(p.skin, 0.5f), 0.01f, -10));
        l.push_back(
            SpriteLayer::Box({0.51f, 0.585f, 0.65f, 0.615f}, Dark(p.skin, 0.5f), 0.01f, 10));
        Eyes(l, 0.54f, true);
        l.push_back(SpriteLayer::Box({0.42f, 0.40f, 0.58f, 0.43f}, Dark(p.skin, 0.5f), 0.01f));
        break;
    case CharacterType::Tessaro: // a helmet crowned with flames
        for (const auto& [x, h, turn] :
             {std::tuple{0.38f, 0.20f, 18.0f}, std::tuple{0.50f, 0.26f, 0.0f},
              std::tuple{0.62f, 0.20f, -18.0f}}) {
            l.push_back(SpriteLayer::Ellipse({x - 0.06f, 0.70f, x + 0.06f, 0.70f + h},
                                             Color::Rgb(255, 170, 30), turn));
            l.push_back(SpriteLayer::Ellipse({x - 0.03f, 0.70f, x + 0.03f, 0.70f + h * 0.6f},
                                             Color::Rgb(255, 235, 120), turn));
        }
        l.push_back(SpriteLayer::Ellipse({0.29f, 0.55f, 0.71f, 0.82f}, p.suit));
        l.push_back(SpriteLayer::Box({0.33f, 0.52f, 0.67f, 0.61f}, p.trim, 0.04f));
        Eyes(l, 0.565f, true);
        Mouth(l, p.skin);
        break;
    case CharacterType::Mirelle: // long hair and a tiara
        l.push_back(SpriteLayer::Ellipse({0.42f, 0.74f, 0.58f, 0.84f}, Color::Rgb(250, 210, 60)));
        l.push_back(
            SpriteLayer::Icon("star", {0.44f, 0.75f, 0.56f, 0.87f}, Color::Rgb(255, 240, 150)));
        Eyes(l, 0.55f, true);
        Mouth(l, p.skin);
        break;
    case CharacterType::Nyssra: // a hood with a fin and a glowing visor
        l.push_back(SpriteLayer::Box({0.45f, 0.70f, 0.55f, 0.95f}, p.trim, 0.05f));
        l.push_back(SpriteLayer::Ellipse({0.28f, 0.45f, 0.72f, 0.84f}, p.suit));
        l.push_back(SpriteLayer::Ellipse({0.35f, 0.34f, 0.65f, 0.56f}, p.skin));
        l.push_back(SpriteLayer::Box({0.32f, 0.53f, 0.68f, 0.62f}, p.trim, 0.045f));
        l.push_back(SpriteLayer::Box({0.36f, 0.56f, 0.64f, 0.59f}, Light(p.suit, 0.5f), 0.015f));
        Mouth(l, p.skin);
        break;
    }
}

// What sits behind the head: Mirelle's hair falls to her shoulders.
void BehindHead(std::vector<SpriteLayer>& l, CharacterType hero) {
    if (hero == CharacterType::Mirelle)
        l.push_back(SpriteLayer::Box({0.25f, 0.28f, 0.75f, 0.82f}, Color::Rgb(110, 60, 40), 0.2f));
}

const char* EmblemOf(CharacterType hero) {
    switch (hero) {
    case CharacterType::Korvath:
        return "star";
    case CharacterType::Duskren:
        return "diamond";
    case CharacterType::Balgrim:
        return "lock";
    case CharacterType::Gromak:
        return "cross";
    case CharacterType::Tessaro:
        return "play";
    case CharacterType::Mirelle:
        return "heart";
    case CharacterType::Nyssra:
        return "check";
    }
    return "star";
}

} // namespace

engine::Sprite HeroPortrait(CharacterType hero, SkinType skin) {
    const content::HeroPalette p = content::PaletteOf(hero, skin);
    const bool broad = hero == CharacterType::Gromak;
    std::vector<SpriteLayer> l;
    // The card: a light frame round a backdrop in the trim colour, lighter at the top.
    l.push_back(SpriteLayer::Box({0, 0, 1, 1}, Color::Rgb(255, 255, 255), 0.2f));
    l.push_back(SpriteLayer::Gradient({0.035f, 0.035f, 0.965f, 0.965f}, Dark(p.trim, 0.25f),
                                      Light(p.trim, 0.45f), engine::GradientDirection::Vertical,
                                      0.17f));
    BehindHead(l, hero);
    // Shoulders in the suit, a collar in the trim, the emblem on the chest.
    const float sw = broad ? 0.06f : 0.12f;
    l.push_back(SpriteLayer::Box({sw, 0.035f, 1.0f - sw, 0.33f}, p.suit, 0.13f));
    l.push_back(SpriteLayer::Box({0.41f, 0.24f, 0.59f, 0.37f}, p.skin, 0.02f));
    l.push_back(SpriteLayer::Box({0.37f, 0.27f, 0.63f, 0.31f}, p.trim, 0.02f));
    l.push_back(
        SpriteLayer::Icon(EmblemOf(hero), {0.42f, 0.07f, 0.58f, 0.23f}, Light(p.trim, 0.15f)));
    // The head, and what makes the hero.
    l.push_back(broad ? SpriteLayer::Box({0.29f, 0.33f, 0.71f, 0.78f}, p.skin, 0.12f)
                      : SpriteLayer::Ellipse({0.31f, 0.33f, 0.69f, 0.79f}, p.skin));
    HeroFeature(l, hero, p);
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
