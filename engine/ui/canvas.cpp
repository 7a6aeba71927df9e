#include "engine/ui/canvas.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/ui/interface.hpp"

#include <algorithm>
#include <cmath>

namespace engine::ui {

void Canvas::Awake() {
    runtime().Module<Interface>().Register(*this);
}

void Canvas::OnDestroy() {
    if (auto* ui = runtime().FindModule<Interface>()) ui->Unregister(*this);
}

void Canvas::SetReferenceResolution(Vec2 resolution) {
    if (!(resolution.x > 0.0f) || !(resolution.y > 0.0f)) {
        log::Error("Canvas: reference resolution {}x{} refused; keeping {}x{}", resolution.x,
                   resolution.y, referenceResolution_.x, referenceResolution_.y);
        return;
    }
    referenceResolution_ = resolution;
}

void Canvas::SetMatchWidthOrHeight(float match) {
    match_ = std::isnan(match) ? match_ : std::clamp(match, 0.0f, 1.0f);
}

void Canvas::SetConstantScaleFactor(float factor) {
    if (!(factor > 0.0f)) {
        log::Error("Canvas: scale factor {} refused; keeping {}", factor, constantScale_);
        return;
    }
    constantScale_ = factor;
}

float Canvas::ScaleFactorFor(Vec2 screen) const {
    if (scaleMode_ == ScaleMode::ConstantPixelSize) return constantScale_;
    if (scaleMode_ == ScaleMode::Expand)
        return std::min(screen.x / referenceResolution_.x, screen.y / referenceResolution_.y);
    // Blending in log space keeps a half-way match fair to both axes: a screen twice as wide
    // and half as tall as the reference keeps the scale 1 at match 0.5.
    const float w = std::log2(screen.x / referenceResolution_.x);
    const float h = std::log2(screen.y / referenceResolution_.y);
    return std::exp2(w + (h - w) * match_);
}

} // namespace engine::ui
