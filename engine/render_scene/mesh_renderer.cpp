/*
 * Keeps the mesh in the scene renderer's list, and so in collected frames, from OnEnable() to
 * OnDisable().
 */
#include "engine/render_scene/mesh_renderer.hpp"

#include "engine/render_scene/scene_renderer.hpp"
#include "engine/scene/runtime.hpp"

namespace engine::render {

void MeshRenderer::OnEnable() {
    runtime().Module<SceneRenderer>().Register(*this);
}

void MeshRenderer::OnDisable() {
    // Null means there is no renderer to leave.
    if (auto* renderer = runtime().FindModule<SceneRenderer>()) renderer->Unregister(*this);
}

} // namespace engine::render
