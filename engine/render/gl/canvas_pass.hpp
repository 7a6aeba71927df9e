#pragma once
// The canvas draw list over everything else: geometry over the interface atlas, normally one
// draw call for all canvases (one a run of plain or masked pieces, canvas_geometry.hpp).

#include "engine/render/canvas_geometry.hpp"
#include "engine/render/gl/gl_objects.hpp"
#include "engine/render/glyph_source.hpp"
#include "engine/render/render_frame.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/ui_atlas.hpp"

#include <filesystem>
#include <memory>
#include <optional>

namespace engine::render::gl {

class CanvasPass {
  public:
    // The font opens here (with the built-in fallback); null when the program does not build.
    static std::optional<CanvasPass> Create(const std::filesystem::path& fontPath);
    // Fills the stats' canvas counts; returns the draw calls made.
    std::size_t Draw(const RenderFrame& frame, RenderStats& stats);

  private:
    CanvasPass(Program masked, Program plain, std::unique_ptr<GlyphSource> font);

    Program masked_;
    Program plain_;
    std::unique_ptr<GlyphSource> font_;
    UiAtlas atlas_;
    Texture texture_ = MakeTexture();
    Buffer buffer_ = MakeBuffer();
    VertexArray vao_ = MakeVertexArray();
    CanvasGeometry geometry_;
};

} // namespace engine::render::gl
