/*
 * Guards the two fill settings, so fillOrigin_ stays within 0..3 and fillAmount_ within 0..1.
 */
#include "engine/ui/image.hpp"

#include "engine/core/log.hpp"

#include <algorithm>
#include <cmath>

namespace engine::ui {

void Image::SetFillOrigin(int origin) {
    if (origin < 0 || origin > 3) {
        log::Error("{}: fill origin {} is out of range 0..3; keeping {}", DebugName(), origin,
                   fillOrigin_);
        return;
    }
    fillOrigin_ = origin;
}

void Image::SetFillAmount(float amount) {
    // NaN is caught here because std::clamp would pass it through: its comparisons with both
    // bounds are false.
    if (std::isnan(amount)) {
        log::Error("{}: fill amount NaN refused; keeping {}", DebugName(), fillAmount_);
        return;
    }
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

} // namespace engine::ui
