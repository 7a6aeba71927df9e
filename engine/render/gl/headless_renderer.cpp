/*
 * Chooses the renderer for a run without a window and ties an OpenGL renderer to the context it
 * draws in. The offscreen path needs a context first and then a renderer made in it. If either
 * fails it warns and falls back to the null renderer, so the caller gets a renderer in every case.
 */
#include "engine/render/gl/headless_renderer.hpp"

#include "engine/core/log.hpp"
#include "engine/render/gl/offscreen_context.hpp"
#include "engine/render/null_renderer.hpp"

namespace engine::render {
namespace {

// Owns the context so it outlives the renderer made in it.
class OffscreenRenderer final : public Renderer {
  public:
    OffscreenRenderer(std::unique_ptr<OffscreenContext> context,
                      std::unique_ptr<GlRenderer> renderer)
        : context_(std::move(context)), renderer_(std::move(renderer)) {}
    // GL objects can only be deleted while their context is current, and another may have been
    // made current since.
    ~OffscreenRenderer() override {
        context_->MakeCurrent();
        renderer_.reset();
    }
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    // Relies on the context still being current on the calling thread, as Create() left it.
    void Render(const RenderFrame& frame) override { renderer_->Render(frame); }
    std::optional<Image> CaptureLastFrame() override { return renderer_->CaptureLastFrame(); }
    const RenderStats& Stats() const override { return renderer_->Stats(); }
    std::string_view Name() const override { return "offscreen OpenGL"; }

  private:
    std::unique_ptr<OffscreenContext> context_;
    std::unique_ptr<GlRenderer> renderer_;
};

} // namespace

std::unique_ptr<Renderer> CreateHeadlessRenderer(HeadlessKind kind, GlRendererOptions options) {
    if (kind == HeadlessKind::Offscreen) {
        if (auto context = OffscreenContext::Create()) {
            // The context has no surface, so there is no window to copy a frame to.
            options.presentToBoundFramebuffer = false;
            if (auto renderer = GlRenderer::Create(std::move(options))) {
                return std::make_unique<OffscreenRenderer>(std::move(context), std::move(renderer));
            }
        }
        log::Warning(
            "headless: no offscreen OpenGL here; drawing nothing (screenshots are unavailable)");
    }
    return std::make_unique<NullRenderer>();
}

} // namespace engine::render
