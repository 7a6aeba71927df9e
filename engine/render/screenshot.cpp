/*
 * Saves a renderer's last frame as a PNG. The first overload reads the frame back and hands it to
 * the second, which logs an error when there is none and otherwise succeeds only if SavePng does.
 */
#include "engine/core/log.hpp"
#include "engine/render/renderer.hpp"

namespace engine::render {

bool WriteScreenshot(Renderer& renderer, const std::filesystem::path& path) {
    return WriteScreenshot(renderer.CaptureLastFrame(), renderer.Name(), path);
}

bool WriteScreenshot(const std::optional<Image>& frame, std::string_view renderer,
                     const std::filesystem::path& path) {
    if (!frame) {
        log::Error("screenshot '{}' not written: the {} renderer has no frame to save",
                   path.string(), renderer);
        return false;
    }
    if (!SavePng(*frame, path)) return false;
    log::Info("screenshot written to '{}' ({}x{})", path.string(), frame->width, frame->height);
    return true;
}

} // namespace engine::render
