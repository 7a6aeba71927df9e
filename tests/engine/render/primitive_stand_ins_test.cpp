// The built-in stand-ins: sound closed meshes, each cheaper than the one before, each straying
// from the full primitive no further than it claims (so the sizes it is drawn at are honest).
#include "engine/render/frustum.hpp"
#include "engine/render/primitive_stand_ins.hpp"
#include "mesh_checks.hpp"

#include <gtest/gtest.h>

namespace engine::render {
namespace {

class PrimitiveStandInTest : public testing::TestWithParam<MeshKind> {};

TEST_P(PrimitiveStandInTest, CheaperEachStepAndNoFurtherFromTheShapeThanClaimed) {
    const MeshData full = MakePrimitive(GetParam());
    // Errors are stated as a fraction of the full mesh's bounding radius, which makes them
    // independent of scale. A claim of 0.1 on a radius of 0.5 allows the surfaces to be 0.05
    // apart.
    const float radius = ComputeBounds(full).radius;
    const std::vector<PrimitiveStandIn> standIns = PrimitiveStandInsWithErrors(GetParam());
    ASSERT_FALSE(standIns.empty());
    std::size_t triangles = full.TriangleCount();
    float error = 0.0f;
    for (std::size_t i = 0; i < standIns.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "stand-in " << i);
        const PrimitiveStandIn& s = standIns[i];
        testing_support::ExpectSoundFaces(s.mesh);
        testing_support::ExpectClosed(s.mesh);
        EXPECT_LT(s.mesh.TriangleCount(), triangles);
        EXPECT_GT(s.error, error) << "coarser ones serve smaller sizes";
        EXPECT_LE(testing_support::SurfaceDistance(full, s.mesh), s.error * radius);
        triangles = s.mesh.TriangleCount();
        error = s.error;
    }
}

INSTANTIATE_TEST_SUITE_P(CurvedKinds, PrimitiveStandInTest,
                         testing::Values(MeshKind::RoundedBox, MeshKind::Sphere, MeshKind::Capsule,
                                         MeshKind::Cylinder, MeshKind::Cone, MeshKind::Torus,
                                         MeshKind::Frustum),
                         [](const testing::TestParamInfo<MeshKind>& info) {
                             std::string name(MeshKindName(info.param));
                             std::erase(name, ' ');
                             return name;
                         });

TEST(PrimitiveStandIns, TheLibraryDrawsEachJustBelowTheSizeItsErrorAllows) {
    MeshLibrary library;
    const auto triangles = [&](MeshId id) { return library.Find(id)->TriangleCount(); };
    for (const MeshKind kind :
         {MeshKind::RoundedBox, MeshKind::Sphere, MeshKind::Capsule, MeshKind::Cylinder,
          MeshKind::Cone, MeshKind::Torus, MeshKind::Frustum}) {
        SCOPED_TRACE(MeshKindName(kind));
        const MeshId id = BuiltinMesh(kind);
        std::size_t finer = MakePrimitive(kind).TriangleCount();
        for (const PrimitiveStandIn& s : PrimitiveStandInsWithErrors(kind)) {
            // A mesh drawn with a radius of that many pixels is off by radius times error, and the
            // limit is where this reaches kStandInErrorPixels. If that were 0.5, an error of 0.01
            // would give 50 pixels.
            EXPECT_NEAR(s.BelowPixels() * s.error, kStandInErrorPixels, 1e-4f);
            // Two percent to either side keeps rounding at the strict limit out of the result. It
            // also relies on neighbouring limits being further apart than that.
            EXPECT_EQ(triangles(library.ForSize(id, s.BelowPixels() * 1.02f)), finer);
            EXPECT_EQ(triangles(library.ForSize(id, s.BelowPixels() * 0.98f)),
                      s.mesh.TriangleCount());
            finer = s.mesh.TriangleCount();
        }
    }
    // Flat shapes gain nothing from fewer triangles, so their list must be empty.
    for (const MeshKind kind :
         {MeshKind::Box, MeshKind::Octahedron, MeshKind::Plane, MeshKind::Wedge})
        EXPECT_TRUE(PrimitiveStandInsWithErrors(kind).empty()) << MeshKindName(kind);
}

} // namespace
} // namespace engine::render
