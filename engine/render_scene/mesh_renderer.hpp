#pragma once
// Draws a mesh with a material at its object's placement, while enabled and active.

#include "engine/render/material.hpp"
#include "engine/render/mesh_library.hpp"
#include "engine/scene/component.hpp"

namespace engine::render {

class MeshRenderer final : public Cloneable<MeshRenderer> {
  public:
    MeshRenderer() = default;
    explicit MeshRenderer(MeshKind kind, Material material = {})
        : mesh_(BuiltinMesh(kind)), material_(material) {}
    MeshRenderer(MeshId mesh, Material material) : mesh_(mesh), material_(material) {}
    MeshRenderer(const MeshRenderer& other)
        : Cloneable(other), mesh_(other.mesh_), material_(other.material_) {}

    void OnEnable() override;
    void OnDisable() override;

    MeshId mesh() const { return mesh_; }
    void SetMesh(MeshId mesh) { mesh_ = mesh; }
    void SetMesh(MeshKind kind) { mesh_ = BuiltinMesh(kind); }
    const Material& material() const { return material_; }
    Material& material() { return material_; }
    void SetMaterial(const Material& material) { material_ = material; }

  private:
    friend class SceneRenderer;
    MeshId mesh_ = BuiltinMesh(MeshKind::Box);
    Material material_;
    std::size_t slot_ = 0; // where the scene renderer keeps it while enabled
};

} // namespace engine::render
