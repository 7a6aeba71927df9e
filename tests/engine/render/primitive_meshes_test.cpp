// Every built-in mesh: sound indices, unit normals, faces wound around their normals, closed
// surfaces and the documented size.
#include "engine/render/mesh_library.hpp"
#include "engine/render/primitive_meshes.hpp"

#include <gtest/gtest.h>
#include <map>
#include <tuple>

namespace engine::render {
namespace {

struct PrimitiveCase {
    MeshKind kind;
    Vec3 extent; // full size along x, y, z
};

class PrimitiveMeshTest : public testing::TestWithParam<PrimitiveCase> {};

TEST_P(PrimitiveMeshTest, IndicesNormalsAndWindingAreSound) {
    const MeshData mesh = MakePrimitive(GetParam().kind);
    ASSERT_FALSE(mesh.vertices.empty());
    ASSERT_GT(mesh.TriangleCount(), 0u);
    ASSERT_EQ(mesh.indices.size() % 3, 0u);
    for (const std::uint32_t i : mesh.indices)
        ASSERT_LT(i, mesh.vertices.size());
    for (const Vertex& v : mesh.vertices)
        EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
    for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
        const Vertex& a = mesh.vertices[mesh.indices[t]];
        const Vertex& b = mesh.vertices[mesh.indices[t + 1]];
        const Vertex& c = mesh.vertices[mesh.indices[t + 2]];
        const Vec3 face = glm::cross(b.position - a.position, c.position - a.position);
        ASSERT_GT(glm::length(face), 0.0f) << "degenerate triangle " << t / 3;
        EXPECT_GT(glm::dot(face, a.normal + b.normal + c.normal), 0.0f)
            << "triangle " << t / 3 << " faces inwards";
    }
}

TEST_P(PrimitiveMeshTest, FitsItsDocumentedSize) {
    const MeshData mesh = MakePrimitive(GetParam().kind);
    Vec3 lo{1e9f}, hi{-1e9f};
    for (const Vertex& v : mesh.vertices) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
    }
    const Vec3 expected = GetParam().extent;
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(hi[axis] - lo[axis], expected[axis], 0.02f) << "axis " << axis;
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
                                         PrimitiveCase{MeshKind::Plane, Vec3{1.0f, 0.0f, 1.0f}}),
                         [](const testing::TestParamInfo<PrimitiveCase>& info) {
                             std::string name(MeshKindName(info.param.kind));
                             std::erase(name, ' ');
                             return name;
                         });

// Welding equal positions, each edge of a closed surface is used once in each direction.
TEST(PrimitiveMeshes, ClosedShapesHaveNoOpenEdges) {
    for (const MeshKind kind :
         {MeshKind::Box, MeshKind::RoundedBox, MeshKind::Sphere, MeshKind::Capsule,
          MeshKind::Cylinder, MeshKind::Cone, MeshKind::Octahedron}) {
        SCOPED_TRACE(MeshKindName(kind));
        const MeshData mesh = MakePrimitive(kind);
        const auto key = [](const Vec3& p) {
            return std::make_tuple(std::lround(p.x * 1e4f), std::lround(p.y * 1e4f),
                                   std::lround(p.z * 1e4f));
        };
        using Key = decltype(key(Vec3{}));
        std::map<std::pair<Key, Key>, int> edges;
        for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
            for (int e = 0; e < 3; ++e) {
                const Key from = key(mesh.vertices[mesh.indices[t + e]].position);
                const Key to = key(mesh.vertices[mesh.indices[t + (e + 1) % 3]].position);
                ++edges[{from, to}];
            }
        }
        for (const auto& [edge, count] : edges) {
            EXPECT_EQ(count, 1) << "edge used twice in the same direction";
            const auto back = edges.find({edge.second, edge.first});
            EXPECT_TRUE(back != edges.end() && back->second == 1) << "open edge";
        }
    }
}

TEST(PrimitiveMeshes, BoxHasFourCornersAFace) {
    const MeshData box = MakeBox();
    EXPECT_EQ(box.vertices.size(), 24u);
    EXPECT_EQ(box.TriangleCount(), 12u);
}

TEST(PrimitiveMeshes, RoundedBoxRadiusIsClampedToHalfTheSmallestSide) {
    const MeshData mesh = MakeRoundedBox(Vec3{2.0f, 0.2f, 2.0f}, 5.0f);
    float top = -1e9f;
    for (const Vertex& v : mesh.vertices)
        top = std::max(top, v.position.y);
    EXPECT_NEAR(top, 0.1f, 1e-4f);
}

TEST(MeshLibrary, BuiltinsHaveFixedIdsAndAddedMeshesGetNewOnes) {
    MeshLibrary library;
    for (int k = 0; k < kMeshKindCount; ++k) {
        const MeshData* mesh = library.Find(BuiltinMesh(static_cast<MeshKind>(k)));
        ASSERT_NE(mesh, nullptr);
        EXPECT_EQ(mesh->TriangleCount(), MakePrimitive(static_cast<MeshKind>(k)).TriangleCount());
    }
    const MeshId added = library.Add(MakePlane(Vec2{3.0f}, 2));
    EXPECT_GT(added.value, static_cast<std::uint32_t>(kMeshKindCount));
    EXPECT_EQ(library.Find(added)->TriangleCount(), 8u);
    EXPECT_EQ(library.Find(MeshId{0}), nullptr);
    EXPECT_EQ(library.Find(MeshId{999}), nullptr);
}

TEST(MeshLibrary, CurvedPrimitivesHaveCoarserStandInsAndFlatOnesNone) {
    MeshLibrary library;
    for (const MeshKind kind : {MeshKind::RoundedBox, MeshKind::Sphere, MeshKind::Capsule,
                                MeshKind::Cylinder, MeshKind::Cone}) {
        const MeshId id = BuiltinMesh(kind);
        const MeshId coarse = library.Coarse(id);
        ASSERT_NE(coarse, id) << MeshKindName(kind);
        EXPECT_LE(library.Find(coarse)->TriangleCount() * 2, library.Find(id)->TriangleCount())
            << MeshKindName(kind);
    }
    for (const MeshKind kind : {MeshKind::Box, MeshKind::Octahedron, MeshKind::Plane}) {
        EXPECT_EQ(library.Coarse(BuiltinMesh(kind)), BuiltinMesh(kind));
    }
    const MeshId custom = library.Add(MakeSphere(1.0f, 32, 32), MakeSphere(1.0f, 6, 4));
    EXPECT_EQ(library.Find(library.Coarse(custom))->TriangleCount(),
              MakeSphere(1.0f, 6, 4).TriangleCount());
    EXPECT_EQ(library.Coarse(MeshId{12345}), MeshId{12345});
}

} // namespace
} // namespace engine::render
