/*
 * Measures and asserts the geometry of triangle meshes, treating the index list as consecutive
 * triples. The soundness and closedness checks report through gtest, while the distance code lays
 * sample points over one mesh's triangles and projects each onto the triangles of the other.
 * ExpectSoundFaces tests that the index count divides by three and that the indices are in range.
 * The other functions look up vertices without such tests, so they need a mesh for which both
 * hold.
 */
#include "mesh_checks.hpp"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <tuple>

namespace engine::render::testing_support {
namespace {

// The point of triangle abc nearest p (Ericson, Real-Time Collision Detection, 5.1.5).
Vec3 ClosestOnTriangle(Vec3 p, Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 ab = b - a, ac = c - a, ap = p - a;
    const float d1 = glm::dot(ab, ap), d2 = glm::dot(ac, ap);
    // The dot products place p against the corners and edges in turn. Both being non-positive puts
    // p behind corner a along ab and along ac, so a itself is nearest.
    if (d1 <= 0 && d2 <= 0) return a;
    const Vec3 bp = p - b;
    const float d3 = glm::dot(ab, bp), d4 = glm::dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) return b;
    // vc, vb and va are unnormalised barycentric weights of c, b and a. A non-positive weight puts
    // p beyond the opposite edge, and the two sign tests keep its projection between that edge's
    // ends. With d1 = 1 and d3 = -3 the answer is a quarter of the way from a to b.
    const float vc = d1 * d4 - d3 * d2;
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
    const Vec3 cp = p - c;
    const float d5 = glm::dot(ab, cp), d6 = glm::dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) return c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0 && d4 - d3 >= 0 && d5 - d6 >= 0)
        return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    // Only points that project inside the triangle get here, so dividing by the sum turns the
    // weights into fractions that add up to one.
    const float denominator = 1.0f / (va + vb + vc);
    return a + ab * (vb * denominator) + ac * (vc * denominator);
}

Vec3 Corner(const MeshData& mesh, std::size_t t, int k) {
    return mesh.vertices[mesh.indices[t + static_cast<std::size_t>(k)]].position;
}

float DistanceTo(const MeshData& mesh, Vec3 p) {
    // Starting at infinity lets the first triangle replace it; a mesh without triangles leaves the
    // result infinite.
    float best = INFINITY;
    for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
        const Vec3 q =
            ClosestOnTriangle(p, Corner(mesh, t, 0), Corner(mesh, t, 1), Corner(mesh, t, 2));
        best = std::min(best, glm::length(p - q));
    }
    return best;
}

// The furthest a point of `from` lies from `to`: corners, edges and insides of every triangle.
float OneWay(const MeshData& from, const MeshData& to) {
    // Three steps with i + j <= 3 give 4 + 3 + 2 + 1 = 10 points a triangle: three corners, two on
    // each edge and the centre.
    constexpr int kSteps = 3;
    float worst = 0.0f;
    for (std::size_t t = 0; t < from.indices.size(); t += 3) {
        const Vec3 a = Corner(from, t, 0), b = Corner(from, t, 1), c = Corner(from, t, 2);
        for (int i = 0; i <= kSteps; ++i) {
            for (int j = 0; i + j <= kSteps; ++j) {
                const Vec3 p = a + (b - a) * (static_cast<float>(i) / kSteps) +
                               (c - a) * (static_cast<float>(j) / kSteps);
                worst = std::max(worst, DistanceTo(to, p));
            }
        }
    }
    return worst;
}

} // namespace

void ExpectSoundFaces(const MeshData& mesh) {
    ASSERT_FALSE(mesh.vertices.empty());
    ASSERT_GT(mesh.TriangleCount(), 0u);
    ASSERT_EQ(mesh.indices.size() % 3, 0u);
    // This has to be fatal, because the loops below use the indices to read vertices.
    for (const std::uint32_t i : mesh.indices)
        ASSERT_LT(i, mesh.vertices.size());
    for (const Vertex& v : mesh.vertices)
        EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
    for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
        const Vertex& a = mesh.vertices[mesh.indices[t]];
        const Vertex& b = mesh.vertices[mesh.indices[t + 1]];
        const Vertex& c = mesh.vertices[mesh.indices[t + 2]];
        // The cross product's direction follows the winding and its length is twice the area, so
        // zero length means collapsed corners.
        const Vec3 face = glm::cross(b.position - a.position, c.position - a.position);
        ASSERT_GT(glm::length(face), 0.0f) << "degenerate triangle " << t / 3;
        EXPECT_GT(glm::dot(face, a.normal + b.normal + c.normal), 0.0f)
            << "triangle " << t / 3 << " faces inwards";
    }
}

void ExpectClosed(const MeshData& mesh) {
    // Rounding to a grid of 0.0001 welds vertices that share a place but differ in normal: 0.5 and
    // 0.50001 both become 5000.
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
        // Neighbours wound alike cross their shared edge in opposite directions: triangles ABC and
        // BAD contribute A to B and B to A.
        const auto back = edges.find({edge.second, edge.first});
        EXPECT_TRUE(back != edges.end() && back->second == 1) << "open edge";
    }
}

float SurfaceDistance(const MeshData& a, const MeshData& b) {
    // Both directions are needed: a small patch lying on a large surface is at distance zero from
    // it, while the large surface strays far from the patch.
    return std::max(OneWay(a, b), OneWay(b, a));
}

} // namespace engine::render::testing_support
