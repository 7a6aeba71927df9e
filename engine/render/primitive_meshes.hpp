#pragma once
// Meshes made in code. Each is centred at the origin; the defaults fit a unit cube, except the
// capsule and the cylinder, which stand 2 tall (diameter 1), and the torus, a ring 1 across and
// a quarter as thick. The plane lies in XZ facing +y.

#include "engine/render/mesh_data.hpp"

#include <string_view>

namespace engine::render {

// New kinds go at the end: a kind's number is its built-in mesh id (BuiltinMesh).
enum class MeshKind {
    Box,
    RoundedBox,
    Sphere,
    Capsule,
    Cylinder,
    Cone,
    Octahedron,
    Plane,
    Torus,
    Wedge,
    Frustum
};

inline constexpr int kMeshKindCount = 11;

std::string_view MeshKindName(MeshKind kind);

MeshData MakeBox(Vec3 size = Vec3{1.0f});
// Corners and edges rounded with the given radius (clamped to half the smallest side).
// Default tessellations are modest: a level holds thousands of meshes and phones (and software
// rasterisers) pay for every vertex.
MeshData MakeRoundedBox(Vec3 size = Vec3{1.0f}, float radius = 0.15f, int segments = 2);
// Edges and corners cut flat `bevel` deep (clamped like the rounded box's radius), with the faces'
// normals at every corner so the cuts shade as if rounded: a rounded box far away.
MeshData MakeBevelledBox(Vec3 size = Vec3{1.0f}, float bevel = 0.15f);
MeshData MakeSphere(float radius = 0.5f, int slices = 16, int stacks = 12);
MeshData MakeCapsule(float radius = 0.5f, float height = 2.0f, int slices = 16, int stacks = 5);
MeshData MakeCylinder(float radius = 0.5f, float height = 2.0f, int slices = 16);
MeshData MakeCone(float radius = 0.5f, float height = 1.0f, int slices = 16);
MeshData MakeOctahedron(float radius = 0.5f);
MeshData MakePlane(Vec2 size = Vec2{1.0f}, int subdivisions = 1);
// A ring around the y axis: `radius` from the axis to the middle of its tube of `tubeRadius`.
MeshData MakeTorus(float radius = 0.375f, float tubeRadius = 0.125f, int slices = 20,
                   int tubeSlices = 8);
// A ramp: a box whose top face has shrunk to its back edge (at -z), so the slope faces up and
// forward. Scaled and turned it makes fins, ears, wings and spikes of flat faces.
MeshData MakeWedge(Vec3 size = Vec3{1.0f});
// A cone cut short: `bottomRadius` at the bottom, `topRadius` at the top, closed at both ends.
// Tapered limbs, boot shafts and cuffs; flattened, a cape or a shield.
MeshData MakeFrustum(float bottomRadius = 0.5f, float topRadius = 0.25f, float height = 1.0f,
                     int slices = 16);

// The kind's mesh with its default size.
MeshData MakePrimitive(MeshKind kind);

} // namespace engine::render
