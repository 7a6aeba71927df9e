// Every built-in mesh: sound indices, unit normals, faces wound around their normals, closed
// surfaces and the documented size.
#include "engine/render/mesh_library.hpp"
#include "engine/render/primitive_meshes.hpp"
#include "mesh_checks.hpp"

#include <gtest/gtest.h>

namespace engine::render {
namespace {

// A kind paired with the size its mesh must have when built with default settings.
struct PrimitiveCase {
    MeshKind kind;
    Vec3 extent; // full size along x, y, z
};

// Each TEST_P below runs once for every case in the instantiation list, so a new kind is covered
// by adding it there.
class PrimitiveMeshTest : public testing::TestWithParam<PrimitiveCase> {};

TEST_P(PrimitiveMeshTest, IndicesNormalsAndWindingAreSound) {
    testing_support::ExpectSoundFaces(MakePrimitive(GetParam().kind));
}

TEST_P(PrimitiveMeshTest, FitsItsDocumentedSize) {
    const MeshData mesh = MakePrimitive(GetParam().kind);
    // The bounds start inside out, so the first vertex replaces both of them.
    Vec3 lo{1e9f}, hi{-1e9f};
    for (const Vertex& v : mesh.vertices) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
    }
    const Vec3 expected = GetParam().extent;
    for (int axis = 0; axis < 3; ++axis) {
        // The tolerance leaves room for curved shapes, whose flat facets need not reach the full
        // width on every axis.
        EXPECT_NEAR(hi[axis] - lo[axis], expected[axis], 0.02f) << "axis " << axis;
        // The two limits cancel when the mesh is centred: a capsule's -1 and 1 along y add up to
        // 0.
        EXPECT_NEAR(hi[axis] + lo[axis], 0.0f, 1e-4f) << "centred on axis " << axis;
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, PrimitiveMeshTest,
                         testing::Values(PrimitiveCase{MeshKind::Box, Vec3{1.0f}},
                                         PrimitiveCase{MeshKind::RoundedBox, Vec3{1.0f}},
                                         PrimitiveCase{MeshKind::Sphere, Vec3{1.0f}},
                                         PrimitiveCase{MeshKind::Capsule, Vec3{1.0f, 2.0f, 1.0f}},
                                         PrimitiveCase{MeshKind::Cylinder, Vec3{1.0f, 2.0f, 1.0f}},
                                         PrimitiveCase{MeshKind::Cone, Vec3{1.0f}},
                                         PrimitiveCase{MeshKind::Octahedron, Vec3{1.0f}},
                                         PrimitiveCase{MeshKind::Plane, Vec3{1.0f, 0.0f, 1.0f}},
                                         PrimitiveCase{MeshKind::Torus, Vec3{1.0f, 0.25f, 1.0f}},
                                         PrimitiveCase{MeshKind::Wedge, Vec3{1.0f}},
                                         PrimitiveCase{MeshKind::Frustum, Vec3{1.0f}}),
                         [](const testing::TestParamInfo<PrimitiveCase>& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // spaces in the kind names have to go.
                             std::string name(MeshKindName(info.param.kind));
                             std::erase(name, ' ');
                             return name;
                         });

TEST(PrimitiveMeshes, ClosedShapesHaveNoOpenEdges) {
    // Plane is left out because it is a single sheet, whose rim edges have no neighbour to run
    // back along them.
    for (const MeshKind kind :
         {MeshKind::Box, MeshKind::RoundedBox, MeshKind::Sphere, MeshKind::Capsule,
          MeshKind::Cylinder, MeshKind::Cone, MeshKind::Octahedron, MeshKind::Torus,
          MeshKind::Wedge, MeshKind::Frustum}) {
        SCOPED_TRACE(MeshKindName(kind));
        testing_support::ExpectClosed(MakePrimitive(kind));
    }
}

TEST(PrimitiveMeshes, BoxHasFourCornersAFace) {
    const MeshData box = MakeBox();
    // Three faces meet at a corner, each with its own normal, so positions cannot be shared
    // between faces: 6 faces of 4 vertices, and 6 of 2 triangles.
    EXPECT_EQ(box.vertices.size(), 24u);
    EXPECT_EQ(box.TriangleCount(), 12u);
}

TEST(PrimitiveMeshes, RoundedBoxRadiusIsClampedToHalfTheSmallestSide) {
    // The radius asked for is 5, but half the smallest side is 0.1. The top must therefore stay at
    // y = 0.1, the box's own half height.
    const MeshData mesh = MakeRoundedBox(Vec3{2.0f, 0.2f, 2.0f}, 5.0f);
    float top = -1e9f;
    for (const Vertex& v : mesh.vertices)
        top = std::max(top, v.position.y);
    EXPECT_NEAR(top, 0.1f, 1e-4f);
}

// The rounded box's cheapest curved stand-in: one quad a face, a cut along every edge and a
// triangle at every corner, on the faces' own corners so it costs no more vertices than a box.
TEST(PrimitiveMeshes, BevelledBoxCutsEdgesAndCornersOnTheFacesCorners) {
    const MeshData mesh = MakeBevelledBox(Vec3{2.0f, 1.0f, 1.0f}, 0.2f);
    testing_support::ExpectSoundFaces(mesh);
    testing_support::ExpectClosed(mesh);
    EXPECT_EQ(mesh.vertices.size(), 24u);
    // Six faces and twelve edge cuts of two triangles each, plus one triangle at each of eight
    // corners, make 44.
    EXPECT_EQ(mesh.TriangleCount(), 6u * 2 + 12 * 2 + 8);
    Vec3 lo{1e9f}, hi{-1e9f};
    // For a vertex with normal (1, 0, 0) the dot product below is simply its x, which must be 1.0,
    // half the box's length of 2. Taking the absolute normal lets the opposite face use the same
    // expectation.
    for (const Vertex& v : mesh.vertices) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
        // Every corner sits on its face, the bevel in from the face's rim.
        EXPECT_NEAR(glm::dot(v.position, v.normal),
                    glm::dot(Vec3{1.0f, 0.5f, 0.5f}, glm::abs(v.normal)), 1e-5f);
    }
    EXPECT_NEAR(hi.x - lo.x, 2.0f, 1e-5f);
    EXPECT_NEAR(hi.y - lo.y, 1.0f, 1e-5f);
    EXPECT_EQ(MakeBevelledBox(Vec3{1.0f}, 0.0f).TriangleCount(), 12u) << "no bevel: a plain box";
    // The bevel is far wider than the box is high. If it were applied in full, or the side faces
    // shrank to nothing, corners would cross or weld together and the edge count would no longer
    // pair up.
    testing_support::ExpectClosed(MakeBevelledBox(Vec3{1.0f, 0.2f, 1.0f}, 5.0f));
}

// The shapes whose form is more than their size: the wedge's slope, the frustum's taper, the
// torus's hole.
TEST(PrimitiveMeshes, WedgeSlopesFromItsTopBackEdgeToItsBottomFront) {
    const MeshData mesh = MakeWedge(Vec3{2.0f, 1.0f, 4.0f});
    // The bottom, the back and the slope are rectangles of two triangles, and the two ends are
    // single triangles.
    EXPECT_EQ(mesh.TriangleCount(), 3u * 2 + 2);
    for (const Vertex& v : mesh.vertices) {
        if (v.position.y > 0.49f) {
            EXPECT_NEAR(v.position.z, -2.0f, 1e-5f) << "the top is only at the back";
        }
        // Of the wedge's faces only the slope has a normal that points both up and forwards, so
        // this picks out its vertices.
        if (v.normal.y > 0.0f && v.normal.z > 0.0f) {
            // On the slope: y falls from 0.5 at the back to -0.5 at the front.
            EXPECT_NEAR(v.position.y, 0.5f - (v.position.z + 2.0f) / 4.0f, 1e-5f);
            // The slope drops 1 over a depth of 4, so it runs along (0, -1, 4). The normal is at
            // right angles to that, along (0, 4, 1), which makes z over y a quarter.
            EXPECT_NEAR(v.normal.z / v.normal.y, 1.0f / 4.0f, 1e-5f);
        }
    }
}

TEST(PrimitiveMeshes, FrustumTapersFromItsBottomRadiusToItsTop) {
    const MeshData mesh = MakeFrustum(0.5f, 0.2f, 1.0f, 12);
    for (const Vertex& v : mesh.vertices) {
        const float r = glm::length(Vec2{v.position.x, v.position.z});
        // Cap centres lie on the axis and have radius zero, so neither ring's radius applies to
        // them.
        if (r < 0.01f) continue; // a cap's centre
        // The height is 1, so the top ring is at y = 0.5. Everything else must lie on the bottom
        // radius, which also shows that there are no rings in between.
        if (v.position.y > 0.49f) {
            EXPECT_NEAR(r, 0.2f, 1e-5f);
        } else {
            EXPECT_NEAR(r, 0.5f, 1e-5f);
        }
    }
}

TEST(PrimitiveMeshes, TorusLeavesItsMiddleOpen) {
    const MeshData mesh = MakeTorus(0.4f, 0.1f, 16, 8);
    for (const Vertex& v : mesh.vertices) {
        // Distance from the y axis. The tube's middle circle has radius 0.4 and the tube 0.1, so
        // it must stay between 0.3 and 0.5, which also keeps the division by r below away from
        // zero.
        const float r = glm::length(Vec2{v.position.x, v.position.z});
        EXPECT_GE(r, 0.3f - 1e-5f);
        EXPECT_LE(r, 0.5f + 1e-5f);
        // Every normal points away from the tube's middle circle.
        const Vec3 middle = Vec3{v.position.x, 0.0f, v.position.z} * (0.4f / r);
        // Both vectors have unit length, so a dot product of 1 means they point the same way. On
        // the outer rim, at r = 0.5, the middle point is at 0.4 and the difference points straight
        // outwards.
        EXPECT_NEAR(glm::dot(v.normal, glm::normalize(v.position - middle)), 1.0f, 1e-4f);
    }
}

TEST(MeshLibrary, BuiltinsHaveFixedIdsAndAddedMeshesGetNewOnes) {
    MeshLibrary library;
    // Kinds are made by casting a counter, which relies on the MeshKind values running from 0
    // without gaps.
    for (int k = 0; k < kMeshKindCount; ++k) {
        const MeshData* mesh = library.Find(BuiltinMesh(static_cast<MeshKind>(k)));
        ASSERT_NE(mesh, nullptr);
        EXPECT_EQ(mesh->TriangleCount(), MakePrimitive(static_cast<MeshKind>(k)).TriangleCount());
    }
    const MeshId added = library.Add(MakePlane(Vec2{3.0f}, 2));
    EXPECT_GT(added.value, static_cast<std::uint32_t>(kMeshKindCount));
    // Two divisions each way make 4 cells of 2 triangles.
    EXPECT_EQ(library.Find(added)->TriangleCount(), 8u);
    EXPECT_EQ(library.Find(MeshId{0}), nullptr);
    EXPECT_EQ(library.Find(MeshId{999}), nullptr);
}

TEST(MeshLibrary, CurvedPrimitivesHaveCoarserStandInsAndFlatOnesNone) {
    MeshLibrary library;
    for (const MeshKind kind :
         {MeshKind::RoundedBox, MeshKind::Sphere, MeshKind::Capsule, MeshKind::Cylinder,
          MeshKind::Cone, MeshKind::Torus, MeshKind::Frustum}) {
        const MeshId id = BuiltinMesh(kind);
        const MeshId coarse = library.Coarse(id);
        ASSERT_NE(coarse, id) << MeshKindName(kind);
        EXPECT_LE(library.Find(coarse)->TriangleCount() * 2, library.Find(id)->TriangleCount())
            << MeshKindName(kind);
    }
    for (const MeshKind kind :
         {MeshKind::Box, MeshKind::Octahedron, MeshKind::Plane, MeshKind::Wedge}) {
        EXPECT_EQ(library.Coarse(BuiltinMesh(kind)), BuiltinMesh(kind));
    }
    const MeshId custom = library.Add(MakeSphere(1.0f, 32, 32), MakeSphere(1.0f, 6, 4));
    EXPECT_EQ(library.Find(library.Coarse(custom))->TriangleCount(),
              MakeSphere(1.0f, 6, 4).TriangleCount());
    // An unknown id comes back unchanged, so a caller still has to handle Find returning null for
    // it.
    EXPECT_EQ(library.Coarse(MeshId{12345}), MeshId{12345});
}

} // namespace
} // namespace engine::render
