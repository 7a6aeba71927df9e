/*
 * Works out an element's rectangle in coordinates whose origin is the parent's pivot. LocalRect
 * sizes it and places it around the point from PivotInParent, which adds the transform's own x and
 * y. ScreenRect asks the interface module instead, where elements register on waking.
 */
#include "engine/ui/rect_transform.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/ui/interface.hpp"

namespace engine::ui {

void RectTransform::Awake() {
    runtime().Module<Interface>().Register(*this);
}

void RectTransform::OnDestroy() {
    // The module may already be gone here, and then there is nothing to unregister from.
    if (auto* ui = runtime().FindModule<Interface>()) ui->Unregister(*this);
}

void RectTransform::Stretch() {
    anchorMin_ = {0.0f, 0.0f};
    anchorMax_ = {1.0f, 1.0f};
    sizeDelta_ = {0.0f, 0.0f};
}

Vec2 RectTransform::anchoredPosition() const {
    const Vec3& p = transform().localPosition();
    return {p.x, p.y};
}

void RectTransform::SetAnchoredPosition(Vec2 p) {
    const Vec3& old = transform().localPosition();
    // Keeps z, which the layout does not own.
    transform().SetLocalPosition({p.x, p.y, old.z});
}

Vec2 RectTransform::PivotInParent(const Rect& parent) const {
    const Vec2 size = parent.Size();
    const Vec2 anchorLow = parent.Min() + anchorMin_ * size;
    const Vec2 anchorHigh = parent.Min() + anchorMax_ * size;
    return anchorLow + (anchorHigh - anchorLow) * pivot_ + anchoredPosition();
}

Rect RectTransform::LocalRect(const Rect& parent) const {
    // Equal anchors cancel the parent term. Anchors 0 and 1, parent width 200 and sizeDelta -20
    // give 180.
    const Vec2 size = (anchorMax_ - anchorMin_) * parent.Size() + sizeDelta_;
    const Vec2 low = PivotInParent(parent) - pivot_ * size;
    return {low.x, low.y, size.x, size.y};
}

Rect RectTransform::ScreenRect() const {
    const auto* ui = runtime().FindModule<Interface>();
    if (!ui) return {};
    const auto geometry = ui->GeometryOf(gameObject());
    return geometry ? geometry->ScreenRect() : Rect{};
}

RectTransform& RectOf(GameObject& object) {
    if (auto* rect = object.GetComponent<RectTransform>()) return *rect;
    return object.AddComponent<RectTransform>();
}

} // namespace engine::ui
