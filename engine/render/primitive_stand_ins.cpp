#include "engine/render/primitive_stand_ins.hpp"

namespace engine::render {

// The errors are measured (the furthest any point of either surface lies from the other) and
// rounded up; primitive_stand_ins_test checks them. The rounded box strays so little from its
// chamfered stand-in because its own rounding is only a few segments deep.
std::vector<PrimitiveStandIn> PrimitiveStandInsWithErrors(MeshKind kind) {
    std::vector<PrimitiveStandIn> out;
    switch (kind) {
    case MeshKind::RoundedBox:
        out.push_back({MakeRoundedBox(Vec3{1.0f}, 0.15f, 1), 0.017f});
        out.push_back({MakeBevelledBox(Vec3{1.0f}, 0.115f), 0.032f}); // the depth that strays least
        out.push_back({MakeBox(), 0.15f});
        break;
    case MeshKind::Sphere:
        out.push_back({MakeSphere(0.5f, 12, 8), 0.05f});
        out.push_back({MakeSphere(0.5f, 8, 6), 0.106f});
        out.push_back({MakeSphere(0.5f, 6, 4), 0.186f});
        break;
    case MeshKind::Capsule:
        out.push_back({MakeCapsule(0.5f, 2.0f, 8, 3), 0.052f});
        out.push_back({MakeCapsule(0.5f, 2.0f, 6, 2), 0.095f});
        out.push_back({MakeCapsule(0.5f, 2.0f, 6, 1), 0.175f});
        break;
    case MeshKind::Cylinder:
        out.push_back({MakeCylinder(0.5f, 2.0f, 8), 0.035f});
        out.push_back({MakeCylinder(0.5f, 2.0f, 6), 0.062f});
        break;
    case MeshKind::Cone:
        out.push_back({MakeCone(0.5f, 1.0f, 8), 0.056f});
        out.push_back({MakeCone(0.5f, 1.0f, 6), 0.098f});
        break;
    case MeshKind::Torus:
        out.push_back({MakeTorus(0.375f, 0.125f, 12, 6), 0.051f});
        out.push_back({MakeTorus(0.375f, 0.125f, 10, 5), 0.081f});
        out.push_back({MakeTorus(0.375f, 0.125f, 8, 4), 0.121f});
        break;
    case MeshKind::Frustum:
        out.push_back({MakeFrustum(0.5f, 0.25f, 1.0f, 8), 0.054f});
        out.push_back({MakeFrustum(0.5f, 0.25f, 1.0f, 6), 0.095f});
        break;
    case MeshKind::Box:
    case MeshKind::Octahedron:
    case MeshKind::Plane:
    case MeshKind::Wedge:
        break;
    }
    return out;
}

std::vector<StandIn> PrimitiveStandIns(MeshKind kind) {
    std::vector<StandIn> out;
    for (PrimitiveStandIn& s : PrimitiveStandInsWithErrors(kind)) {
        const float below = s.BelowPixels();
        out.push_back({std::move(s.mesh), below});
    }
    return out;
}

} // namespace engine::render
