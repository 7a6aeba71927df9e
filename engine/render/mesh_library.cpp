#include "engine/render/mesh_library.hpp"

namespace engine::render {

MeshLibrary::MeshLibrary() {
    for (int k = 0; k < kMeshKindCount; ++k) meshes_.push_back(MakePrimitive(static_cast<MeshKind>(k)));
}

MeshId MeshLibrary::Add(MeshData mesh) {
    meshes_.push_back(std::move(mesh));
    return MeshId{static_cast<std::uint32_t>(meshes_.size())};
}

const MeshData* MeshLibrary::Find(MeshId id) const {
    if (id.value == 0 || id.value > meshes_.size()) return nullptr;
    return &meshes_[id.value - 1];
}

} // namespace engine::render
