// From scene objects to a render frame: what is collected, where, and through which camera.
#include "engine/anim/particle_effect.hpp"
#include "engine/camera/camera.hpp"
#include "engine/render_scene/blob_shadow_caster.hpp"
#include "engine/render_scene/mesh_renderer.hpp"
#include "engine/render_scene/scene_renderer.hpp"
#include "engine/scene/runtime.hpp"

#include <gtest/gtest.h>

namespace engine::render {
namespace {

// Gives each test its own runtime with one loaded scene, plus helpers to fill it. The helpers
// return references to objects that the runtime owns. Nothing is collected until a test calls
// Collect, so it can arrange the objects first.
class SceneRendererTest : public testing::Test {
  protected:
    SceneRendererTest() {
        rt.AddSceneToBuild("main", nullptr);
        rt.LoadSceneNow(0);
    }

    // The default tag makes it the main camera; another tag makes one that should not be chosen.
    // Its rotation is left alone, which has it looking along +z, so from z = -10 the origin is
    // ahead.
    GameObject& MakeCamera(Vec3 position, const char* tag = "MainCamera") {
        GameObject& o = rt.CreateObject("camera");
        o.SetTag(tag);
        o.transform().SetPosition(position);
        o.AddComponent<camera::Camera>();
        return o;
    }

    GameObject& MakeMesh(const char* name, Vec3 position, MeshKind kind = MeshKind::Box) {
        GameObject& o = rt.CreateObject(name);
        o.transform().SetPosition(position);
        o.AddComponent<MeshRenderer>(kind);
        return o;
    }

    // Returns a new frame each time, so what an earlier call collected cannot leak into a later
    // check.
    RenderFrame Collect() {
        RenderFrame frame;
        renderer.Collect(frame, 720, 1280);
        return frame;
    }

