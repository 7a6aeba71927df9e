#pragma once
// A screen-space interface layer. A canvas at the top of an interface tree covers the whole
// screen; its units are those of the reference resolution, scaled to the screen by matching its
// width, its height or a blend of the two. Canvases draw (and take the pointer) by ascending
// sorting order, later ones on top; within one canvas later siblings are on top of earlier ones
// and children on top of their parent.
//
// A canvas inside another one lays out as an ordinary element; with overrideSorting it draws as
// a layer of its own at its own sorting order.

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

namespace engine::ui {

enum class ScaleMode {
    ConstantPixelSize,   // one canvas unit = scaleFactor screen pixels
    ScaleWithScreenSize, // units of the reference resolution, scaled by matchWidthOrHeight
    // Units of the reference resolution, scaled so the whole reference rectangle fits on the
    // screen (the smaller of the two ratios): a taller or wider screen adds canvas units along
    // its longer side and never cuts the reference short.
    Expand,
};

class Canvas final : public Cloneable<Canvas> {
  public:
    Canvas() = default;
    Canvas(const Canvas&) = default;

    void Awake() override;
    void OnDestroy() override;

    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool on) { overrideSorting_ = on; }

    ScaleMode scaleMode() const { return scaleMode_; }
    void SetScaleMode(ScaleMode mode) { scaleMode_ = mode; }
    Vec2 referenceResolution() const { return referenceResolution_; }
    // Non-positive sides are refused (logged) and the old value kept.
    void SetReferenceResolution(Vec2 resolution);
    // 0 matches the width, 1 the height, in between blends them (logarithmically); clamped.
    float matchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match);
    // For ConstantPixelSize; non-positive values are refused.
    float constantScaleFactor() const { return constantScale_; }
    void SetConstantScaleFactor(float factor);

    // Screen pixels per canvas unit for a screen of this size.
    float ScaleFactorFor(Vec2 screenSize) const;

  private:
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    ScaleMode scaleMode_ = ScaleMode::ScaleWithScreenSize;
    Vec2 referenceResolution_{720.0f, 1280.0f};
    float match_ = 0.0f;
    float constantScale_ = 1.0f;
};

} // namespace engine::ui
