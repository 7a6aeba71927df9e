/*
 * Creates named child objects with a mesh renderer, and materials with just a colour and a
 * specular strength set.
 */
#include "game/content/MeshPieces.hpp"

#include "engine/render_scene/mesh_renderer.hpp"
#include "engine/scene/game_object.hpp"

#include <string>

namespace game::content {

engine::GameObject& AddMesh(engine::GameObject& parent, std::string_view name,
                            engine::render::MeshKind kind, engine::Vec3 offset, engine::Vec3 size,
                            const engine::render::Material& material) {
    // Offset and size are local, so they follow the parent's own transform.
    engine::GameObject& mesh = parent.AddChild(std::string(name));
    mesh.transform().SetLocalPosition(offset);
    mesh.transform().SetLocalScale(size);
    mesh.AddComponent<engine::render::MeshRenderer>(kind, material);
    return mesh;
}

// Shininess and emissive keep the defaults of Material.
engine::render::Material Plain(engine::Color color, float specular) {
    engine::render::Material m;
    m.baseColor = color;
    m.specular = specular;
    return m;
}

} // namespace game::content
