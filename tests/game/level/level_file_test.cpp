/*
 * Tests reading and writing of level files from two sides: the files in the levels folder must
 * load, survive a round trip and hold what a run needs, while a small level kept as text is
 * damaged by one edit per case to pin the error messages. ParseLevel takes text and ReadLevelFile
 * a path; both also take the name to show in messages, and their result is true when it holds a
 * level and carries an error otherwise. Levels are compared through LevelToJson. The tests that
 * read from disk depend on SourceDir finding the source tree.
 */
#include "game/level/LevelFile.hpp"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

using game::level::ParseLevel;

// Without the variable the path is relative, so the tests must then be started from the root of
// the source tree.
std::string SourceDir() {
    const char* root = std::getenv("SUITUP_SOURCE_DIR");
    return root ? root : ".";
}

// If this folder does not exist, directory_iterator throws, so a wrong source directory fails the
// tests instead of looking like a folder with no levels.
std::filesystem::path LevelsFolder() {
    return std::filesystem::path(SourceDir()) / "assets" / "levels";
}

// The smallest level the reader accepts; cases below damage it one way at a time.
const char* kMinimal = R"({
  "format": 1,
  "track": {"sections": [{"length": 100}]},
  "heroes": [{"type": "Korvath"}, {"type": "Duskren"}],
  "gates": [{"hero": "Duskren", "side": "left", "position": [-3, 0, 40]}],
  "pieces": [{"slot": "Head", "position": [0, 1, 20]}],
  "finish": {"position": [0, 0, 90], "dolly": [[5, 2, 88], [-5, 2, 94]]},
  "enemy": {"position": [0, 0, 99]},
  "zones": [{"multiplier": 2, "position": [0, 0, 110]}]
})";

TEST(LevelFile, EveryShippedLevelPassesTheCheck) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(LevelsFolder())) {
        if (entry.path().extension() != ".json") continue;
        const auto load =
            game::level::ReadLevelFile(entry.path(), entry.path().filename().string());
        // EXPECT rather than ASSERT, so one bad file does not keep the remaining ones from being
        // checked.
        EXPECT_TRUE(load) << load.error;
        ++count;
    }
    // Without a lower bound the loop would also pass on a folder that holds no level at all.
    EXPECT_GE(count, 3);
}

// A file of format 1 using every key that format has. It is never edited: every later version
// of the game must read it as this test does, so a player's level files survive updates.
TEST(LevelFile, AFormatOneFileKeepsLoading) {
    const auto load = game::level::ReadLevelFile(std::filesystem::path(SourceDir()) /
                                                     "tests/game/level/fixtures/format1.json",
                                                 "format1.json");
    // Must stop the test on failure, because load.level is dereferenced next.
    ASSERT_TRUE(load) << load.error;
    const auto& L = *load.level;
    EXPECT_EQ(L.format, 1);
    EXPECT_EQ(L.run.track.sections.size(), 2u);
    EXPECT_EQ(L.run.track.sections[1].turnAngle, 90.0f);
    EXPECT_EQ(L.run.track.sections[1].turnEase, engine::tween::Ease::InOutSine);
    EXPECT_FALSE(L.run.track.walls);
    EXPECT_EQ(L.run.heroes[1].type, game::CharacterType::Mirelle);
    EXPECT_EQ(L.run.heroes[1].slots.size(), 2u);
    EXPECT_EQ(L.run.heroes[1].stagesPerSlot, 3);
    // A look given in the file may come from another hero: Mirelle gets "Balgrim/Head" here, where
    // the default would join the wearing hero and the slot, as the minimal level shows with
    // "Duskren/Head".
    EXPECT_EQ(L.run.pieces[0].looks.at(game::CharacterType::Mirelle), "Balgrim/Head");
    EXPECT_EQ(L.run.pieces[1].looks.at(game::CharacterType::Mirelle), "Mirelle/Trusi");
    EXPECT_EQ(L.run.diamonds.size(), 4u);
    EXPECT_EQ(L.run.obstacles[0].left[0].shape, "rounded_box");
    ASSERT_TRUE(L.run.obstacles[1].slider.has_value());
    EXPECT_TRUE(L.run.obstacles[1].slider->lookAtEnd);
    ASSERT_TRUE(L.run.obstacles[2].spinner.has_value());
    EXPECT_EQ(L.run.decorations[0].block.shape, "octahedron");
    EXPECT_EQ(L.battle.finish.dolly.size(), 5u);
    EXPECT_EQ(L.battle.enemy.health, 7);
    // The delays are kept per hero, so two heroes with different values show that neither is given
    // the other's.
    EXPECT_FLOAT_EQ(L.battle.enemy.delaysForFlight.at(game::CharacterType::Mirelle), 1.1f);
    EXPECT_FLOAT_EQ(L.battle.enemy.delaysForFlight.at(game::CharacterType::Balgrim), 0.8f);
    EXPECT_FLOAT_EQ(L.battle.flow.delayForPunch, 0.3f);
    EXPECT_EQ(L.battle.zones[1].multiplier, 5);
    EXPECT_FLOAT_EQ(L.cameras.lastPunch.fieldOfView, 45.0f);
}

