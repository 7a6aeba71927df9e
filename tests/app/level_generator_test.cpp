// The generated levels: the shipped files are the generator's output, and they ramp up.

#include "game/level/LevelFile.hpp"
#include "level_generator.hpp"
#include "tests/support/temp_folder.hpp"

#include <cstdlib>
#include <gtest/gtest.h>

namespace app::levelgen {
namespace {

std::filesystem::path ShippedLevels() {
    // The source tree is taken from the environment, as tests may start in another folder; without
    // the variable the current folder has to be the source root.
    const char* root = std::getenv("SUITUP_SOURCE_DIR");
    return std::filesystem::path(root ? root : ".") / "assets" / "levels";
}

TEST(LevelGenerator, TheShippedFilesAreItsOutput) {
    // A change to the generator or the writer shows here: rerun suitup-levelgen assets/levels.
    ASSERT_EQ(ShippedRecipes().size(), 17u);
    for (const LevelRecipe& recipe : ShippedRecipes()) {
        const std::string file = LevelFileName(recipe);
        // Compares the whole text, so a change in number format or key order fails as much as a
        // moved obstacle does.
        EXPECT_EQ(game::level::WriteLevel(GenerateLevel(recipe)),
                  support::ReadFile(ShippedLevels() / file))
            << file << " differs from what its seed and difficulty give";
    }
}

TEST(LevelGenerator, LaterLevelsAreHarder) {
    const auto recipes = ShippedRecipes();
    const auto first = GenerateLevel(recipes.front());
    const auto last = GenerateLevel(recipes.back());
    // Front and back stand for the easiest and hardest level only while the recipes stay in level
    // order, 4 first and 20 last.
    EXPECT_EQ(recipes.front().number, 4);
    EXPECT_EQ(recipes.back().number, 20);
    EXPECT_GT(last.TrackLength(), first.TrackLength());
    EXPECT_GT(last.run.obstacles.size(), 2 * first.run.obstacles.size());
    EXPECT_GT(last.run.track.sections.size(), first.run.track.sections.size());
    EXPECT_GT(last.battle.enemy.health, first.battle.enemy.health);
    // The one figure that has to fall, as a shorter delay before a punch makes the enemy harder.
    EXPECT_LT(last.battle.enemy.delayToPunch, first.battle.enemy.delayToPunch);
    // Counts obstacles that slide or spin; one that does both counts once.
    const auto moving = [](const game::level::LevelDefinition& level) {
        int n = 0;
        for (const auto& o : level.run.obstacles)
            n += o.slider || o.spinner ? 1 : 0;
        return n;
    };
    EXPECT_GT(moving(last), moving(first));
    for (const LevelRecipe& recipe : recipes) {
        const auto level = GenerateLevel(recipe);
        // The number of pieces does not grow with the difficulty.
        EXPECT_EQ(level.run.pieces.size(), 14u) << LevelFileName(recipe);
        // Nothing placed past the track's end, and the zones inside it.
        for (const auto& zone : level.battle.zones)
            EXPECT_LT(zone.position.z + zone.size.z / 2, level.TrackLength())
                << LevelFileName(recipe);
    }
}

TEST(LevelGenerator, TheSameSeedGivesTheSameLevelAndAnotherSeedAnother) {
    const LevelRecipe recipe{7, 42, 0.5f, "test"};
    EXPECT_EQ(game::level::WriteLevel(GenerateLevel(recipe)), WriteLevel(GenerateLevel(recipe)));
    // Only the second field, the seed, differs, so a difference in the text comes from it.
    const LevelRecipe other{7, 43, 0.5f, "test"};
    EXPECT_NE(game::level::WriteLevel(GenerateLevel(recipe)), WriteLevel(GenerateLevel(other)));
}

} // namespace
} // namespace app::levelgen
