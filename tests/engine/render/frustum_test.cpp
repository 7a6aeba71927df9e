// Culling against the camera's view: spheres in, out and straddling each plane.
#include "engine/render/frustum.hpp"
#include "engine/render/primitive_meshes.hpp"
#include "engine/render/render_frame.hpp"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

namespace engine::render {
namespace {

// The sphere is given in world space; the name is printed when its case fails.
struct CullCase {
    const char* name;
    Vec3 center;
    float radius;
    bool visible;
};

class FrustumTest : public testing::TestWithParam<CullCase> {};

// A camera at the origin looking along +z, 90 degrees up and down, square, clipping 1..100.
TEST_P(FrustumTest, KeepsWhatTouchesTheView) {
    const CameraView camera =
        MakePerspectiveCamera(Vec3{0}, IdentityQuat(), 90.0f, 1.0f, 1.0f, 100.0f);
    // Multiplying the projection by the view gives planes in world space, so spheres need no
    // transform before the test.
    const Frustum frustum = Frustum::FromViewProjection(camera.projection * camera.view);
    EXPECT_EQ(frustum.Intersects({GetParam().center, GetParam().radius}), GetParam().visible)
        << GetParam().name;
}

// At 90 degrees the view reaches as far sideways as it is deep: 10 each way at z = 10. A centre at
// x = -10.5 is about 0.35 from the slanted left plane, less than its radius of 1, so it stays. The
// sphere at z = -0.5 reaches 1.5, past the near plane at 1, and the one at 105 reaches back to 95,
// inside the far plane at 100.
INSTANTIATE_TEST_SUITE_P(
    Cases, FrustumTest,
    testing::Values(CullCase{"ahead", {0, 0, 10}, 1, true},
                    CullCase{"behind", {0, 0, -10}, 1, false},
                    CullCase{"behind but reaching in", {0, 0, -0.5f}, 2, true},
                    CullCase{"far past the far plane", {0, 0, 150}, 10, false},
                    CullCase{"straddling the far plane", {0, 0, 105}, 10, true},
                    CullCase{"left of the view", {-30, 0, 10}, 1, false},
                    CullCase{"just touching the left edge", {-10.5f, 0, 10}, 1, true},
                    CullCase{"above the view", {0, 30, 10}, 1, false},
                    CullCase{"below the view", {0, -30, 10}, 1, false}));

TEST(Frustum, BoundsCoverEveryVertexAndFollowTheWorldMatrix) {
    const MeshData capsule = MakeCapsule();
    const BoundingSphere local = ComputeBounds(capsule);
    EXPECT_NEAR(local.radius, 1.0f, 1e-4f);
    for (const Vertex& v : capsule.vertices)
        EXPECT_LE(glm::length(v.position - local.center), local.radius + 1e-5f);
    // The scale applies before the move, so the centre lands at x = 5 unscaled.
    const Mat4 world = glm::scale(glm::translate(Mat4(1.0f), Vec3{5, 0, 0}), Vec3{1, 3, 1});
    const BoundingSphere placed = Transform(local, world);
    EXPECT_NEAR(placed.center.x, 5.0f, 1e-5f);
    // A sphere cannot stretch along one axis, so the radius of 1 grows by the largest scale, 3, to
    // still hold the mesh.
    EXPECT_NEAR(placed.radius, 3.0f, 1e-5f) << "the largest axis scale";
}

} // namespace
} // namespace engine::render
