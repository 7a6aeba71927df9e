/*
 * Lays out the log panel as draw items: a background across the top of the screen, a heading, then
 * one line for each entry that fits. All sizes derive from the screen height, and y grows upward,
 * so rows move down by subtracting the line height.
 */
#include "engine/platform/window/console_overlay.hpp"

#include <algorithm>
#include <fmt/format.h>

namespace engine::platform {

void AppendConsoleOverlay(const LogConsole& console, int width, int height,
                          render::CanvasDrawList& list) {
    if (!console.Visible()) return;
    const auto& entries = console.Entries();
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    // At a height of 1280 this gives font 20, line height 26, margin 10 and panel height 576.
    const float fontSize = std::max(12.0f, std::round(h / 64.0f));
    const float lineHeight = std::round(fontSize * 1.3f);
    const float margin = std::round(fontSize * 0.5f);
    const float panelHeight = std::round(h * 0.45f);
    const render::Rect panel{0, h - panelHeight, w, panelHeight};

    render::QuadItem background;
    background.rect = panel;
    background.color = Color::Rgb(10, 12, 18, 215);
    list.Add(kConsoleSortingOrder, background);

    render::TextItem heading;
    heading.text = entries.empty() ? "Log console (empty) - F1 hides" : "Log console - F1 hides";
    heading.rect = {margin, h - margin - lineHeight, w - 2 * margin, lineHeight};
    heading.fontSize = fontSize;
    heading.color = Color::Rgb(150, 150, 160);
    heading.align = render::HAlign::Left;
    list.Add(kConsoleSortingOrder, heading);

    // The row taken off is the heading's: (576 - 20) / 26 - 1 is 20.4, so 20 entries fit. The
    // floor of zero matters because converting a negative float to an unsigned type is undefined.
    const auto rows =
        static_cast<std::size_t>(std::max(0.0f, (panelHeight - 2 * margin) / lineHeight - 1.0f));
    // With 50 entries and 20 rows, drawing starts at index 30. The comparison keeps the unsigned
    // subtraction from wrapping.
    const std::size_t first = entries.size() > rows ? entries.size() - rows : 0;
    float top = h - margin - 2 * lineHeight;
    for (std::size_t i = first; i < entries.size(); ++i, top -= lineHeight) {
        const ConsoleEntry& e = entries[i];
        render::TextItem line;
        line.text = e.group.empty() ? fmt::format("{}: {}", e.title, e.message)
                                    : fmt::format("[{}] {}: {}", e.group, e.title, e.message);
        line.rect = {margin, top, w - 2 * margin, lineHeight};
        line.fontSize = fontSize;
        // Black text would vanish against the dark panel, so it is drawn in grey.
        line.color = e.color == ConsoleColor::Black ? Color::Rgb(90, 90, 90) : ToColor(e.color);
        line.align = render::HAlign::Left;
        line.clip = panel;
        list.Add(kConsoleSortingOrder, line);
    }
}

} // namespace engine::platform
