#pragma once
// The progression subsystem's own look (the upgrade panel, the HUD's store button, the store
// screen), on the interface's kit (UiKit.hpp places the elements and puts pictures and labels on
// them): its colours and pay icons, labels with a drop shadow that keeps them readable over the
// 3D scene, and the look shared by its buttons.

// UiKit declares the engine's interface classes used below.
#include "game/ui/UiKit.hpp"

#include <string>

namespace game::meta_ui {

// Colours of the progression screens.
inline constexpr engine::Color kCard = engine::Color::Rgb(20, 26, 48, 205);
inline constexpr engine::Color kCardEdge = engine::Color::Rgb(255, 255, 255, 60);
inline constexpr engine::Color kBuy = engine::Color::Rgb(60, 185, 90);
inline constexpr engine::Color kWatch = engine::Color::Rgb(245, 150, 30);
inline constexpr engine::Color kStore = engine::Color::Rgb(150, 80, 220);
inline constexpr engine::Color kQuit = engine::Color::Rgb(225, 70, 70);
inline constexpr engine::Color kText = engine::Color::White();
inline constexpr engine::Color kShadow = engine::Color::Rgb(0, 0, 0, 150);
// Pay icons keep their own colours (the coin is the coin counter's picture).
inline constexpr engine::Color kCurrency = engine::Color::White();
inline constexpr engine::Color kVideo = engine::Color::White();

// Where a price label sits on its button: beside the pay icon on its left, or in the middle when
// no icon shows.
inline constexpr float kPriceBesideIcon = 20.0f;

// The pay icons: the currency (a coin, as the coin counter shows it: prices are paid in coins)
// and a rewarded video (a play sign).
engine::Sprite CurrencySprite();
engine::Sprite VideoSprite();

// A label and its shadow filling `parent`: the shadow `name1` (drawn first, a little lower),
// then `name` on top. Both are returned so a component can keep them in step.
struct LabelPair {
    engine::ui::Text* label = nullptr;
    engine::ui::Text* shadow = nullptr;
};
LabelPair ShadowedLabel(engine::GameObject& parent, const std::string& name,
                        const std::string& name1, std::string text, float fontSize);
// A single shadowed label nobody changes.
void Caption(engine::GameObject& parent, const std::string& name, std::string text, float fontSize);

// A rounded button of `color` (its disabled look is greyed and half clear).
engine::ui::Button& AddRoundButton(engine::GameObject& object, engine::Color color);

} // namespace game::meta_ui
