#pragma once
// The smallest pieces content is made of: a named child carrying a built-in mesh, and plain
// materials.

#include "engine/core/color.hpp"
#include "engine/core/math.hpp"
#include "engine/render/material.hpp"
#include "engine/render/primitive_meshes.hpp"

#include <string_view>

namespace engine {
class GameObject;
}

namespace game::content {

// A child `name` at `offset`, scaled to `size`, drawing `kind` in `material`; returns it.
engine::GameObject& AddMesh(engine::GameObject& parent, std::string_view name,
                            engine::render::MeshKind kind, engine::Vec3 offset, engine::Vec3 size,
                            const engine::render::Material& material);

engine::render::Material Plain(engine::Color color, float specular = 0.25f);

} // namespace game::content
