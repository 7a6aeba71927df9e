#pragma once
// Base of the drawn elements (images and text labels): a colour and the raycast-target flag.
// An object holds at most one graphic. The colour the renderer uses is the colour times the
// tint of the button or field that targets this graphic, with the alpha of the canvas groups
// above multiplied in.

#include "engine/core/color.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"

namespace engine::ui {

class Selectable;

class Graphic : public Component {
  public:
    Graphic() = default;
    Graphic(const Graphic& other);

    void Awake() override;
    void OnDestroy() override;

    const Color& color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    float alpha() const { return color_.a; }
    void SetAlpha(float alpha) { color_.a = alpha; }

    // Whether the pointer can land on this graphic (a press on it goes no further down).
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }

    // The button or field whose state tints this graphic (set by Selectable).
    Selectable* tintSource() const { return tintSource_.Get(); }
    void SetTintSource(Selectable* source);

  protected:
    explicit Graphic(Color color, bool raycastTarget)
        : color_(color), raycastTarget_(raycastTarget) {}

  private:
    Color color_ = Color::White();
    bool raycastTarget_ = true;
    Ref<Selectable> tintSource_;
};

} // namespace engine::ui
