#pragma once
// A drawn picture: a sprite description tinted by the colour. A filled image shows only a part
// of itself: a horizontal or vertical strip, or a radial sector, growing from its fill origin
// with the fill amount (0..1). The whole rectangle takes the pointer whatever the fill.

#include "engine/ui/graphic.hpp"
#include "engine/ui/sprite.hpp"

namespace engine::ui {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

// Where a fill starts. Horizontal: Left, Right. Vertical: Bottom, Top. Radial: the side of the
// centre the filled sector starts from: Bottom, Right, Top, Left.
enum class FillOrigin { Left = 0, Right = 1, Bottom = 0, Top = 1 };
enum class RadialOrigin { Bottom = 0, Right = 1, Top = 2, Left = 3 };

class Image final : public Cloneable<Image, Graphic> {
  public:
    Image() = default;
    explicit Image(Sprite sprite, Color color = Color::White()) : sprite_(std::move(sprite)) {
        SetColor(color);
    }
    Image(const Image&) = default;

    const Sprite& sprite() const { return sprite_; }
    void SetSprite(Sprite sprite) { sprite_ = std::move(sprite); }

    ImageType type() const { return type_; }
    void SetType(ImageType type) { type_ = type; }

    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    // See FillOrigin and RadialOrigin; 0..3, of which linear fills read only the lowest bit
    // (out-of-range values are refused).
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin);
    void SetFillOrigin(FillOrigin origin) { SetFillOrigin(static_cast<int>(origin)); }
    void SetFillOrigin(RadialOrigin origin) { SetFillOrigin(static_cast<int>(origin)); }
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1; a NaN is refused (logged) and the old amount kept.
    void SetFillAmount(float amount);

  private:
    Sprite sprite_;
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    float fillAmount_ = 1.0f;
};

} // namespace engine::ui
