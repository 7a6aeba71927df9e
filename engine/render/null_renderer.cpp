/*
 * Fills in frame statistics from the sizes of the frame's lists without drawing; the frame count
 * accumulates, while the other counts set here start afresh on each call.
 */
#include "engine/render/null_renderer.hpp"

#include "engine/core/log.hpp"

namespace engine::render {

void NullRenderer::Render(const RenderFrame& frame) {
    ++stats_.frames;
    stats_.drawCalls = 0;
    stats_.meshInstances = frame.meshes.size();
    // Nothing is culled here, so every instance counts as visible.
    stats_.visibleMeshInstances = frame.meshes.size();
    stats_.shadows = frame.shadows.size();
    stats_.particles = frame.particles.size();
    stats_.canvasQuads = 0;
    stats_.glyphs = 0;
    for (const CanvasItem& item : frame.canvas.Items()) {
        if (std::holds_alternative<QuadItem>(item.item)) ++stats_.canvasQuads;
    }
}

std::optional<Image> NullRenderer::CaptureLastFrame() {
    log::Warning(
        "the null renderer draws no pixels: screenshots need a window or an offscreen GL context");
    return std::nullopt;
}

} // namespace engine::render
