/*
 * Loads level scenes into a real engine runtime and checks the object tree that comes out. A
 * fixture registers three scenes, a plain one, one read from a level file and one whose file
 * cannot be read, and loads the plain one so that a test can start an asynchronous load by index
 * on top of it. The first two tests use that fixture and finish their load with a single step. The
 * last one parses level text held in the test, builds the scene straight from the result and looks
 * at mesh colours.
 */
#include "engine/camera/dolly_path.hpp"
#include "engine/camera/virtual_camera.hpp"
#include "engine/core/log.hpp"
#include "engine/render_scene/mesh_renderer.hpp"
#include "game/camera/LevelCameraController.hpp"
#include "game/content/HeroStyle.hpp"
#include "game/level/LevelFile.hpp"
#include "game/run/GatesController.hpp"
#include "game/run/PlayerData.hpp"
#include "game/scenes/level/LevelInfo.hpp"
#include "game/scenes/level/LevelSceneBuilder.hpp"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

// getenv returns null when SUITUP_SOURCE_DIR is not set; the path is then relative to the working
// directory, so the tests must be started from the source root.
std::filesystem::path Levels() {
    const char* root = std::getenv("SUITUP_SOURCE_DIR");
    return std::filesystem::path(root ? root : ".") / "assets" / "levels";
}

