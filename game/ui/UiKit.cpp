/*
 * Builds interface elements as child objects of a given parent. A Place goes to Element, which
 * creates the child and sets its rectangle; Picture and Label add an image or a text to it, and
 * the two button builders stack several pictures under one Button. The references and pointers
 * handed back refer to components of objects in the parent's tree, so they are not the caller's to
 * delete.
 */
#include "game/ui/UiKit.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"

namespace game::ui_kit {

using engine::Color;
using engine::Vec2;

Place At(Vec2 anchor, Vec2 position, Vec2 size) {
    return {anchor, anchor, {0.5f, 0.5f}, position, size};
}

// With stretched anchors, size is added to the parent's size and position moves the centre, so
// each pair of insets becomes a sum and half a difference. Fill({0, 8, 0, 0}) gives position (0,
// 4) and size (0, -8): the bottom edge rises by 8 and the top stays. This relies on the default
// centre pivot of Place.
Place Fill(engine::Vec4 insets) {
    Place p;
    p.anchorMin = {0.0f, 0.0f};
    p.anchorMax = {1.0f, 1.0f};
    p.position = {(insets.x - insets.z) / 2.0f, (insets.y - insets.w) / 2.0f};
    p.size = {-(insets.x + insets.z), -(insets.y + insets.w)};
    return p;
}

engine::Sprite Rounded(float radius) {
    return engine::Sprite::RoundedRect(radius, 64);
}

engine::Sprite CoinPicture() {
    using engine::SpriteLayer;
    // The first, darker ellipse sits 0.06 lower than the body, so it shows as a rim along the
    // bottom edge.
    return engine::Sprite::Layered(
        {SpriteLayer::Ellipse({0.02f, 0.0f, 0.98f, 0.94f}, Color::Rgb(205, 135, 20)),
         SpriteLayer::Ellipse({0.02f, 0.06f, 0.98f, 1.0f}, Color::Rgb(255, 200, 50)),
         SpriteLayer::Ring({0.16f, 0.2f, 0.84f, 0.88f}, Color::Rgb(225, 160, 30), 0.06f),
         SpriteLayer::Icon("star", {0.3f, 0.34f, 0.7f, 0.74f}, Color::Rgb(255, 235, 140))},
        96);
}

engine::GameObject& Element(engine::GameObject& parent, const std::string& name,
                            const Place& place) {
    engine::GameObject& o = parent.AddChild(name);
    auto& rect = engine::ui::RectOf(o);
    rect.SetAnchors(place.anchorMin, place.anchorMax);
    rect.SetPivot(place.pivot);
    rect.SetSizeDelta(place.size);
    rect.SetAnchoredPosition(place.position);
    return o;
}

// The image type is left as it is here; a caller that passes a rounded sprite directly has to set
// Sliced itself, as Picture does.
engine::ui::Image& AddImage(engine::GameObject& object, engine::Sprite sprite, Color color,
                            bool takesPointer) {
    auto& image = object.AddComponent<engine::ui::Image>(std::move(sprite), color);
    image.SetRaycastTarget(takesPointer);
    return image;
}

engine::ui::Text& AddText(engine::GameObject& object, std::string text, float fontSize,
                          Color color) {
    auto& label = object.AddComponent<engine::ui::Text>(std::move(text), fontSize);
    label.SetColor(color);
    return label;
}

engine::ui::Image& Picture(engine::GameObject& parent, const std::string& name, const Place& place,
                           const engine::Sprite& sprite, Color color, bool takesPointer) {
    auto& image = AddImage(Element(parent, name, place), sprite, color, takesPointer);
    // Slicing stretches only the middle of the sprite, so the corners keep their radius; circles,
    // icons and layered sprites are scaled whole.
    if (sprite.shape == engine::SpriteShape::RoundedRect)
        image.SetType(engine::ui::ImageType::Sliced);
    return image;
}

engine::ui::Text& Label(engine::GameObject& parent, const std::string& name, const Place& place,
                        const std::string& text, float fontSize, Color color) {
    return AddText(Element(parent, name, place), text, fontSize, color);
}

namespace {
Color Darker(Color c, float t) {
    // Only the colour channels darken: t = 0.3 keeps 70% of each, and the alpha of c is put back
    // after the blend.
    return engine::LerpUnclamped(c, Color::Black(), t).WithAlpha(c.a);
}
} // namespace

// The place should have a fixed size, as At gives, because the icon is measured from place.size.y,
// which is the real height only when both anchors coincide vertically.
RaisedButton Raised(engine::GameObject& parent, const std::string& name, const Place& place,
                    Color color, const std::string& caption, float fontSize,
                    const std::string& icon) {
    constexpr float kLift = 8.0f;
    // The base is the one picture here that takes the pointer, so presses on the face, icon or
    // caption reach the object that holds the Button.
    engine::ui::Image& base = Picture(parent, name, place, Rounded(28), Darker(color, 0.3f), true);
    engine::GameObject& object = base.gameObject();
    // Raising the face's bottom edge by kLift leaves a strip of the darker base visible below it.
    engine::ui::Image& face =
        Picture(object, "Face", Fill({0.0f, kLift, 0.0f, 0.0f}), Rounded(28), color);
    // A soft highlight over the face's upper half.
    Picture(face.gameObject(), "Shine",
            {{0.0f, 0.5f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, -4.0f}, {-20.0f, -6.0f}}, Rounded(22),
            Color::White().WithAlpha(0.2f));
    auto& button = object.AddComponent<engine::ui::Button>();
    // The button's state changes are shown on the face, while the base keeps its darker colour.
    button.SetTargetGraphic(&face);
    RaisedButton out{&button, &face, nullptr};
    const float iconSize = place.size.y * 0.55f;
    float textLeft = 16.0f;
    if (!icon.empty()) {
        Picture(face.gameObject(), "Icon",
                {{0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.5f}, {28.0f, 0.0f}, {iconSize, iconSize}},
                engine::Sprite::Icon(icon, 96), Color::White());
        // The caption starts where the icon ends: a height of 150 gives an icon of 82.5 and a left
        // inset of 110.5. Without an icon the inset is 16, equal to the right one, and the caption
        // is centred on the face.
        textLeft = 28.0f + iconSize;
    }
    if (!caption.empty())
        out.label = &Label(face.gameObject(), "Caption", Fill({textLeft, 0.0f, 16.0f, 0.0f}),
                           caption, fontSize);
    return out;
}

// Built like Raised, but with circles, no shine and no caption, so label is null in the result.
RaisedButton RoundIcon(engine::GameObject& parent, const std::string& name, const Place& place,
                       Color color, const std::string& icon) {
    engine::ui::Image& base =
        Picture(parent, name, place, engine::Sprite::Circle(128), Darker(color, 0.3f), true);
    engine::GameObject& object = base.gameObject();
    engine::ui::Image& face =
        Picture(object, "Face", Fill({0.0f, 6.0f, 0.0f, 0.0f}), engine::Sprite::Circle(128), color);
    // The insets are shares of the whole button, but apply inside the face, which is 6 shorter. A
    // 100 x 100 button has a 100 x 94 face and an icon box of 56 x 52.
    Picture(face.gameObject(), "Icon",
            Fill({place.size.x * 0.22f, place.size.y * 0.2f, place.size.x * 0.22f,
                  place.size.y * 0.22f}),
            engine::Sprite::Icon(icon, 96), Color::White());
    auto& button = object.AddComponent<engine::ui::Button>();
    button.SetTargetGraphic(&face);
    return {&button, &face, nullptr};
}

} // namespace game::ui_kit
