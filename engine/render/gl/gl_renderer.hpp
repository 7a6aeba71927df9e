#pragma once
// The OpenGL renderer: OpenGL 3.3 core through libepoxy, using only what OpenGL ES 3 also has.
// A frame draws into the renderer's own framebuffer (so the last frame can always be read
// back) and is then copied to the framebuffer that was bound when Render() was called, or
// straight into that one (GlRendererOptions::drawIntoBoundFramebuffer).
// Draw calls per frame: the sky, one per mesh kind in use, the shadows, the particles and the
// canvas (one a run of plain or of clipped and radially filled pieces).

#include "engine/render/font.hpp"
#include "engine/render/renderer.hpp"

#include <filesystem>
#include <memory>
#include <optional>

namespace engine::render {

struct GlRendererOptions {
    // Copy each frame to the framebuffer bound at Render() (the window); offscreen runs skip it.
    bool presentToBoundFramebuffer = true;
    // Draw straight into the framebuffer bound at Render() instead, which then needs a depth
    // buffer of its own (the window has one): no copy, and no framebuffer of the renderer's
    // (a software driver's first copy costs as much as a frame of the interface). The last
    // frame can then only be read back until it is shown: CaptureLastFrame before the swap.
    bool drawIntoBoundFramebuffer = false;
    std::filesystem::path fontPath = kDefaultFontPath;
    std::shared_ptr<const MeshLibrary> meshes; // the built-in primitives when empty
    // Hand the opaque meshes to the driver (glFlush) each time about this many triangles have
    // been drawn, 0 for never. Unset: never on a GPU; on a software rasteriser in batches
    // while the machine has cores to spare for them (driver_traits.hpp, batch_tuner.hpp).
    std::optional<std::size_t> batchTriangles;
};

class GlRenderer final : public Renderer {
  public:
    // Needs a current OpenGL 3.3 core or OpenGL ES 3 context; null, with the reason logged,
    // when there is none. Each program is built when a frame first draws with it (a program
    // that does not build is logged, and what it draws is left out). The context must outlive
    // the renderer.
    static std::unique_ptr<GlRenderer> Create(GlRendererOptions options = {});
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    void Render(const RenderFrame& frame) override;
    std::optional<Image> CaptureLastFrame() override;
    const RenderStats& Stats() const override { return stats_; }
    std::string_view Name() const override { return "OpenGL"; }

    // The GL_RENDERER string, e.g. to tell software rendering apart in logs.
    std::string_view Device() const;

  private:
    struct Impl;
    explicit GlRenderer(std::unique_ptr<Impl> impl);

    std::unique_ptr<Impl> impl_;
    RenderStats stats_;
};

} // namespace engine::render
