// Which instances a frame draws and in what order, without a GPU.
#include "engine/render/mesh_selection.hpp"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

namespace engine::render {
namespace {

// Tests fill frame_ through Add and then call Select, which runs the selection against a library
// holding the built-in meshes.
class MeshSelectionTest : public testing::Test {
  protected:
    MeshSelectionTest() {
        frame_.height = 1280;
        // The camera sits at the origin and sees along +z, so a larger z in the tests means
        // further away. The aspect ratio is width over height, for an upright 720 by 1280 picture.
        frame_.camera = MakePerspectiveCamera(Vec3{0}, IdentityQuat(), 60.0f, 720.0f / 1280.0f);
    }

    void Add(MeshKind kind, Vec3 position, float scale = 1.0f) {
        frame_.meshes.push_back(
            {BuiltinMesh(kind), glm::scale(glm::translate(Mat4(1.0f), position), Vec3{scale}), {}});
    }

    MeshSelection Select() {
        MeshSelection out;
        SelectMeshes(
            frame_, library_,
            [this](MeshId id) -> const BoundingSphere* {
                // A null result tells the selection that the id has no mesh to measure.
                if (!library_.Find(id)) return nullptr;
                // Every lookup overwrites the same member, so the returned pointer describes the
                // requested mesh only until the next lookup.
                bounds_ = ComputeBounds(*library_.Find(id));
                return &bounds_;
            },
            out);
        return out;
    }

    MeshLibrary library_;
    RenderFrame frame_;
    BoundingSphere bounds_;
};

TEST_F(MeshSelectionTest, GroupsByMeshAndDrawsNearestFirstWithinAGroup) {
    Add(MeshKind::Box, {0, 0, 30}); // 0
    Add(MeshKind::Cone, {0, 0, 5}); // 1
    Add(MeshKind::Box, {0, 0, 10}); // 2
    Add(MeshKind::Box, {0, 0, 20}); // 3
    Add(MeshKind::Cone, {0, 0, 3}); // 4
    const MeshSelection s = Select();
    // The values are indices into frame_.meshes: boxes at 10, 20 and 30, then cones at 3 and 5.
    // The nearest instance of all is a cone, yet the boxes come first, so distance orders
    // instances only inside a group.
    EXPECT_EQ(s.order, (std::vector<std::size_t>{2, 3, 0, 4, 1}));
    // GroupEnd takes a position in order and gives the position one past that group: boxes fill 0
    // to 2, cones 3 and 4.
    EXPECT_EQ(s.GroupEnd(0), 3u);
    EXPECT_EQ(s.GroupEnd(3), 5u);
}

TEST_F(MeshSelectionTest, SmallCurvedMeshesDrawTheirStandInsAndTinyOnesNothing) {
    Add(MeshKind::Sphere, {0, 0, 5});                       // big on screen
    Add(MeshKind::Sphere, {0, 0, 200});                     // a few pixels: coarse
    // By the radius formula used further down, these spheres measure about 111, 2.8 and 0.03
    // pixels.
    Add(MeshKind::Sphere, {0, 0, 900}, 0.05f);              // under a pixel: dropped
    Add(MeshKind::Sphere, {0, 0, -5});                      // behind: dropped
    frame_.meshes.push_back({MeshId{999}, Mat4(1.0f), {}}); // unknown: dropped
    const MeshSelection s = Select();
    ASSERT_EQ(s.order.size(), 2u);
    EXPECT_EQ(s.coarse, 1u);
    EXPECT_EQ(s.drawn[0], BuiltinMesh(MeshKind::Sphere));
    EXPECT_NE(s.drawn[1], BuiltinMesh(MeshKind::Sphere));
    EXPECT_LT(library_.Find(s.drawn[1])->TriangleCount(),
              library_.Find(BuiltinMesh(MeshKind::Sphere))->TriangleCount());
}

// The size on screen that picks a stand-in is the bounding sphere's radius in pixels: here
// 0.5 * (1280 / 2) / tan(30 degrees) / depth.
TEST_F(MeshSelectionTest, StandInsFollowTheRadiusOnScreen) {
    // The depths ascend so that nearest-first drawing keeps drawn[i] paired with depths[i]. They
    // run from about 277 pixels down to 1.8, which is still large enough to be drawn.
    const float depths[] = {2, 5, 12, 25, 50, 100, 300};
    for (const float depth : depths)
        Add(MeshKind::Sphere, {0, 0, depth});
    const MeshSelection s = Select();
    ASSERT_EQ(s.order.size(), std::size(depths));
    for (std::size_t i = 0; i < std::size(depths); ++i) {
        const float pixels = 0.5f * 640.0f / std::tan(glm::radians(30.0f)) / depths[i];
        EXPECT_EQ(s.drawn[i], library_.ForSize(BuiltinMesh(MeshKind::Sphere), pixels))
            << "at depth " << depths[i] << " (" << pixels << " pixels)";
    }
}

} // namespace
} // namespace engine::render