struct LevelScene : ::testing::Test {
    engine::Runtime rt;
    LevelScene() {
        // The order of these calls gives the index the tests load by: main is 0, 01 is 1 and bad
        // is 2. A scene added in between shifts the later ones.
        rt.AddSceneToBuild("main", nullptr);
        rt.AddSceneToBuild(
            "01", game::level::LevelSceneFromFile(Levels() / "01.json", "assets/levels/01.json"));
        // The first path is the file opened, the second the name reported. They differ here, so
        // the 99.json expected in the error message can only come from the second.
        rt.AddSceneToBuild("bad", game::level::LevelSceneFromFile(Levels() / "missing.json",
                                                                  "assets/levels/99.json"));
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
    // The file is read again so that the expected positions and counts follow its contents. The
    // two heroes, their order and the section names are still fixed in the test.
    const auto file = game::level::ReadLevelFile(Levels() / "01.json", "01.json");
    ASSERT_TRUE(file) << file.error;
    const game::level::LevelDefinition& definition = *file.level;

    // Every hero runs from the start with its fourteen slots; the level's list of heroes
    // starts with the first in the file, whose bare body alone shows from the first frame.
    const auto* onLevel = level.Find("GatesController")->GetComponent<game::GatesController>();
    ASSERT_NE(onLevel, nullptr);
    ASSERT_EQ(onLevel->charactersOnLevel.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        const char* name = i == 0 ? "Heroes/Hero_Korvath" : "Heroes/Hero_Duskren";
        const auto* data = level.Find(name)->GetComponent<game::PlayerData>();
        ASSERT_NE(data, nullptr) << name;
        EXPECT_EQ(onLevel->charactersOnLevel[i].CharacterTransform.Get(), &data->gameObject())
            << name;
        EXPECT_EQ(data->GetMaxPartsCount(), 14) << name;
        EXPECT_TRUE(data->GetBodyData(game::BodyParts::Trusi)->PosForBodyPart) << name;
    }
    // Everything on the track hangs under the section holding its stretch of z.
    engine::GameObject* finish = rt.FindWithTag("Finish");
    ASSERT_NE(finish, nullptr);
    // The finish is parented to a section, yet its position must still give the z written in the
    // file.
    EXPECT_NEAR(finish->transform().position().z, definition.battle.finish.position.z, 1e-3);
    EXPECT_EQ(finish->parent()->name(), "Section1"); // the arena begins where the run ends
    // The battle cameras wait at priority 0 for the director, handed over by the level.
    const auto* hand = level.Find("BattleCameras")->GetComponent<game::LevelCameraController>();
    ASSERT_NE(hand, nullptr);
    for (const auto* camera :
         {hand->fightCamera.Get(), hand->fightCameraLastPunch.Get(), hand->finishCamera.Get()}) {
        ASSERT_NE(camera, nullptr);
        EXPECT_EQ(camera->priority(), 0);
    }
    EXPECT_EQ(
        level.Find("CinematickPath")->GetComponent<engine::camera::DollyPath>()->waypoints().size(),
        definition.battle.finish.dolly.size());
    EXPECT_EQ(rt.FindObjectsOfType<game::level::LevelInfo>().size(), 1u);

    std::size_t pieces = 0;
    const engine::GameObject& section = *level.Find("Track/Section0");
    // rfind starting at 0 can match only at the front of the name, so this is a prefix test:
    // Piece_Head_0 counts, a name with Piece_ further in does not.
    for (std::size_t i = 0; i < section.childCount(); ++i)
        pieces += section.child(i).name().rfind("Piece_", 0) == 0 ? 1 : 0;
    // The whole file's pieces are expected under Section0, so a piece moved to a later section of
    // 01.json fails here.
    EXPECT_EQ(pieces, definition.run.pieces.size());
}

TEST_F(LevelScene, ABrokenFileStopsItsOwnLoadWithItsMessage) {
    // Set up before the load begins, so that a message logged by the call or by the step is held.
    engine::log::Capture capture;
    auto op = rt.LoadSceneAsync(2);
    rt.Step();
    // A failed load still ends: the operation is done without success, and main stays the one
    // scene loaded.
    EXPECT_TRUE(op.IsDone());
    EXPECT_FALSE(op.Succeeded());
    EXPECT_EQ(rt.sceneCount(), 1);
    EXPECT_TRUE(capture.Contains("assets/levels/99.json: cannot be read"));
}

TEST(LevelSceneLooks, EachPieceLookIsBuiltByTheNameTheFileGives) {
    // Duskren's version of this piece borrows Korvath's look; Korvath keeps his own.
    const auto load = game::level::ParseLevel(R"({
      "track": {"sections": [{"length": 100}]},
      "heroes": [{"type": "Korvath"}, {"type": "Duskren"}],
      "pieces": [{"slot": "Head", "position": [0, 1, 20], "looks": {"Duskren": "Korvath/Head"}}],
      "finish": {"position": [0, 0, 90], "dolly": [[5, 2, 88], [-5, 2, 94]]},
      "enemy": {"position": [0, 0, 99]},
      "zones": [{"position": [0, 0, 110]}]
    })",
                                              "looks.json");
    ASSERT_TRUE(load) << load.error;
    engine::Runtime rt;
    // The builder refers to load by reference, so the parsed level has to live until LoadSceneNow
    // has run it.
    rt.AddSceneToBuild("level", [&](engine::Scene& scene) {
        game::level::BuildLevelScene(scene, *load.level, "looks.json");
    });
    ASSERT_NE(rt.LoadSceneNow(0), nullptr);
    // Whether the look shows a hero's suit colour somewhere.
    const auto shows = [&](const char* look, game::CharacterType hero) {
        const engine::GameObject* o =
            rt.Find("Level")->Find(std::string("Track/Section0/Piece_Head_0/") + look);
        // ASSERT_NE needs a function returning void and this lambda returns bool, so the check
        // only records the failure. The empty list below then keeps a missing look from being
        // dereferenced.
        EXPECT_NE(o, nullptr) << look;
        const auto suit = game::content::PaletteOf(hero).suit;
        for (const auto* m : o ? o->GetComponentsInChildren<engine::render::MeshRenderer>(true)
                               : std::vector<engine::render::MeshRenderer*>{})
            if (m->material().baseColor == suit) return true;
        return false;
    };
    EXPECT_TRUE(shows("Look_Duskren", game::CharacterType::Korvath));
    EXPECT_TRUE(shows("Look_Korvath", game::CharacterType::Korvath));
    // Together with the first check this shows that the look named for Duskren carries Korvath's
    // suit colour instead of his own; a look holding both colours would pass the first check
    // alone.
    EXPECT_FALSE(shows("Look_Duskren", game::CharacterType::Duskren));
}

} // namespace