TEST(LevelFile, MinimalLevelGetsItsDefaults) {
    const auto load = ParseLevel(kMinimal, "min.json");
    ASSERT_TRUE(load) << load.error;
    const auto& L = *load.level;
    EXPECT_EQ(L.run.heroes[0].type, game::CharacterType::Korvath);
    // The minimal level names no slots for its heroes, and a hero without a list gets all 14.
    EXPECT_EQ(L.run.heroes[0].slots.size(), 14u);
    EXPECT_EQ(L.battle.enemy.health, 5);
    EXPECT_EQ(L.battle.flow.heroHealth, 5);
    // The piece in the minimal level gives only its slot, Head, so the look is made up from the
    // hero and that slot.
    EXPECT_EQ(L.run.pieces[0].looks.at(game::CharacterType::Duskren), "Duskren/Head");
    // One delay for each of the two heroes on the level, although the file gives none.
    EXPECT_EQ(L.battle.enemy.delaysForFlight.size(), 2u);
    EXPECT_FLOAT_EQ(L.battle.finish.endPoint.z, 94.0f);
}

TEST(LevelFile, RoundTripKeepsEverything) {
    for (const auto& entry : std::filesystem::directory_iterator(LevelsFolder())) {
        if (entry.path().extension() != ".json") continue;
        const auto first = game::level::ReadLevelFile(entry.path(), "a.json");
        ASSERT_TRUE(first) << first.error;
        const auto written = game::level::LevelToJson(*first.level).dump(2);
        const auto second = ParseLevel(written, "b.json");
        ASSERT_TRUE(second) << second.error;
        // The second reading is compared with the first one as written out, not with the file's
        // own text. Defaults filled in by the reader therefore do not count as a difference when
        // the file left them out.
        EXPECT_EQ(game::level::LevelToJson(*second.level), game::level::LevelToJson(*first.level));
    }
}

// What a whole run needs from every shipped level: gates across the track, obstacles whose left
// and right layouts differ, a slider and a spinner, coins somewhere, and from the second level
// on a bend the hero is turned through.
TEST(LevelFile, EveryShippedLevelHasGatesObstaclesSlidersSpinnersAndTurns) {
    int levels = 0;
    int coins = 0;
    for (const auto& entry : std::filesystem::directory_iterator(LevelsFolder())) {
        if (entry.path().extension() != ".json") continue;
        const auto load = game::level::ReadLevelFile(entry.path(), "a.json");
        ASSERT_TRUE(load) << load.error;
        const auto& run = load.level->run;
        const std::string name = entry.path().filename().string();
        ++levels;
        coins += static_cast<int>(run.coins.size());
        ASSERT_EQ(run.gates.size(), 2u) << name;
        // The width of the first section stands for the whole track in the check of the gates.
        const float width = run.track.sections.front().width;
        float covered = 0.0f;
        for (const auto& g : run.gates)
            covered += g.size.x;
        // Only the summed widths are checked, not where the gates stand: two gates 4 wide would do
        // for a track 8 wide.
        EXPECT_GE(covered, width) << name << ": the gates span the track";
        // True for an obstacle whose three layouts all have blocks and whose left and right differ
        // in the number of blocks or in the offset of the first one. The empty checks must come
        // first, since front() on an empty list is undefined. Layouts that differ only in a later
        // block do not count.
        const auto sided = [](const game::level::Obstacle& o) {
            return !o.left.empty() && !o.right.empty() && !o.current.empty() &&
                   (o.left.size() != o.right.size() ||
                    o.left.front().offset != o.right.front().offset);
        };
        EXPECT_TRUE(std::any_of(run.obstacles.begin(), run.obstacles.end(), sided)) << name;
        // A slider needs all three layouts filled, but its left and right may be alike; the
        // spinner below must also pass the test for differing sides.
        EXPECT_TRUE(std::any_of(run.obstacles.begin(), run.obstacles.end(), [](const auto& o) {
            return o.slider && !o.left.empty() && !o.right.empty() && !o.current.empty();
        })) << name;
        EXPECT_TRUE(std::any_of(run.obstacles.begin(), run.obstacles.end(), [&](const auto& o) {
            return o.spinner && sided(o);
        })) << name;
        // The first level may be straight. In the others some section must have a heading other
        // than zero and no turn angle of its own; a section with a turn angle does not satisfy
        // this.
        if (name != "01.json") {
            EXPECT_TRUE(
                std::any_of(run.track.sections.begin(), run.track.sections.end(),
                            [](const auto& s) { return s.heading != 0.0f && s.turnAngle == 0.0f; }))
                << name;
        }
    }
    EXPECT_GE(levels, 3);
    // Coins are summed over all levels, so a single level may have none.
    EXPECT_GT(coins, 0);
}

