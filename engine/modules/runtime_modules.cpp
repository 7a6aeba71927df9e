/*
 * Asks the runtime for each of its modules by type, purely for the effect of having them made; the
 * returned values are discarded.
 */
#include "engine/modules/runtime_modules.hpp"

#include "engine/anim/animation_module.hpp"
#include "engine/camera/camera_rig.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/platform/services/services.hpp"
#include "engine/platform/trace/trace.hpp"
#include "engine/render_scene/scene_renderer.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/tween/tween_service.hpp"
#include "engine/ui/interface.hpp"

namespace engine {

// The order of these statements is the order of the modules' hooks within a frame step, so a new
// module's place here decides what it runs after.
void CreateRuntimeModules(Runtime& runtime) {
    (void)runtime.Module<Trace>();
    (void)runtime.Module<Services>();
    (void)runtime.Module<ui::Interface>();
    (void)runtime.Module<PhysicsWorld>();
    (void)runtime.Module<tween::TweenService>();
    (void)runtime.Module<AnimationModule>();
    (void)runtime.Module<camera::CameraRig>();
    (void)runtime.Module<render::SceneRenderer>();
}

} // namespace engine
