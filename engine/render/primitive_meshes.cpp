#include "engine/render/primitive_meshes.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <vector>

namespace engine::render {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Appends a triangle unless it has no area, wound counter-clockwise around its vertex normals.
// Builders can then lay out grids in whatever order is natural and still get consistent faces.
void AddTriangle(MeshData& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vec3& pa = mesh.vertices[a].position;
    const Vec3& pb = mesh.vertices[b].position;
    const Vec3& pc = mesh.vertices[c].position;
    const Vec3 face = glm::cross(pb - pa, pc - pa);
    if (glm::dot(face, face) < 1e-14f) return;
    const Vec3 normal = mesh.vertices[a].normal + mesh.vertices[b].normal + mesh.vertices[c].normal;
    if (glm::dot(face, normal) < 0.0f) std::swap(b, c);
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

// Quads between consecutive rows of a (rows x columns) grid of vertices starting at `first`.
void AddGrid(MeshData& mesh, std::uint32_t first, int rows, int columns) {
    for (int r = 0; r + 1 < rows; ++r) {
        for (int c = 0; c + 1 < columns; ++c) {
            const auto i00 = first + static_cast<std::uint32_t>(r * columns + c);
            const auto i01 = i00 + 1;
            const auto i10 = i00 + static_cast<std::uint32_t>(columns);
            const auto i11 = i10 + 1;
            AddTriangle(mesh, i00, i10, i11);
            AddTriangle(mesh, i00, i11, i01);
        }
    }
}

// One point of a profile revolved around the y axis: distance from the axis, height, and the
// normal's radial and vertical parts.
struct ProfilePoint {
    float radius;
    float y;
    float normalRadial;
    float normalY;
};

void Revolve(MeshData& mesh, const std::vector<ProfilePoint>& profile, int slices) {
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    const auto rows = static_cast<int>(profile.size());
    for (int r = 0; r < rows; ++r) {
        const ProfilePoint& p = profile[static_cast<std::size_t>(r)];
        for (int s = 0; s <= slices; ++s) {
            const float u = static_cast<float>(s) / static_cast<float>(slices);
            const float angle = u * 2.0f * kPi;
            const float cs = std::cos(angle);
            const float sn = std::sin(angle);
            Vertex v;
            v.position = {p.radius * cs, p.y, p.radius * sn};
            v.normal = glm::normalize(Vec3{p.normalRadial * cs, p.normalY, p.normalRadial * sn});
            v.uv = {u, static_cast<float>(r) / static_cast<float>(std::max(rows - 1, 1))};
            mesh.vertices.push_back(v);
        }
    }
    AddGrid(mesh, first, rows, slices + 1);
}

// A flat disc facing up (normalY 1) or down (-1) at height y.
void Cap(MeshData& mesh, float radius, float y, float normalY, int slices) {
    Revolve(mesh, {{0.0f, y, 0.0f, normalY}, {radius, y, 0.0f, normalY}}, slices);
}

// Profile of a hemisphere-capped body: a quarter circle from the bottom pole up to the equator
// at `bottom`, then from the equator at `top` up to the top pole.
std::vector<ProfilePoint> RoundProfile(float radius, float bottom, float top, int stacksPerHalf) {
    std::vector<ProfilePoint> profile;
    for (int i = 0; i <= stacksPerHalf; ++i) {
        const float a =
            -kPi / 2 + kPi / 2 * static_cast<float>(i) / static_cast<float>(stacksPerHalf);
        profile.push_back(
            {radius * std::cos(a), bottom + radius * std::sin(a), std::cos(a), std::sin(a)});
    }
    for (int i = (top == bottom ? 1 : 0); i <= stacksPerHalf; ++i) {
        const float a = kPi / 2 * static_cast<float>(i) / static_cast<float>(stacksPerHalf);
        profile.push_back(
            {radius * std::cos(a), top + radius * std::sin(a), std::cos(a), std::sin(a)});
    }
    return profile;
}

// Coordinates along one side of a rounded box: dense inside the rounded bands, one step across
// the flat middle.
std::vector<float> RoundedAxis(float half, float radius, int segments) {
    std::vector<float> out;
    for (int i = 0; i <= segments; ++i) {
        const float a = kPi / 2 * static_cast<float>(i) / static_cast<float>(segments);
        out.push_back(-half + radius - radius * std::cos(a));
    }
    for (int i = segments; i >= 0; --i) {
        const float a = kPi / 2 * static_cast<float>(i) / static_cast<float>(segments);
        out.push_back(half - radius + radius * std::cos(a));
    }
    out.erase(std::unique(out.begin(), out.end(),
                          [](float x, float y) { return std::abs(x - y) < 1e-6f; }),
              out.end());
    return out;
}

} // namespace

std::string_view MeshKindName(MeshKind kind) {
    static constexpr std::array<std::string_view, kMeshKindCount> names{
        "box",        "rounded box", "sphere", "capsule", "cylinder", "cone",
        "octahedron", "plane",       "torus",  "wedge",   "frustum"};
    return names[static_cast<std::size_t>(kind)];
}

MeshData MakeBox(Vec3 size) {
    return MakeRoundedBox(size, 0.0f, 1);
}

MeshData MakeRoundedBox(Vec3 size, float radius, int segments) {
    const Vec3 half = glm::abs(size) * 0.5f;
    radius = std::clamp(radius, 0.0f, std::min({half.x, half.y, half.z}));
    segments = std::max(segments, 1);
    MeshData mesh;
    // Each face is a grid on the plain box surface; points in the rounded bands are pulled onto
    // the rounded surface, so neighbouring faces meet exactly along their shared borders.
    for (int axis = 0; axis < 3; ++axis) {
        const int ua = (axis + 1) % 3;
        const int va = (axis + 2) % 3;
        const std::vector<float> us = RoundedAxis(half[ua], radius, radius > 0 ? segments : 1);
        const std::vector<float> vs = RoundedAxis(half[va], radius, radius > 0 ? segments : 1);
        for (const float sign : {1.0f, -1.0f}) {
            const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
            for (const float v : vs) {
                for (const float u : us) {
                    Vec3 p{};
                    p[axis] = sign * half[axis];
                    p[ua] = u;
                    p[va] = v;
                    Vertex vert;
                    Vec3 faceNormal{};
                    faceNormal[axis] = sign;
                    if (radius > 0.0f) {
                        const Vec3 inner = glm::clamp(p, -half + radius, half - radius);
                        const Vec3 out = p - inner;
                        const float len = glm::length(out);
                        vert.normal = len > 1e-6f ? out / len : faceNormal;
                        vert.position = inner + vert.normal * radius;
                    } else {
                        vert.normal = faceNormal;
                        vert.position = p;
                    }
                    vert.uv = {(u + half[ua]) / (2 * half[ua]), (v + half[va]) / (2 * half[va])};
                    mesh.vertices.push_back(vert);
                }
            }
            AddGrid(mesh, first, static_cast<int>(vs.size()), static_cast<int>(us.size()));
        }
    }
    return mesh;
}

MeshData MakeBevelledBox(Vec3 size, float bevel) {
    const Vec3 half = glm::abs(size) * 0.5f;
    bevel = std::clamp(bevel, 0.0f, std::min({half.x, half.y, half.z}));
    const Vec3 inner = half - bevel;
    MeshData mesh;
    // Each face's corners, inset by the bevel: index (axis * 2 + side) * 4 + corner, the corner's
    // bits giving its sign along the face's two other axes. Faces are one quad each; every cut
    // edge is a quad between two faces' corners, every cut corner a triangle between three.
    const auto corner = [](int axis, int side, int bits) {
        return static_cast<std::uint32_t>((axis * 2 + side) * 4 + bits);
    };
    for (int axis = 0; axis < 3; ++axis) {
        for (int side = 0; side < 2; ++side) {
            const float sign = side == 0 ? 1.0f : -1.0f;
            for (int bits = 0; bits < 4; ++bits) {
                Vertex v;
                v.normal[axis] = sign;
                v.normal[(axis + 1) % 3] = 0.0f;
                v.normal[(axis + 2) % 3] = 0.0f;
                v.position[axis] = sign * half[axis];
                v.position[(axis + 1) % 3] = (bits & 1 ? -1.0f : 1.0f) * inner[(axis + 1) % 3];
                v.position[(axis + 2) % 3] = (bits & 2 ? -1.0f : 1.0f) * inner[(axis + 2) % 3];
                v.uv = {bits & 1 ? 0.0f : 1.0f, bits & 2 ? 0.0f : 1.0f};
                mesh.vertices.push_back(v);
            }
            AddTriangle(mesh, corner(axis, side, 0), corner(axis, side, 1), corner(axis, side, 3));
            AddTriangle(mesh, corner(axis, side, 0), corner(axis, side, 3), corner(axis, side, 2));
        }
    }
    // The corner of face (axis, side) at the signs s (0 or 1 per axis, 1 for negative).
    const auto at = [&](int axis, const std::array<int, 3>& s) {
        return corner(axis, s[static_cast<std::size_t>(axis)],
                      s[static_cast<std::size_t>((axis + 1) % 3)] |
                          (s[static_cast<std::size_t>((axis + 2) % 3)] << 1));
    };
    for (int a = 0; a < 3; ++a) {
        const int b = (a + 1) % 3;
        const int c = (a + 2) % 3;
        for (int sa = 0; sa < 2; ++sa) {
            for (int sb = 0; sb < 2; ++sb) {
                std::array<int, 3> lo{}, hi{}; // the edge along c, at its two ends
                lo[static_cast<std::size_t>(a)] = hi[static_cast<std::size_t>(a)] = sa;
                lo[static_cast<std::size_t>(b)] = hi[static_cast<std::size_t>(b)] = sb;
                lo[static_cast<std::size_t>(c)] = 0;
                hi[static_cast<std::size_t>(c)] = 1;
                AddTriangle(mesh, at(a, lo), at(b, lo), at(b, hi));
                AddTriangle(mesh, at(a, lo), at(b, hi), at(a, hi));
            }
        }
    }
    for (int bits = 0; bits < 8; ++bits) {
        const std::array<int, 3> s{bits & 1, (bits >> 1) & 1, (bits >> 2) & 1};
        AddTriangle(mesh, at(0, s), at(1, s), at(2, s));
    }
    return mesh;
}

MeshData MakeSphere(float radius, int slices, int stacks) {
    MeshData mesh;
    Revolve(mesh, RoundProfile(radius, 0.0f, 0.0f, std::max(stacks / 2, 1)), std::max(slices, 3));
    return mesh;
}

MeshData MakeCapsule(float radius, float height, int slices, int stacks) {
    const float body = std::max(height * 0.5f - radius, 0.0f);
    MeshData mesh;
    Revolve(mesh, RoundProfile(radius, -body, body, std::max(stacks, 1)), std::max(slices, 3));
    return mesh;
}

MeshData MakeCylinder(float radius, float height, int slices) {
    slices = std::max(slices, 3);
    const float h = height * 0.5f;
    MeshData mesh;
    Revolve(mesh, {{radius, -h, 1.0f, 0.0f}, {radius, h, 1.0f, 0.0f}}, slices);
    Cap(mesh, radius, h, 1.0f, slices);
    Cap(mesh, radius, -h, -1.0f, slices);
    return mesh;
}

MeshData MakeCone(float radius, float height, int slices) {
    slices = std::max(slices, 3);
    const float h = height * 0.5f;
    // The side's normal leans up by the slope: perpendicular to the line from rim to apex.
    const Vec2 n = glm::normalize(Vec2{height, radius});
    MeshData mesh;
    Revolve(mesh, {{radius, -h, n.x, n.y}, {0.0f, h, n.x, n.y}}, slices);
    Cap(mesh, radius, -h, -1.0f, slices);
    return mesh;
}

MeshData MakeOctahedron(float radius) {
    MeshData mesh;
    const std::array<Vec3, 6> tips{Vec3{radius, 0, 0},  Vec3{-radius, 0, 0}, Vec3{0, radius, 0},
                                   Vec3{0, -radius, 0}, Vec3{0, 0, radius},  Vec3{0, 0, -radius}};
    for (const int x : {0, 1}) {
        for (const int y : {2, 3}) {
            for (const int z : {4, 5}) {
                const Vec3 normal = glm::normalize(tips[x] + tips[y] + tips[z]);
                const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
                for (const int t : {x, y, z}) {
                    mesh.vertices.push_back(
                        {tips[static_cast<std::size_t>(t)],
                         normal,
                         {0.5f + tips[static_cast<std::size_t>(t)].x / (2 * radius),
                          0.5f + tips[static_cast<std::size_t>(t)].z / (2 * radius)}});
                }
                AddTriangle(mesh, first, first + 1, first + 2);
            }
        }
    }
    return mesh;
}

MeshData MakePlane(Vec2 size, int subdivisions) {
    subdivisions = std::max(subdivisions, 1);
    MeshData mesh;
    for (int r = 0; r <= subdivisions; ++r) {
        for (int c = 0; c <= subdivisions; ++c) {
            const float u = static_cast<float>(c) / static_cast<float>(subdivisions);
            const float v = static_cast<float>(r) / static_cast<float>(subdivisions);
            mesh.vertices.push_back(
                {{(u - 0.5f) * size.x, 0.0f, (v - 0.5f) * size.y}, kUp, {u, v}});
        }
    }
    AddGrid(mesh, 0, subdivisions + 1, subdivisions + 1);
    return mesh;
}

MeshData MakeTorus(float radius, float tubeRadius, int slices, int tubeSlices) {
    tubeSlices = std::max(tubeSlices, 3);
    // The tube's circle as a profile, revolved: its first and last points meet, closing it.
    std::vector<ProfilePoint> profile;
    for (int i = 0; i <= tubeSlices; ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(tubeSlices);
        profile.push_back({radius + tubeRadius * std::cos(a), tubeRadius * std::sin(a), std::cos(a),
                           std::sin(a)});
    }
    MeshData mesh;
    Revolve(mesh, profile, std::max(slices, 3));
    return mesh;
}

MeshData MakeWedge(Vec3 size) {
    const Vec3 h = glm::abs(size) * 0.5f;
    MeshData mesh;
    // Each face has its own corners, so its normal is flat.
    const auto face = [&](Vec3 normal, std::initializer_list<Vec3> corners) {
        const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
        for (const Vec3& c : corners)
            mesh.vertices.push_back({c, normal, {c.x / (2 * h.x) + 0.5f, c.z / (2 * h.z) + 0.5f}});
        for (std::uint32_t k = 1; k + 1 < corners.size(); ++k)
            AddTriangle(mesh, first, first + k, first + k + 1);
    };
    const Vec3 slope = glm::normalize(Vec3{0.0f, 2 * h.z, 2 * h.y});
    face({0, -1, 0}, {{-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, -h.y, h.z}, {-h.x, -h.y, h.z}});
    face({0, 0, -1}, {{-h.x, -h.y, -h.z}, {-h.x, h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, -h.y, -h.z}});
    face(slope, {{-h.x, h.y, -h.z}, {-h.x, -h.y, h.z}, {h.x, -h.y, h.z}, {h.x, h.y, -h.z}});
    for (const float side : {-1.0f, 1.0f})
        face({side, 0, 0},
             {{side * h.x, -h.y, -h.z}, {side * h.x, -h.y, h.z}, {side * h.x, h.y, -h.z}});
    return mesh;
}

MeshData MakeFrustum(float bottomRadius, float topRadius, float height, int slices) {
    slices = std::max(slices, 3);
    const float h = height * 0.5f;
    // The side's normal leans by the taper: perpendicular to the line from rim to rim.
    const Vec2 n = glm::normalize(Vec2{height, bottomRadius - topRadius});
    MeshData mesh;
    Revolve(mesh, {{bottomRadius, -h, n.x, n.y}, {topRadius, h, n.x, n.y}}, slices);
    Cap(mesh, topRadius, h, 1.0f, slices);
    Cap(mesh, bottomRadius, -h, -1.0f, slices);
    return mesh;
}

MeshData MakePrimitive(MeshKind kind) {
    switch (kind) {
    case MeshKind::Box:
        return MakeBox();
    case MeshKind::RoundedBox:
        return MakeRoundedBox();
    case MeshKind::Sphere:
        return MakeSphere();
    case MeshKind::Capsule:
        return MakeCapsule();
    case MeshKind::Cylinder:
        return MakeCylinder();
    case MeshKind::Cone:
        return MakeCone();
    case MeshKind::Octahedron:
        return MakeOctahedron();
    case MeshKind::Plane:
        return MakePlane();
    case MeshKind::Torus:
        return MakeTorus();
    case MeshKind::Wedge:
        return MakeWedge();
    case MeshKind::Frustum:
        return MakeFrustum();
    }
    return MakeBox();
}

} // namespace engine::render
