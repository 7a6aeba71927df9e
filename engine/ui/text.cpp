/*
 * Guards a label's font size against unusable values.
 */
#include "engine/ui/text.hpp"

#include "engine/core/log.hpp"

namespace engine::ui {

void Text::SetFontSize(float size) {
    // Negated so that NaN, which fails the comparison, is refused too.
    if (!(size >= 1.0f)) {
        log::Error("{}: font size {} refused; keeping {}", DebugName(), size, fontSize_);
        return;
    }
    fontSize_ = size;
}

} // namespace engine::ui
