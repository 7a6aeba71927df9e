#pragma once
// The 2D part of a frame: image quads and text runs in screen pixels (origin bottom-left,
// y up), drawn after the scene in ascending sorting order; items of equal order keep the
// order they were added in (hierarchy order), later ones on top.

#include "engine/core/color.hpp"
#include "engine/core/math.hpp"
#include "engine/core/rect.hpp"
#include "engine/render/sprite.hpp"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine::render {

using engine::Rect;

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

// Which part of a filled image shows. Origins: horizontal 0 left, 1 right; vertical 0 bottom,
// 1 top; radial 0 bottom, 1 right, 2 top, 3 left (where the filled arc starts).
struct Fill {
    FillMethod method = FillMethod::Horizontal;
    float amount = 1.0f; // 0..1
    int origin = 0;
    bool clockwise = true; // radial only
    friend bool operator==(const Fill&, const Fill&) = default;
};

struct QuadItem {
    Rect rect;
    Sprite sprite;
    Color color = Color::White(); // tint, with the alpha of the canvas groups above applied
    ImageType type = ImageType::Simple;
    Fill fill;                    // used when type is Filled
    float rotationDegrees = 0.0f; // counter-clockwise about pivot
    Vec2 pivot{0.5f, 0.5f};       // fraction of rect
    std::optional<Rect> clip;     // screen rectangle outside of which nothing shows
};

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextItem {
    std::string text; // UTF-8; '\n' breaks lines
    Rect rect;
    float fontSize = 32.0f; // pixels from one baseline to the next is about 1.17 x this
    Color color = Color::Black();
    HAlign align = HAlign::Center;
    VAlign verticalAlign = VAlign::Middle;
    bool wrap = false; // break lines at spaces to fit the rect's width
    std::optional<Rect> clip;
};

struct CanvasItem {
    int sortingOrder = 0;
    std::variant<QuadItem, TextItem> item;
};

class CanvasDrawList {
  public:
    void Add(int sortingOrder, QuadItem quad) { items_.push_back({sortingOrder, std::move(quad)}); }
    void Add(int sortingOrder, TextItem text) { items_.push_back({sortingOrder, std::move(text)}); }
    void Clear() { items_.clear(); }

    bool Empty() const { return items_.empty(); }
    std::size_t Size() const { return items_.size(); }
    const std::vector<CanvasItem>& Items() const { return items_; }

    // Indices of Items() in drawing order.
    std::vector<std::size_t> DrawOrder() const;

  private:
    std::vector<CanvasItem> items_;
};

} // namespace engine::render
