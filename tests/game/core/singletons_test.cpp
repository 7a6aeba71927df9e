// Single-instance bases: who becomes Instance, what a duplicate does, and that destruction
// clears it so the next runtime starts clean.

#include "engine/core/log.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/runtime.hpp"
#include "game/core/MonoSingletons.hpp"
#include "game/core/UpdateBehaviour.hpp"

#include <gtest/gtest.h>

namespace {

// Passing itself as the template argument gives Solo an Instance of its own, and the null message
// tested below carries this class's name.
class Solo : public game::MonoSingletons<Solo> {};

TEST(MonoSingletons, FirstStaysTheInstanceAndADuplicateLives) {
    engine::Runtime rt;
    auto& first = rt.CreateObject("a").AddComponent<Solo>();
    auto& secondObject = rt.CreateObject("b");
    secondObject.AddComponent<Solo>();
    rt.Run(2);
    EXPECT_EQ(Solo::Instance(), &first);
    // The duplicate loses nothing here: its component and its object both stay, unlike a second
    // UpdateBehaviour, whose object goes.
    EXPECT_NE(secondObject.GetComponent<Solo>(), nullptr);
    EXPECT_FALSE(secondObject.IsDestroyed());
}

TEST(MonoSingletons, EmptyInstanceLogsItsTypeName) {
    // Declared outside the block so that it outlives the runtime and is still collecting when
    // Instance is asked for below.
    engine::log::Capture capture;
    {
        engine::Runtime rt;
        auto& object = rt.CreateObject("a");
        object.AddComponent<Solo>();
        rt.Destroy(object);
        rt.Step();
    }
    EXPECT_EQ(Solo::Instance(), nullptr);
    EXPECT_TRUE(capture.Contains("Solo MonoSingletons is null"));
}

TEST(UpdateBehaviour, RaisesEachFrameAndEachPhysicsStep) {
    engine::Runtime rt; // 1/60 s frames, 0.02 s physics steps
    auto& dispatcher = rt.CreateObject("updates").AddComponent<game::UpdateBehaviour>();
    int updates = 0;
    int fixed = 0;
    dispatcher.OnUpdate.Add([&] { ++updates; });
    dispatcher.OnFixedUpdate.Add([&] { ++fixed; });
    // Sixty frames of 1/60 s make one second, and 1 / 0.02 gives 50 physics steps. The tolerance
    // of one allows for a step that falls right on the boundary.
    rt.Run(60);
    EXPECT_EQ(updates, 60);
    EXPECT_NEAR(fixed, 50, 1);
    EXPECT_EQ(game::UpdateBehaviour::Instance(), &dispatcher);
}

TEST(UpdateBehaviour, DuplicateDestroysItsObjectAndBothSurviveSceneChanges) {
    engine::Runtime rt;
    rt.AddSceneToBuild("main", [](engine::Scene& scene) {
        scene.CreateObject("first").AddComponent<game::UpdateBehaviour>();
        scene.CreateObject("second").AddComponent<game::UpdateBehaviour>();
    });
    rt.LoadSceneNow(0);
    rt.Step();
    auto* first = rt.Find("first");
    ASSERT_NE(first, nullptr);
    // The object was created in "main" but is found in the persistent scene, which is what carries
    // it across scene loads.
    EXPECT_EQ(first->scene(), &rt.persistentScene());
    EXPECT_EQ(rt.Find("second"), nullptr);
    EXPECT_EQ(game::UpdateBehaviour::Instance(), first->GetComponent<game::UpdateBehaviour>());
}

} // namespace
