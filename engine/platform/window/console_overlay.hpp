#pragma once
// The log console drawn over the game (F1): a dark panel with the newest entries, each in its
// colour, on top of every canvas.

#include "engine/platform/console/log_console.hpp"
#include "engine/render/canvas_draw_list.hpp"

namespace engine::platform {

// Above any canvas sorting order the game uses.
inline constexpr int kConsoleSortingOrder = 1 << 20;

// Adds the panel for a width x height screen when the console is visible; the newest entries
// fill it from the top, the newest last.
void AppendConsoleOverlay(const LogConsole& console, int width, int height,
                          render::CanvasDrawList& list);

} // namespace engine::platform
