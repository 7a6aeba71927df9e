#pragma once
// The canvas draw list over everything else: geometry over the interface atlas, normally one
// draw call for all canvases (one a run of plain or masked pieces, canvas_geometry.hpp).

#include "engine/render/canvas_geometry.hpp"
#include "engine/render/gl/gl_objects.hpp"
#include "engine/render/gl/gl_program.hpp"
#include "engine/render/gl/gl_shaders.hpp"
#include "engine/render/glyph_source.hpp"
#include "engine/render/render_frame.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/ui_atlas.hpp"

#include <filesystem>
#include <memory>

namespace engine::render::gl {

class CanvasPass {
  public:
    // The font opens here (with the built-in fallback).
    explicit CanvasPass(const std::filesystem::path& fontPath);
    // Fills the stats' canvas counts; returns the draw calls made (none for the runs whose
    // program does not build).
    std::size_t Draw(const RenderFrame& frame, RenderStats& stats);

  private:
    LazyProgram masked_{"canvas", shaders::kCanvasVertex, shaders::kCanvasFragment};
    LazyProgram plain_{"plain canvas", shaders::kCanvasPlainVertex, shaders::kCanvasPlainFragment};
    std::unique_ptr<GlyphSource> font_;
    UiAtlas atlas_;
    Texture texture_ = MakeTexture();
    int textureSize_ = 0; // the side the texture was made with; none yet
    Buffer buffer_ = MakeBuffer();
    VertexArray vao_ = MakeVertexArray();
    CanvasGeometry geometry_;
};

} // namespace engine::render::gl
