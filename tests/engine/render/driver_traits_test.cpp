// Telling software rasterisers from GPUs by the driver's GL_RENDERER string.
#include "engine/render/gl/driver_traits.hpp"

#include <gtest/gtest.h>

namespace engine::render::gl {
namespace {

TEST(DriverTraits, OnlySoftwareRasterisersHandMeshesOverInBatches) {
    // Mentioning LLVM is not enough to be software: the Radeon driver names it too. A GPU-style
    // wrapper such as zink still counts as software when llvmpipe does its drawing, and an empty
    // name counts as a GPU.
    const struct {
        const char* renderer;
        bool software;
    } cases[] = {{"llvmpipe (LLVM 15.0.6, 256 bits)", true},
                 {"softpipe", true},
                 {"zink (llvmpipe (LLVM 15.0.6, 256 bits))", true},
                 {"Google SwiftShader", true},
                 {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
                 {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)", false},
                 {"Adreno (TM) 640", false},
                 {"", false}};
    for (const auto& c : cases) {
        EXPECT_EQ(IsSoftwareRasteriser(c.renderer), c.software) << c.renderer;
        // A batch size of 0 means meshes are not split into batches.
        EXPECT_EQ(DefaultBatchTriangles(c.renderer) > 0, c.software) << c.renderer;
    }
}

} // namespace
} // namespace engine::render::gl
