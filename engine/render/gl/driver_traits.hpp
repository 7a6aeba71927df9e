#pragma once
// What the renderer adapts to in the driver under it, read from its GL_RENDERER string.

#include <cstddef>
#include <string_view>

namespace engine::render::gl {

// Rasterisers that run on the CPU (Mesa's llvmpipe and softpipe, also under zink; SwiftShader).
bool IsSoftwareRasteriser(std::string_view rendererName);

// On a software rasteriser the thread that draws also transforms and bins every triangle, and
// the rasteriser's threads only start on what has been handed over: handing the opaque meshes
// over in batches of about this many triangles lets them shade one batch while the next is
// set up, while there are idle cores (batch_tuner.hpp). On a GPU a flush mid-frame only costs
// (a tiling GPU stores and reloads the frame).
inline constexpr std::size_t kSoftwareBatchTriangles = 8000;

// The batch size to hand meshes over in for this driver; 0 for one hand-over at the frame's end.
std::size_t DefaultBatchTriangles(std::string_view rendererName);

} // namespace engine::render::gl
