#pragma once
// Rectangle layout of an interface element inside its parent's rectangle. Anchors (fractions of
// the parent rectangle) pin the element's corners; with both anchors equal the element has the
// size sizeDelta, otherwise sizeDelta is added to the stretched span. The pivot (a fraction of
// the element) sits at the anchored position, measured from the anchors' reference point.
//
// What must stay true: the anchored position IS the object's transform local x and y, so tweens
// of local position and of anchored position move the same thing. Scale (local x, y) and the
// rotation about z also come from the transform, applied about the pivot and inherited by
// children. An object under a canvas without a RectTransform fills its parent's rectangle.

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"
#include "engine/ui/rect.hpp"

namespace engine::ui {

class RectTransform final : public Cloneable<RectTransform> {
  public:
    RectTransform() = default;
    RectTransform(const RectTransform&) = default;

    void Awake() override;
    void OnDestroy() override;

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    void SetAnchorMin(Vec2 a) { anchorMin_ = a; }
    void SetAnchorMax(Vec2 a) { anchorMax_ = a; }
    void SetAnchors(Vec2 min, Vec2 max) {
        anchorMin_ = min;
        anchorMax_ = max;
    }
    // Anchors 0..1 on both axes and no size offset: the element covers its parent.
    void Stretch();

    Vec2 pivot() const { return pivot_; }
    void SetPivot(Vec2 p) { pivot_ = p; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 s) { sizeDelta_ = s; }

    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(Vec2 p);

    // The rectangle in the parent's units given the parent's rectangle (both relative to their
    // own pivots: the pivot is at the origin).
    Rect LocalRect(const Rect& parentRect) const;
    // Where the pivot sits in the parent's units for that parent rectangle.
    Vec2 PivotInParent(const Rect& parentRect) const;

    // Screen rectangle (before rotation) as of now; empty when the element is not under an
    // active canvas.
    Rect ScreenRect() const;

  private:
    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100.0f, 100.0f};
};

// The object's RectTransform, added when it has none.
RectTransform& RectOf(GameObject& object);

} // namespace engine::ui