TEST(LevelFile, AWrittenFilePutsVectorsOnOneLineAndReadsBackTheSame) {
    const auto load = ParseLevel(kMinimal, "min.json");
    ASSERT_TRUE(load) << load.error;
    const std::string text = game::level::WriteLevel(*load.level);
    // The line breaks and the indent are part of the search text: they prove that the vector
    // shares one line and that the line holds nothing else.
    EXPECT_NE(text.find("\n      \"position\": [0, 1, 20],\n"), std::string::npos) << text;
    // A list of vectors is broken up by point, with each point whole on its own line.
    EXPECT_NE(text.find("\"dolly\": [\n      [5, 2, 88],\n      [-5, 2, 94]\n    ]"),
              std::string::npos)
        << text;
    // The minimal level sets no wallHeight, so this also shows that the writer puts defaults into
    // the file.
    EXPECT_NE(text.find("\"wallHeight\": 1.2,"), std::string::npos) << text; // not 1.2000000476...
    const auto again = ParseLevel(text, "again.json");
    ASSERT_TRUE(again) << again.error;
    EXPECT_EQ(game::level::LevelToJson(*again.level), game::level::LevelToJson(*load.level));
}

struct Damage {
    // Becomes part of the test's name through the generator at the end of the table, so it must be
    // unique there and made of letters and digits, without spaces.
    const char* name;
    std::string from, to; // replace the first `from` in the minimal level by `to`
    std::string expected; // the message must contain this
};

class DamagedLevel : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedLevel, GivesOneMessageNamingFilePlaceAndProblem) {
    std::string text = kMinimal;
    // Only the first match is replaced, so a `from` must be long enough to hit the intended place.
    // The assertion below catches a case whose text is no longer in the minimal level after that
    // has been edited.
    const auto at = text.find(GetParam().from);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, GetParam().from.size(), GetParam().to);
    const auto load = ParseLevel(text, "07.json");
    EXPECT_FALSE(load);
    // A match at index 0 means the message begins with the name given to ParseLevel, not merely
    // that it contains it.
    EXPECT_EQ(load.error.rfind("07.json: ", 0), 0u) << load.error;
    EXPECT_NE(load.error.find(GetParam().expected), std::string::npos) << load.error;
}

