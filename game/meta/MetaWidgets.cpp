#include "game/meta/MetaWidgets.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"

namespace game::meta_ui {

namespace {
constexpr float kShadowDrop = 3.0f; // units the shadow sits below and right of its label
} // namespace

engine::Sprite CurrencySprite() {
    return engine::Sprite::Icon("diamond", 96);
}

engine::Sprite VideoSprite() {
    return engine::Sprite::Icon("play", 96);
}

engine::GameObject& Place(engine::GameObject& parent, std::string name, engine::Vec2 anchor,
                          engine::Vec2 position, engine::Vec2 size) {
    engine::GameObject& o = parent.AddChild(std::move(name));
    auto& rect = engine::ui::RectOf(o);
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return o;
}

engine::GameObject& Fill(engine::GameObject& parent, std::string name, float inset) {
    engine::GameObject& o = parent.AddChild(std::move(name));
    auto& rect = engine::ui::RectOf(o);
    rect.Stretch();
    rect.SetSizeDelta({-2.0f * inset, -2.0f * inset});
    return o;
}

engine::ui::Image& AddImage(engine::GameObject& object, engine::Sprite sprite, engine::Color color,
                            bool takesPointer) {
    auto& image = object.AddComponent<engine::ui::Image>(std::move(sprite), color);
    image.SetRaycastTarget(takesPointer);
    return image;
}

engine::ui::Text& AddText(engine::GameObject& object, std::string text, float fontSize,
                          engine::Color color) {
    auto& label = object.AddComponent<engine::ui::Text>(std::move(text), fontSize);
    label.SetColor(color);
    return label;
}

LabelPair ShadowedLabel(engine::GameObject& parent, const std::string& name,
                        const std::string& name1, std::string text, float fontSize) {
    LabelPair pair;
    engine::GameObject& shadow = Fill(parent, name1);
    shadow.transform().SetLocalPosition({kShadowDrop, -kShadowDrop, 0.0f});
    pair.shadow = &AddText(shadow, text, fontSize, kShadow);
    pair.label = &AddText(Fill(parent, name), std::move(text), fontSize);
    return pair;
}

void Caption(engine::GameObject& parent, const std::string& name, std::string text,
             float fontSize) {
    ShadowedLabel(parent, name, name + "Shadow", std::move(text), fontSize);
}

engine::ui::Button& AddRoundButton(engine::GameObject& object, engine::Color color) {
    AddImage(object, engine::Sprite::RoundedRect(22.0f, 96), color)
        .SetType(engine::ui::ImageType::Sliced);
    auto& button = object.AddComponent<engine::ui::Button>();
    button.SetColors({.normal = engine::Color::White(),
                      .pressed = engine::Color::Rgb(205, 205, 205),
                      .disabled = engine::Color::Rgb(120, 120, 120, 190)});
    return button;
}

} // namespace game::meta_ui
