#pragma once
// From the interface's canvases to the frame's canvas draw list: images with their sprites,
// fills and slicing, labels at their scaled font sizes, each colour already carrying the alpha
// of its canvas groups, in the interface's drawing order.

#include "engine/render/canvas_draw_list.hpp"
#include "engine/ui/draw_item.hpp"
#include "engine/ui/interface.hpp"
#include "engine/ui/sprite.hpp"

#include <filesystem>
#include <set>
#include <string>

namespace engine::render {

class CanvasBridge {
  public:
    // Picture files of sprites are found under `assets`.
    explicit CanvasBridge(std::filesystem::path assets = {}) : assets_(std::move(assets)) {}

    // The renderer's sprite for an interface sprite; an unknown icon name draws a plain sprite
    // (and is reported once).
    Sprite Convert(const ui::Sprite& sprite);
    // Adds one draw item to the list.
    void Append(const ui::DrawItem& item, CanvasDrawList& list);
    // Adds every visible graphic of the interface.
    void AppendAll(const ui::Interface& ui, CanvasDrawList& list);

  private:
    std::filesystem::path assets_;
    std::set<std::string> unknownIcons_;
};

} // namespace engine::render
