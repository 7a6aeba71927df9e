#pragma once
// The interface's building blocks and look, for the assemblers that lay the screens out:
// elements placed by anchor, pictures that never take the pointer unless asked, labels,
// raised buttons with a label and an icon, and the palette and type sizes every screen shares.
// Sizes are canvas units of the 720-wide portrait reference.

#include "engine/core/color.hpp"
#include "engine/core/math.hpp"
#include "engine/core/sprite.hpp"

#include <string>

namespace engine {
class GameObject;
namespace ui {
class Button;
class Image;
class Text;
} // namespace ui
} // namespace engine

namespace game::ui_kit {

// Where an element sits in its parent: anchors, pivot, offset from the anchors, size.
struct Place {
    engine::Vec2 anchorMin{0.5f, 0.5f};
    engine::Vec2 anchorMax{0.5f, 0.5f};
    engine::Vec2 pivot{0.5f, 0.5f};
    engine::Vec2 position{0.0f, 0.0f};
    engine::Vec2 size{100.0f, 100.0f};
};

// A fixed size at one anchor point of the parent (0..1 each way), its pivot on that point.
Place At(engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size);
// The whole parent, less the insets (left, bottom, right, top).
Place Fill(engine::Vec4 insets = engine::Vec4{0.0f});

namespace colors {
inline constexpr engine::Color kText = engine::Color::Rgb(255, 255, 255);
inline constexpr engine::Color kDarkText = engine::Color::Rgb(45, 40, 70);
inline constexpr engine::Color kShade = engine::Color::Rgb(20, 16, 40, 150); // behind labels
inline constexpr engine::Color kDim = engine::Color::Rgb(12, 10, 30, 215);   // behind screens
inline constexpr engine::Color kCard = engine::Color::Rgb(255, 255, 255);
inline constexpr engine::Color kGreen = engine::Color::Rgb(70, 200, 85);
inline constexpr engine::Color kOrange = engine::Color::Rgb(255, 150, 40);
inline constexpr engine::Color kBlue = engine::Color::Rgb(70, 150, 250);
inline constexpr engine::Color kGold = engine::Color::Rgb(255, 200, 50);
inline constexpr engine::Color kRed = engine::Color::Rgb(240, 70, 80);
} // namespace colors

namespace sizes {
inline constexpr float kTitle = 64.0f;
inline constexpr float kHeading = 48.0f;
inline constexpr float kButton = 40.0f;
inline constexpr float kBody = 34.0f;
inline constexpr float kSmall = 26.0f;
} // namespace sizes

// A rounded rectangle that keeps its corners at any size (sliced).
engine::Sprite Rounded(float radius = 24.0f);
// The coin as the interface shows it.
engine::Sprite CoinPicture();

// An empty element.
engine::GameObject& Element(engine::GameObject& parent, const std::string& name,
                            const Place& place);
// A picture or a label on an element already placed; a picture takes the pointer only when asked.
engine::ui::Image& AddImage(engine::GameObject& object, engine::Sprite sprite,
                            engine::Color color = engine::Color::White(),
                            bool takesPointer = false);
engine::ui::Text& AddText(engine::GameObject& object, std::string text, float fontSize,
                          engine::Color color = colors::kText);

// An element showing a picture; it takes the pointer only when asked.
engine::ui::Image& Picture(engine::GameObject& parent, const std::string& name, const Place& place,
                           const engine::Sprite& sprite, engine::Color color,
                           bool takesPointer = false);
// A label (never takes the pointer).
engine::ui::Text& Label(engine::GameObject& parent, const std::string& name, const Place& place,
                        const std::string& text, float fontSize,
                        engine::Color color = colors::kText);

struct RaisedButton {
    engine::ui::Button* button = nullptr;
    engine::ui::Image* face = nullptr;
    engine::ui::Text* label = nullptr; // null without a caption
};
// A button that stands up from the screen: a darker base, its face with a shine, an optional
// icon on the left and a caption. The object named `name` holds the Button and takes the
// pointer over its whole rectangle.
RaisedButton Raised(engine::GameObject& parent, const std::string& name, const Place& place,
                    engine::Color color, const std::string& caption,
                    float fontSize = sizes::kButton, const std::string& icon = {});
// A round button with an icon.
RaisedButton RoundIcon(engine::GameObject& parent, const std::string& name, const Place& place,
                       engine::Color color, const std::string& icon);

} // namespace game::ui_kit
