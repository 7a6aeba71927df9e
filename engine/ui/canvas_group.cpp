/*
 * Registers a canvas group with the interface while it lives and bounds its alpha.
 */
#include "engine/ui/canvas_group.hpp"

#include "engine/scene/runtime.hpp"
#include "engine/ui/interface.hpp"

#include <algorithm>
#include <cmath>

namespace engine::ui {

void CanvasGroup::Awake() {
    runtime().Module<Interface>().Register(*this);
}

void CanvasGroup::OnDestroy() {
    if (auto* ui = runtime().FindModule<Interface>()) ui->Unregister(*this);
}

void CanvasGroup::SetAlpha(float alpha) {
    // NaN would pass through std::clamp, so it keeps the old alpha.
    if (!std::isnan(alpha)) alpha_ = std::clamp(alpha, 0.0f, 1.0f);
}

} // namespace engine::ui
