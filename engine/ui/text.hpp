#pragma once
// A text label: UTF-8 text ('\n' breaks lines) drawn in its rectangle at a font size in canvas
// units. Labels do not take the pointer unless asked: most sit on top of buttons or of the play
// area, and a press should reach what is under them.

#include "engine/ui/graphic.hpp"

#include <string>

namespace engine::ui {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

class Text final : public Cloneable<Text, Graphic> {
  public:
    Text() : Cloneable(Color::Black(), false) {}
    explicit Text(std::string text, float fontSize = 32.0f) : Text() {
        text_ = std::move(text);
        SetFontSize(fontSize);
    }
    Text(const Text&) = default;

    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

    float fontSize() const { return fontSize_; }
    // Sizes below 1 (or NaN) are refused (logged) and the old size kept.
    void SetFontSize(float size);

    HorizontalAlign horizontalAlign() const { return horizontal_; }
    VerticalAlign verticalAlign() const { return vertical_; }
    void SetAlignment(HorizontalAlign h, VerticalAlign v) {
        horizontal_ = h;
        vertical_ = v;
    }
    // Break lines at spaces to fit the rectangle's width.
    bool wrap() const { return wrap_; }
    void SetWrap(bool on) { wrap_ = on; }

  private:
    std::string text_;
    float fontSize_ = 32.0f;
    HorizontalAlign horizontal_ = HorizontalAlign::Center;
    VerticalAlign vertical_ = VerticalAlign::Middle;
    bool wrap_ = false;
};

} // namespace engine::ui
