// The runtime's modules are made together, in the order docs/runtime.md lists.

#include "engine/anim/animation_module.hpp"
#include "engine/camera/camera_rig.hpp"
#include "engine/modules/runtime_modules.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/platform/services/services.hpp"
#include "engine/platform/trace/trace.hpp"
#include "engine/render_scene/scene_renderer.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/tween/tween_service.hpp"
#include "engine/ui/interface.hpp"

#include <gtest/gtest.h>

namespace {

// ModuleTypes() is compared as a whole list, so a missing, extra or reordered module fails the
// test, not only an absent one.
TEST(RuntimeModules, AreMadeInTheirFixedOrderWhoeverAsksFirst) {
    const std::vector<std::type_index> order = {typeid(engine::Trace),
                                                typeid(engine::Services),
                                                typeid(engine::ui::Interface),
                                                typeid(engine::PhysicsWorld),
                                                typeid(engine::tween::TweenService),
                                                typeid(engine::AnimationModule),
                                                typeid(engine::camera::CameraRig),
                                                typeid(engine::render::SceneRenderer)};
    // Each half uses its own runtime, because a module made once keeps its place in that runtime's
    // list.
    engine::Runtime plain;
    engine::CreateRuntimeModules(plain);
    EXPECT_EQ(plain.ModuleTypes(), order);

    // One already made by a first use keeps its place at the front; the rest follow in order.
    engine::Runtime early;
    (void)early.Module<engine::ui::Interface>();
    engine::CreateRuntimeModules(early);
    // The erase has to come before the insert. Interface sits at index 2 of the fixed order;
    // inserting first would move Services to index 2 and the erase would drop that instead. The
    // result runs Interface, Trace, Services, PhysicsWorld and on.
    std::vector<std::type_index> expected = order;
    expected.erase(expected.begin() + 2);
    expected.insert(expected.begin(), typeid(engine::ui::Interface));
    EXPECT_EQ(early.ModuleTypes(), expected);
}

} // namespace
