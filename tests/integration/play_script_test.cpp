// scripts/play, the README's command: the game runs in the caller's folder, and only the game's
// own output reaches standard output.

#include "suitup_process.hpp"

namespace integration {
namespace {

using PlayScript = SuitupTest;

TEST_F(PlayScript, RunsTheGameInTheCallersFolderWithOnlyItsOutputOnStdout) {
    // The build this test belongs to, as a preset of the source tree's build folder.
    const std::filesystem::path build(SUITUP_BUILD_DIR);
    if (build.parent_path() != std::filesystem::path(SUITUP_SOURCE_DIR) / "build")
        GTEST_SKIP() << "not a preset build";
    const std::vector<std::string> env = {"SUITUP_PLAY_PRESET=" + build.filename().string()};
    const std::string play = std::string(SUITUP_SOURCE_DIR) + "/scripts/play";

    auto run = RunProgram(play, {"prefs", "--profile", "relative", "--set", "a=1"}, env);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(std::filesystem::is_directory(dir / "relative"));
    run = RunProgram(play, {"prefs", "--profile", "relative"}, env);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.out, "{\"a\":1}\n") << "the build's messages belong on standard error";

    WriteFile(dir / "qa.txt", "frames 3\n");
    run = RunProgram(
        play, {"--headless", "--profile", "relative", "--script", "qa.txt", "--trace", "run.jsonl"},
        env);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_FALSE(Records("run.jsonl").empty());
}

} // namespace
} // namespace integration
