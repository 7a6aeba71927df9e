/*
 * Makes the shared pieces of the progression screens: the two pay icons, shadowed labels and
 * rounded buttons. Caption drops the pair ShadowedLabel returns, so it suits fixed text; a label
 * that changes needs both pointers, or its shadow keeps the old words.
 */
#include "game/meta/MetaWidgets.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"

namespace game::meta_ui {

using ui_kit::AddImage;
using ui_kit::AddText;
using ui_kit::Element;

namespace {
constexpr float kShadowDrop = 3.0f; // units the shadow sits below and right of its label
} // namespace

engine::Sprite CurrencySprite() {
    return ui_kit::CoinPicture();
}

engine::Sprite VideoSprite() {
    return engine::Sprite::Icon("play", 96);
}

LabelPair ShadowedLabel(engine::GameObject& parent, const std::string& name,
                        const std::string& name1, std::string text, float fontSize) {
    LabelPair pair;
    engine::GameObject& shadow = Element(parent, name1, ui_kit::Fill());
    shadow.transform().SetLocalPosition({kShadowDrop, -kShadowDrop, 0.0f});
    // The shadow copies the text and the label below then takes it by move, so this order must
    // stay: a moved-from string could leave the shadow blank.
    pair.shadow = &AddText(shadow, text, fontSize, kShadow);
    pair.label = &AddText(Element(parent, name, ui_kit::Fill()), std::move(text), fontSize, kText);
    return pair;
}

void Caption(engine::GameObject& parent, const std::string& name, std::string text,
             float fontSize) {
    ShadowedLabel(parent, name, name + "Shadow", std::move(text), fontSize);
}

engine::ui::Button& AddRoundButton(engine::GameObject& object, engine::Color color) {
    // Sliced keeps the corners round when the button is stretched to a size other than the
    // sprite's.
    AddImage(object, engine::Sprite::RoundedRect(22.0f, 96), color, true)
        .SetType(engine::ui::ImageType::Sliced);
    auto& button = object.AddComponent<engine::ui::Button>();
    button.SetColors({.normal = engine::Color::White(),
                      .pressed = engine::Color::Rgb(205, 205, 205),
                      .disabled = engine::Color::Rgb(120, 120, 120, 190)});
    return button;
}

} // namespace game::meta_ui
