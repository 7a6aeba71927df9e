/*
 * Keeps the caster in the scene renderer's list from OnEnable() to OnDisable().
 */
#include "engine/render_scene/blob_shadow_caster.hpp"

#include "engine/render_scene/scene_renderer.hpp"
#include "engine/scene/runtime.hpp"

namespace engine::render {

void BlobShadowCaster::OnEnable() {
    runtime().Module<SceneRenderer>().Register(*this);
}

void BlobShadowCaster::OnDisable() {
    // Null means there is no renderer to leave.
    if (auto* renderer = runtime().FindModule<SceneRenderer>()) renderer->Unregister(*this);
}

} // namespace engine::render
