/*
 * Hands the stored gradient to the scene renderer when the component starts.
 */
#include "game/run/LevelSkyboxSetter.hpp"

#include "engine/render_scene/scene_renderer.hpp"
#include "engine/scene/runtime.hpp"

namespace game {

void LevelSkyboxSetter::Start() {
    runtime().Module<engine::render::SceneRenderer>().SetSky(SkyBox);
}

} // namespace game
