// The store scene's frame: its turntable and skin points, and the director's store camera
// framing them once the store has been opened.

#include "director_world.hpp"
#include "engine/camera/camera.hpp"
#include "engine/camera/camera_rig.hpp"

#include <gtest/gtest.h>

namespace {

using engine::Vec3;
using game::StoreLayout;

class StoreFrame : public ::testing::Test {
  protected:
    // Goes through a loaded level first, so the store takes a level's place. The 1.5 s are 90
    // frames; the framing test needs the blend finished by then, because it compares the camera's
    // position with the layout.
    void OpenStore() {
        d.RunUntilLevelReady();
        d.gameC().LoadStore();
        d.Seconds(1.5f); // the load, and the camera blend
    }
    test::DirectorWorld d;
};

TEST_F(StoreFrame, TurningTheTurntableToASkinsAngleBringsThatSkinToTheFront) {
    OpenStore();
    ASSERT_EQ(d.w.rt.GetSceneAt(1).name(), game::kStoreSceneName);
    engine::GameObject& platform = d.Object("Platform");
    EXPECT_EQ(platform.transform().position(), StoreLayout::origin);
    // The front is the point at the skins' radius on the -z side of the turntable's centre.
    const Vec3 front = StoreLayout::origin + Vec3(0, 0, -StoreLayout::skinRadius);
    struct Case {
        const char* point;
        float angle;
    };
    for (const Case c :
         {Case{"freeSkinPoint", 0}, Case{"diamondsSkinPoint", 120}, Case{"adSkinPoint", -120}}) {
        // The angle is set outright and not added, so no case depends on the one before it. The
        // three points stand a third of a turn apart: turning by 120 brings the diamonds skin to
        // where the free skin stands at 0.
        platform.transform().SetLocalEulerAngles({0, c.angle, 0});
        EXPECT_LT(glm::length(d.Object(c.point).transform().position() - front), 1e-4f) << c.point;
    }
}

TEST_F(StoreFrame, StoreCameraFramesTheTurntableAndItsSkins) {
    OpenStore();
    EXPECT_EQ(d.Priorities(), "999 0 0 - - -"); // the level and its cameras are gone
    auto* camera = engine::camera::Camera::Main(d.w.rt);
    ASSERT_NE(camera, nullptr);
    EXPECT_LT(glm::length(camera->transform().position() -
                          (StoreLayout::origin + StoreLayout::cameraOffset)),
              1e-3f);
    const engine::Vec2 screen = d.w.rt.Module<engine::camera::CameraRig>().screenSize();
    // The point that the camera looks at must fall on the middle of the screen, to within a pixel
    // each way.
    const Vec3 centre = camera->WorldToScreenPoint(StoreLayout::origin + StoreLayout::lookAtOffset);
    EXPECT_NEAR(centre.x, screen.x / 2, 1.0f);
    EXPECT_NEAR(centre.y, screen.y / 2, 1.0f);
    for (const char* name : {"freeSkinPoint", "diamondsSkinPoint", "adSkinPoint"}) {
        for (const float height : {0.0f, 2.0f}) { // a hero's feet and head
            const Vec3 p = camera->WorldToScreenPoint(d.Object(name).transform().position() +
                                                      Vec3(0, height, 0));
            // The depth is checked as well because a point behind the camera can still project to
            // x and y inside the screen.
            EXPECT_GT(p.z, 0.0f) << name;
            EXPECT_TRUE(p.x > 0 && p.x < screen.x && p.y > 0 && p.y < screen.y)
                << name << " at " << height;
        }
    }
}

} // namespace