    // Has to be declared before the renderer, whose initializer uses it. Both exist by the time
    // the constructor body loads the scene.
    Runtime rt;
    SceneRenderer& renderer = rt.Module<SceneRenderer>();
};

TEST_F(SceneRendererTest, CollectsEnabledMeshesOfActiveObjectsAtTheirWorldPlacement) {
    MakeCamera({0, 0, -10});
    GameObject& parent = MakeMesh("parent", {1, 2, 3}, MeshKind::Sphere);
    GameObject& child = parent.AddChild("child");
    child.transform().SetLocalPosition({0, 1, 0});
    child.AddComponent<MeshRenderer>(MeshKind::Cone).material().baseColor = Color::Rgb(255, 0, 0);
    // Two separate ways to be left out: here the component is off, on the next line the whole
    // object is.
    MakeMesh("off", {0, 0, 0}).GetComponent<MeshRenderer>()->SetEnabled(false);
    MakeMesh("inactive", {0, 0, 0}).SetActive(false);

    const RenderFrame frame = Collect();
    ASSERT_EQ(frame.meshes.size(), 2u);
    EXPECT_EQ(frame.meshes[0].mesh, BuiltinMesh(MeshKind::Sphere));
    // Column 3 of a glm matrix holds the translation.
    EXPECT_EQ(Vec3(frame.meshes[0].world[3]), (Vec3{1, 2, 3}));
    EXPECT_EQ(frame.meshes[1].mesh, BuiltinMesh(MeshKind::Cone));
    // The child's local (0, 1, 0) is added to the parent's (1, 2, 3).
    EXPECT_EQ(Vec3(frame.meshes[1].world[3]), (Vec3{1, 3, 3}))
        << "child placement composes with the parent's";
    EXPECT_EQ(frame.meshes[1].material.baseColor, Color::Rgb(255, 0, 0));
    EXPECT_EQ(frame.width, 720);
}

TEST_F(SceneRendererTest, DestroyedAndDisabledRenderersLeaveAndReenabledOnesReturn) {
    MakeCamera({0, 0, -10});
    GameObject& a = MakeMesh("a", {1, 0, 0});
    GameObject& b = MakeMesh("b", {2, 0, 0});
    MakeMesh("c", {3, 0, 0});
    rt.Destroy(a);
    // The destroyed object gets a frame to go before the count is taken.
    rt.Step();
    b.GetComponent<MeshRenderer>()->SetEnabled(false);
    // With a destroyed and b disabled, only c is left.
    EXPECT_EQ(Collect().meshes.size(), 1u);
    b.GetComponent<MeshRenderer>()->SetEnabled(true);
    EXPECT_EQ(Collect().meshes.size(), 2u);
    // Only a has left the renderer's list for good: b and c remain.
    EXPECT_EQ(renderer.MeshRendererCount(), 2u);
}

TEST_F(SceneRendererTest, UsesTheMainCameraAndShowsNoSceneWithoutOne) {
    GameObject& mesh = MakeMesh("m", {0, 0, 0});
    (void)mesh;
    // A sky is set from the start, so its absence from the first frame can only be due to the
    // missing camera.
    renderer.SetSky(SkyGradient{});
    RenderFrame frame = Collect();
    EXPECT_TRUE(frame.meshes.empty()) << "no camera: nothing of the scene";
    EXPECT_FALSE(frame.sky.has_value());
    EXPECT_EQ(frame.clearColor, Color::Black());

    // The untagged camera comes first, so taking whichever camera was created first would fail the
    // position check.
    MakeCamera({5, 0, 0}, "Untagged");
    MakeCamera({0, 0, -10});
    frame = Collect();
    EXPECT_EQ(frame.meshes.size(), 1u);
    EXPECT_EQ(frame.camera.position, (Vec3{0, 0, -10})) << "the camera tagged MainCamera wins";
    EXPECT_TRUE(frame.sky.has_value());
    // The origin is 10 units ahead of the camera: in the middle of the clip space.
    const Vec4 clip = frame.camera.projection * frame.camera.view * Vec4(0, 0, 0, 1);
    // Dividing by w turns clip coordinates into screen ones, where 0 is the middle.
    EXPECT_NEAR(clip.x / clip.w, 0.0f, 1e-5f);
    EXPECT_NEAR(clip.y / clip.w, 0.0f, 1e-5f);
    // A point straight behind the camera would also have x and y of 0; the positive w tells that
    // it is in front.
    EXPECT_GT(clip.w, 0.0f);
}

TEST_F(SceneRendererTest, ShadowsLieOnTheGroundBelowTheirCasters) {
    MakeCamera({0, 0, -10});
    GameObject& hero = rt.CreateObject("hero");
    hero.transform().SetPosition({2, 3, 4});
    auto& caster = hero.AddComponent<BlobShadowCaster>(0.8f, 0.4f);
    // The shadow keeps the caster's x and z and takes this height as its y, so (2, 3, 4) gives (2,
    // 0.5, 4). Radius and opacity arrive unchanged, although the caster stands 2.5 above the
    // ground.
    caster.SetGroundHeight(0.5f);
    const RenderFrame frame = Collect();
    ASSERT_EQ(frame.shadows.size(), 1u);
    EXPECT_EQ(frame.shadows[0].position, (Vec3{2, 0.5f, 4}));
    EXPECT_EQ(frame.shadows[0].radius, 0.8f);
    EXPECT_EQ(frame.shadows[0].opacity, 0.4f);
}

TEST_F(SceneRendererTest, LiveParticlesOfEffectsBecomeBillboardsInTheWorld) {
    MakeCamera({0, 0, -10});
    ParticleEffectSettings settings;
    // In local space the particles are kept relative to their object, so the billboards are only
    // right if the object's offset of 5 along x is applied.
    settings.space = SimulationSpace::Local;
    settings.startColor = Color::Rgb(255, 200, 0);
    GameObject& sparks = rt.CreateObject("sparks");
    sparks.transform().SetPosition({5, 0, 0});
    auto& effect = sparks.AddComponent<ParticleEffect>(settings);
    effect.Emit(4);
    // Emit takes effect at once, without a step of the runtime. The loop below relies on this
    // count for its indices.
    ASSERT_EQ(effect.particleCount(), 4u);
    const RenderFrame frame = Collect();
    ASSERT_EQ(frame.particles.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        // Billboard i is compared with particle i, so the order has to survive the collecting as
        // well as the position and colour.
        const Vec3 world = effect.WorldPosition(i);
        EXPECT_NEAR(glm::length(frame.particles[i].position - world), 0.0f, 1e-4f)
            << "local space placed in the world";
        EXPECT_EQ(frame.particles[i].color, effect.particles().color[i]);
    }
}

TEST_F(SceneRendererTest, OtherModulesAddToEachFrame) {
    int raised = 0;
    // Listeners get the frame being filled and may add to it. They are called even here, where the
    // scene has no camera.
    renderer.collecting.Add([&](RenderFrame& frame) {
        ++raised;
        frame.particles.push_back({});
    });
    RenderFrame frame = Collect();
    renderer.Collect(frame, 10, 10); // reusing a frame starts it afresh
    EXPECT_EQ(raised, 2);
    // The listener ran twice but one particle is left, so the second Collect emptied the frame
    // first. Otherwise leftovers would pile up in a frame that is reused.
    EXPECT_EQ(frame.particles.size(), 1u);
}

TEST_F(SceneRendererTest, TemplateCopiesRegisterOnTheirOwn) {
    MakeCamera({0, 0, -10});
    GameObject& original = MakeMesh("original", {1, 0, 0}, MeshKind::Capsule);
    // Nothing registers the copy by hand or steps the runtime. It has to be known to the renderer
    // as soon as it is made, with the mesh kind of its original.
    rt.Instantiate(original);
    const RenderFrame frame = Collect();
    ASSERT_EQ(frame.meshes.size(), 2u);
    EXPECT_EQ(frame.meshes[1].mesh, BuiltinMesh(MeshKind::Capsule));
}

} // namespace
} // namespace engine::render
