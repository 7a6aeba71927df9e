// The render stage draws each frame the runtime steps, at the target's current size.
#include "engine/camera/camera.hpp"
#include "engine/render/null_renderer.hpp"
#include "engine/render_scene/mesh_renderer.hpp"
#include "engine/render_scene/render_stage.hpp"

#include <gtest/gtest.h>

namespace engine::render {
namespace {

TEST(RenderStage, DrawsOnceAFrameAtTheCurrentSizeUntilItGoes) {
    Runtime rt;
    rt.AddSceneToBuild("main", nullptr);
    rt.LoadSceneNow(0);
    GameObject& cam = rt.CreateObject("camera");
    // The tag makes this the camera the scene is drawn through, without which no mesh would be
    // counted below.
    cam.SetTag("MainCamera");
    cam.AddComponent<camera::Camera>();
    rt.CreateObject("box").AddComponent<MeshRenderer>(MeshKind::Box);

    NullRenderer renderer;
    // The renderer and the size are declared outside the block so that they outlive the stage,
    // which uses both.
    TargetSize size{100, 200};
    {
        // The lambda captures size by reference, so the change between the two steps shows in the
        // second frame.
        RenderStage stage(rt, renderer, [&] { return size; });
        rt.Step();
        size = {300, 400};
        rt.Step();
        EXPECT_EQ(renderer.Stats().frames, 2u);
        // Still 1 after two frames of one box: this figure is not summed over frames, while the
        // frame count is.
        EXPECT_EQ(renderer.Stats().meshInstances, 1u);
        EXPECT_EQ(stage.LastFrame().width, 300);
        EXPECT_EQ(stage.LastFrame().height, 400);
    }
    rt.Step();
    EXPECT_EQ(renderer.Stats().frames, 2u) << "no drawing after the stage is gone";
}

} // namespace
} // namespace engine::render
