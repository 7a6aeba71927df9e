#pragma once
// The interface lays out with the runtime's rectangle.

#include "engine/core/rect.hpp"

namespace engine::ui {

using engine::Rect;

} // namespace engine::ui
