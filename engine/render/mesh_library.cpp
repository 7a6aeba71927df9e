#include "engine/render/mesh_library.hpp"

#include "engine/core/log.hpp"
#include "engine/render/primitive_stand_ins.hpp"

#include <algorithm>
#include <cmath>

namespace engine::render {

MeshLibrary::MeshLibrary() {
    for (int k = 0; k < kMeshKindCount; ++k)
        Add(MakePrimitive(static_cast<MeshKind>(k)));
    // Stand-ins after every primitive, so BuiltinMesh(kind) stays kind + 1.
    for (int k = 0; k < kMeshKindCount; ++k) {
        // Nothing sorts these levels here, so ForSize relies on PrimitiveStandIns giving the
        // largest size first.
        for (StandIn& standIn : PrimitiveStandIns(static_cast<MeshKind>(k))) {
            const MeshId id = Add(std::move(standIn.mesh));
            levels_[static_cast<std::size_t>(k)].push_back({id, standIn.belowPixels});
        }
    }
}

MeshId MeshLibrary::Add(MeshData mesh) {
    meshes_.push_back(std::move(mesh));
    levels_.emplace_back();
    return MeshId{static_cast<std::uint32_t>(meshes_.size())};
}

MeshId MeshLibrary::Add(MeshData mesh, MeshData coarse) {
    std::vector<StandIn> standIns;
    standIns.push_back({std::move(coarse), kCoarseBelowPixels});
    return Add(std::move(mesh), std::move(standIns));
}

MeshId MeshLibrary::Add(MeshData mesh, std::vector<StandIn> standIns) {
    const MeshId id = Add(std::move(mesh));
    // Gathered in a local list because each Add below grows levels_ and may move its entries in
    // memory.
    std::vector<Level> levels;
    for (StandIn& standIn : standIns) {
        // The negated comparison also rejects NaN, which would break the ordering the sort needs.
        if (standIn.mesh.indices.empty() || !(standIn.belowPixels > 0.0f) ||
            !std::isfinite(standIn.belowPixels)) {
            log::Warning("render: a stand-in of mesh {} has no triangles or no size to serve "
                         "below ({} pixels); the mesh draws itself there",
                         id.value, standIn.belowPixels);
            continue;
        }
        levels.push_back({Add(std::move(standIn.mesh)), standIn.belowPixels});
    }
    std::stable_sort(levels.begin(), levels.end(),
                     [](const Level& a, const Level& b) { return a.belowPixels > b.belowPixels; });
    levels_[id.value - 1] = std::move(levels);
    return id;
}

const MeshData* MeshLibrary::Find(MeshId id) const {
    if (id.value == 0 || id.value > meshes_.size()) return nullptr;
    return &meshes_[id.value - 1];
}

const std::vector<MeshLibrary::Level>* MeshLibrary::LevelsOf(MeshId id) const {
    if (id.value == 0 || id.value > levels_.size()) return nullptr;
    return &levels_[id.value - 1];
}

MeshId MeshLibrary::Coarse(MeshId id) const {
    const std::vector<Level>* levels = LevelsOf(id);
    return levels && !levels->empty() ? levels->front().mesh : id;
}

MeshId MeshLibrary::ForSize(MeshId id, float pixels) const {
    const std::vector<Level>* levels = LevelsOf(id);
    if (!levels) return id;
    MeshId drawn = id;
    // With levels at 24 and 8 pixels, a radius of 30 keeps the mesh itself, 10 takes the first
    // level and 5 the second; exactly 24 still draws the mesh itself.
    for (const Level& level : *levels) {
        if (pixels >= level.belowPixels) break;
        drawn = level.mesh;
    }
    return drawn;
}

} // namespace engine::render
