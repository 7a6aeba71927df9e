#pragma once
// What the frame loop draws through: the OpenGL renderer in a window or offscreen, or the null
// renderer in headless runs without a GL context.

#include "engine/render/image.hpp"
#include "engine/render/render_frame.hpp"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string_view>

namespace engine::render {

struct RenderStats {
    std::size_t frames = 0;
    std::size_t drawCalls = 0; // of the last frame
    std::size_t meshInstances = 0;
    std::size_t visibleMeshInstances =
        0; // inside the camera's view (all of them for the null renderer)
    std::size_t coarseMeshInstances = 0; // of those, drawn as their coarse stand-ins
    std::size_t shadows = 0;
    std::size_t particles = 0;
    std::size_t canvasQuads = 0;
    std::size_t glyphs = 0;
};

class Renderer {
  public:
    virtual ~Renderer() = default;

    virtual void Render(const RenderFrame& frame) = 0;
    // The last rendered frame, top row first; null (with the reason logged) when this renderer
    // keeps no pixels or nothing was rendered yet.
    virtual std::optional<Image> CaptureLastFrame() = 0;
    virtual const RenderStats& Stats() const = 0;
    virtual std::string_view Name() const = 0;
};

// Writes the last frame as a PNG; false with a clear message when there is none to write.
bool WriteScreenshot(Renderer& renderer, const std::filesystem::path& path);
// The same for a frame read back earlier (null when there was none), from `renderer`.
bool WriteScreenshot(const std::optional<Image>& frame, std::string_view renderer,
                     const std::filesystem::path& path);

} // namespace engine::render
