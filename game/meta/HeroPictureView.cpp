#include "game/meta/HeroPictureView.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/meta/MetaWidgets.hpp"

namespace game {

namespace {

using engine::Color;
using engine::Vec2;

Color Mix(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1.0f};
}

// A piece of the portrait: anchored by fractions of the portrait's square, so it scales with
// whatever size the portrait is given.
engine::ui::Image& Piece(engine::GameObject& portrait, std::string name, Vec2 min, Vec2 max,
                         engine::Sprite sprite) {
    engine::GameObject& o = portrait.AddChild(std::move(name));
    auto& rect = engine::ui::RectOf(o);
    rect.SetAnchors(min, max);
    rect.SetSizeDelta({0.0f, 0.0f});
    return meta_ui::AddImage(o, std::move(sprite), Color::White(), false);
}

} // namespace

void HeroPictureView::Show(const HeroPicture& picture) {
    picture_ = picture;
    if (auto* i = backdrop.Get()) i->SetColor(Mix(picture.suit, Color::White(), 0.72f));
    if (auto* i = shoulders.Get()) i->SetColor(picture.suit);
    if (auto* i = emblem.Get()) {
        // The diamond skin wears the currency's sign: it is the one bought with coins.
        i->SetSprite(
            engine::Sprite::Icon(picture.skin == SkinType::DiamondSkin ? "diamond" : "star", 96));
        i->SetColor(picture.trim);
    }
    if (auto* i = head.Get()) i->SetColor(picture.body);
    if (auto* i = mask.Get()) i->SetColor(picture.trim);
}

HeroPictureView& BuildHeroPictureView(engine::GameObject& parent, std::string name,
                                      const HeroPicture& picture, float inset) {
    engine::GameObject& o = meta_ui::Fill(parent, std::move(name), inset);
    auto& portrait = o.AddComponent<HeroPictureView>();
    portrait.backdrop =
        &Piece(o, "Backdrop", {0.0f, 0.0f}, {1.0f, 1.0f}, engine::Sprite::RoundedRect(20.0f, 96));
    portrait.backdrop->SetType(engine::ui::ImageType::Sliced);
    portrait.shoulders = &Piece(o, "Shoulders", {0.1f, 0.0f}, {0.9f, 0.42f},
                                engine::Sprite::RoundedRect(40.0f, 128));
    portrait.shoulders->SetType(engine::ui::ImageType::Sliced);
    portrait.emblem =
        &Piece(o, "Emblem", {0.39f, 0.1f}, {0.61f, 0.32f}, engine::Sprite::Icon("star", 96));
    portrait.head = &Piece(o, "Head", {0.29f, 0.4f}, {0.71f, 0.86f}, engine::Sprite::Circle(128));
    portrait.mask =
        &Piece(o, "Mask", {0.28f, 0.58f}, {0.72f, 0.7f}, engine::Sprite::RoundedRect(16.0f, 64));
    portrait.mask->SetType(engine::ui::ImageType::Sliced);
    portrait.Show(picture);
    return portrait;
}

} // namespace game
