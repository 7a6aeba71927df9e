#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/camera/dolly_path.hpp"
#include "engine/camera/virtual_camera.hpp"
#include "engine/core/log.hpp"
#include "game/camera/LevelCameraController.hpp"
#include "game/scenes/level/LevelInfo.hpp"
#include "game/scenes/level/LevelSceneBuilder.hpp"

namespace {

std::filesystem::path Levels() {
    const char* root = std::getenv("SUITUP_SOURCE_DIR");
    return std::filesystem::path(root ? root : ".") / "assets" / "levels";
}

struct LevelScene : ::testing::Test {
    engine::Runtime rt;
    LevelScene() {
        rt.AddSceneToBuild("main", nullptr);
        rt.AddSceneToBuild("01", game::level::LevelSceneFromFile(Levels() / "01.json", "assets/levels/01.json"));
        rt.AddSceneToBuild("bad", game::level::LevelSceneFromFile(Levels() / "missing.json", "assets/levels/99.json"));
        rt.LoadSceneNow(0);
    }
};

TEST_F(LevelScene, BuildsTheLevelsObjectsUnderTheirSections) {
    auto op = rt.LoadSceneAsync(1);
    rt.Step();
    ASSERT_TRUE(op.Succeeded());
    engine::Scene& scene = rt.GetSceneAt(1);
    engine::GameObject& level = *scene.rootObjects().front();
    const auto* info = level.GetComponent<game::level::LevelInfo>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->file(), "assets/levels/01.json");

    // The starting hero shows its bare body; the others wait for a gate.
    EXPECT_TRUE(level.Find("Heroes/Hero_Korvath/Body")->activeSelf());
    EXPECT_FALSE(level.Find("Heroes/Hero_Duskren/Body")->activeSelf());
    EXPECT_NE(level.Find("Heroes/Hero_Korvath/Slots/Trusi/PosForBodyPart"), nullptr);

    // Everything on the track hangs under the section holding its stretch of z.
    engine::GameObject* finish = rt.FindWithTag("Finish");
    ASSERT_NE(finish, nullptr);
    EXPECT_NEAR(finish->transform().position().z, info->definition().battle.finish.position.z, 1e-3);
    EXPECT_EQ(finish->parent()->name(), "Section1"); // the arena begins where the run ends
    // The battle cameras wait at priority 0 for the director, handed over by the level.
    const auto* hand = level.Find("BattleCameras")->GetComponent<game::LevelCameraController>();
    ASSERT_NE(hand, nullptr);
    for (const auto* camera : {hand->fightCamera.Get(), hand->fightCameraLastPunch.Get(), hand->finishCamera.Get()}) {
        ASSERT_NE(camera, nullptr);
        EXPECT_EQ(camera->priority(), 0);
    }
    EXPECT_EQ(level.Find("CinematickPath")->GetComponent<engine::camera::DollyPath>()->waypoints().size(),
              info->definition().battle.finish.dolly.size());
    EXPECT_EQ(rt.FindObjectsOfType<game::level::LevelInfo>().size(), 1u);

    std::size_t pieces = 0;
    const engine::GameObject& section = *level.Find("Track/Section0");
    for (std::size_t i = 0; i < section.childCount(); ++i)
        pieces += section.child(i).name().rfind("Piece_", 0) == 0 ? 1 : 0;
    EXPECT_EQ(pieces, info->definition().run.pieces.size());
}

TEST_F(LevelScene, ABrokenFileStopsItsOwnLoadWithItsMessage) {
    engine::log::Capture capture;
    auto op = rt.LoadSceneAsync(2);
    rt.Step();
    EXPECT_TRUE(op.IsDone());
    EXPECT_FALSE(op.Succeeded());
    EXPECT_EQ(rt.sceneCount(), 1);
    EXPECT_TRUE(capture.Contains("assets/levels/99.json: cannot be read"));
}

} // namespace