INSTANTIATE_TEST_SUITE_P(
    Table, DamagedLevel,
    ::testing::Values(
        Damage{"Truncated", R"("zones": [{"multiplier": 2, "position": [0, 0, 110]}]
})",
               R"("zones": [{"multi)", "not valid JSON"},
        Damage{"SyntaxLine", R"("format": 1,)", R"("format": 1,,)", "line 2"},
        Damage{"NotAnObject", R"("track": {"sections": [{"length": 100}]})", R"("track": 7)",
               "/track: expected an object"},
        Damage{"NewerFormat", R"("format": 1)", R"("format": 9)", "/format: format 9 is newer"},
        Damage{"UnknownHero", R"({"type": "Duskren"})", R"({"type": "Zed"})",
               "/heroes/1/type: unknown hero \"Zed\""},
        Damage{"GateHeroMissing", R"("hero": "Duskren")", R"("hero": "Nyssra")",
               "/gates/0/hero: gate hero Nyssra is not among the level's heroes"},
        Damage{"DuplicateHero", R"({"type": "Duskren"})", R"({"type": "Korvath"})",
               "/heroes/1/type: hero Korvath is on the level twice"},
        Damage{"MisspeltKey", R"("position": [0, 0, 99])", R"("positon": [0, 0, 99])",
               "/enemy/positon: unknown key"},
        Damage{"BadVector", R"("position": [0, 1, 20])", R"("position": [0, 1])",
               "/pieces/0/position: expected three numbers"},
        Damage{"UnknownSlot", R"("slot": "Head")", R"("slot": "Tail")",
               "/pieces/0/slot: unknown body part 'Tail'"},
        Damage{"NoZones", R"([{"multiplier": 2, "position": [0, 0, 110]}])", "[]",
               "/zones: a level needs"},
        Damage{"ShortDolly", R"([[5, 2, 88], [-5, 2, 94]])", R"([[5, 2, 88]])",
               "/finish/dolly: the cinematic path needs at least two points"},
        Damage{"OffTrack", R"("position": [0, 1, 20])", R"("position": [0, 1, 500])",
               "/pieces/0/position: z 500 lies off the track"},
        Damage{"NegativeHealth", R"("position": [0, 0, 99])",
               R"("position": [0, 0, 99], "health": -1)", "/enemy/health: -1 is out of range"},
        Damage{"HeroWithoutHealth", R"("zones": [)", R"("battle": {"heroHealth": 0}, "zones": [)",
               "/battle/heroHealth: 0 is out of range"},
        Damage{"NumberTooLarge", R"("length": 100)", R"("length": 1e999)",
               "/track/sections/0/length: the number 1e999 is too large to read"},
        Damage{"NumberTooLargeInAnUnknownKey", R"("format": 1,)",
               R"("format": 1, "x": [0, -1e999],)", "/x/1: the number -1e999 is too large to read"},
        Damage{"WholeNumberBeyondSixtyFourBits", R"("position": [0, 0, 99])",
               R"("position": [0, 0, 99], "health": 18446744073709551615)",
               "/enemy/health: 18446744073709551615 is out of range (1 to 1000)"},
        Damage{"NullEnemy", R"("enemy": {"position": [0, 0, 99]})", R"("enemy": null)",
               "/enemy: a level needs an enemy"},
        Damage{"NullFinish",
               R"("finish": {"position": [0, 0, 90], "dolly": [[5, 2, 88], [-5, 2, 94]]})",
               R"("finish": null)", "/finish: a level needs a finish"},
        Damage{"HeadingBeyondAQuarterTurn", R"({"length": 100})",
               R"({"length": 100, "heading": 120})",
               "/track/sections/0/heading: 120 is out of range (-90 to 90)"},
        Damage{"CoinOffTheTrack", R"("pieces": [)", R"("coins": [[0, 1, 900]], "pieces": [)",
               "/coins/0: z 900 lies off the track"},
        Damage{"UnknownEase", R"({"length": 100})",
               R"({"length": 100, "turnAngle": 90, "turnEase": "Wobbly"})",
               "/track/sections/0/turnEase: unknown ease \"Wobbly\" (expected one of Linear, "},
        Damage{"UnknownLook", R"("position": [0, 1, 20])",
               R"("position": [0, 1, 20], "looks": {"Duskren": "Duskren/Tail"})",
               "/pieces/0/looks/Duskren: unknown piece look 'Duskren/Tail'"},
        Damage{"UnknownShape", R"("pieces": [)",
               R"("decorations": [{"block": {"shape": "star"}}], "pieces": [)",
               "/decorations/0/block/shape: unknown block 'star' (the game's content has barrier, "
               "box, "},
        Damage{"LookForAbsentHero", R"("position": [0, 1, 20])",
               R"("position": [0, 1, 20], "looks": {"Nyssra": "x"})",
               "/pieces/0/looks/Nyssra: unknown key"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LevelFile, MissingFileIsAMessageToo) {
    const auto load = game::level::ReadLevelFile("no/such/file.json", "42.json");
    EXPECT_FALSE(load);
    // The message uses the display name from the second argument, not the path that was tried.
    EXPECT_NE(load.error.find("42.json: cannot be read"), std::string::npos);
}

} // namespace
