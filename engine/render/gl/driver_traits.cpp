/*
 * Recognises CPU rasterisers by name in the driver's renderer string and picks the batch size from
 * that.
 */
#include "engine/render/gl/driver_traits.hpp"

#include <array>

namespace engine::render::gl {

bool IsSoftwareRasteriser(std::string_view rendererName) {
    constexpr std::array<std::string_view, 3> kNames{"llvmpipe", "softpipe", "SwiftShader"};
    for (const std::string_view name : kNames) {
        // A substring match, so text around the name does not matter, but its case does.
        if (rendererName.find(name) != std::string_view::npos) return true;
    }
    return false;
}

std::size_t DefaultBatchTriangles(std::string_view rendererName) {
    return IsSoftwareRasteriser(rendererName) ? kSoftwareBatchTriangles : 0;
}

} // namespace engine::render::gl
