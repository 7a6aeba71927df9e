#include "engine/render/mesh_library.hpp"

namespace engine::render {
namespace {

// Stand-ins for curved primitives seen from afar, or none (an empty mesh).
MeshData CoarsePrimitive(MeshKind kind) {
    switch (kind) {
    case MeshKind::RoundedBox:
        return MakeRoundedBox(Vec3{1.0f}, 0.15f, 1);
    case MeshKind::Sphere:
        return MakeSphere(0.5f, 8, 6);
    case MeshKind::Capsule:
        return MakeCapsule(0.5f, 2.0f, 8, 2);
    case MeshKind::Cylinder:
        return MakeCylinder(0.5f, 2.0f, 8);
    case MeshKind::Cone:
        return MakeCone(0.5f, 1.0f, 8);
    default:
        return {};
    }
}

} // namespace

MeshLibrary::MeshLibrary() {
    for (int k = 0; k < kMeshKindCount; ++k)
        Add(MakePrimitive(static_cast<MeshKind>(k)));
    for (int k = 0; k < kMeshKindCount; ++k) {
        MeshData coarse = CoarsePrimitive(static_cast<MeshKind>(k));
        if (!coarse.indices.empty()) coarse_[static_cast<std::size_t>(k)] = Add(std::move(coarse));
    }
}

MeshId MeshLibrary::Add(MeshData mesh) {
    meshes_.push_back(std::move(mesh));
    coarse_.push_back(MeshId{});
    return MeshId{static_cast<std::uint32_t>(meshes_.size())};
}

MeshId MeshLibrary::Add(MeshData mesh, MeshData coarse) {
    const MeshId id = Add(std::move(mesh));
    const MeshId stand = Add(std::move(coarse));
    coarse_[id.value - 1] = stand;
    return id;
}

const MeshData* MeshLibrary::Find(MeshId id) const {
    if (id.value == 0 || id.value > meshes_.size()) return nullptr;
    return &meshes_[id.value - 1];
}

MeshId MeshLibrary::Coarse(MeshId id) const {
    if (id.value == 0 || id.value > coarse_.size() || coarse_[id.value - 1].value == 0) return id;
    return coarse_[id.value - 1];
}

} // namespace engine::render
