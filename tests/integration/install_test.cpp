// `cmake --install` makes a tree that runs wherever it is moved: bin/suitup finds its files in
// share/suitup beside it, and no path of the source tree is compiled in.

#include "suitup_process.hpp"

namespace integration {
namespace {

using Install = SuitupTest;

TEST_F(Install, AMovedTreeRunsALevelFromItsOwnFiles) {
    const auto installed = RunProgram(
        CMAKE_COMMAND, {"--install", SUITUP_BUILD_DIR, "--prefix", (dir / "first").string()});
    ASSERT_EQ(installed.status, 0) << installed.output;
    std::filesystem::rename(dir / "first", dir / "moved");
    const auto bin = (dir / "moved" / "bin" / "suitup").string();
    ASSERT_TRUE(std::filesystem::exists(dir / "moved" / "share" / "suitup" / "levels" / "01.json"));
    // The web module, opened from beside bin/ on the first web request.
    EXPECT_TRUE(std::filesystem::exists(dir / "moved" / "lib" / "suitup" / "libsuitup-http.so"));

    auto run = RunProgram(bin, {"levels", "--check"});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find((dir / "moved" / "share" / "suitup" / "levels" / "01.json").string() +
                              ": ok"),
              std::string::npos)
        << run.output;

    run =
        RunProgram(bin, {"--headless", "--profile", "p", "--frames", "120", "--trace", "t.jsonl"});
    EXPECT_EQ(run.status, 0) << run.output;
    bool levelLoaded = false;
    for (const auto& r : Records("t.jsonl"))
        levelLoaded = levelLoaded || (r["type"] == "scene" && r["op"] == "load" && r["index"] == 1);
    EXPECT_TRUE(levelLoaded) << "the first level's scene was not loaded";

    // The program names no folder of the source tree to find its files in.
    std::string program(std::filesystem::file_size(bin), '\0');
    std::ifstream(bin, std::ios::binary)
        .read(program.data(), static_cast<std::streamsize>(program.size()));
    EXPECT_EQ(program.find(std::string(SUITUP_SOURCE_DIR) + "/assets"), std::string::npos);
}

TEST_F(Install, WithoutItsFilesTheProgramSaysWhereItLooked) {
    std::filesystem::create_directories(dir / "lone" / "bin");
    std::filesystem::copy_file(SUITUP_BINARY, dir / "lone" / "bin" / "suitup");
    const auto run = RunProgram((dir / "lone" / "bin" / "suitup").string(),
                                {"--headless", "--profile", "p", "--frames", "3"});
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("suitup: no game files: '" +
                              (dir / "lone" / "share" / "suitup").string() + "' is not a folder"),
              std::string::npos)
        << run.output;
}

} // namespace
} // namespace integration
