// `suitup levels --validate` through the real program: every shipped level is won by the
// built-in player and catches every launch in a zone; a level whose zones a launch misses, a
// file that does not read and a folder without level files fail it with their own lines.

#include "suitup_process.hpp"

#include <cstdlib>
#include <regex>
#include <sstream>

namespace {

using integration::WriteFile;

// A short level whose zones begin 22 units past the enemy, where the weakest launches do not
// reach: they come to rest on the floor between.
constexpr const char* kNoNearZone = R"({
  "format": 1,
  "track": {"sections": [{"length": 140, "width": 26}]},
  "pointer": {"position": [0, 0, 3]},
  "heroes": [{"type": "Korvath"}],
  "finish": {"position": [0, 0, 20], "endPoint": [0, 0, 24],
             "dolly": [[6, 2.5, 18], [7, 3.5, 24], [3, 4, 30], [-4, 3.5, 29], [-6, 2.5, 24]]},
  "enemy": {"position": [0, 0, 29], "rotation": [0, 180, 0]},
  "zones": [{"multiplier": 4, "position": [0, 0, 60], "size": [24, 8, 9]},
            {"multiplier": 5, "position": [0, 0, 69], "size": [24, 8, 9]},
            {"multiplier": 6, "position": [0, 0, 78], "size": [24, 8, 9]},
            {"multiplier": 8, "position": [0, 0, 87], "size": [24, 8, 9]},
            {"multiplier": 10, "position": [0, 0, 96], "size": [24, 8, 9]}]
})";

class LevelsValidate : public integration::SuitupTest {
  protected:
    // A folder of game files holding these level files, for SUITUP_ASSETS_DIR.
    std::filesystem::path
    AssetsHolding(const std::vector<std::pair<std::string, std::string>>& files) {
        const auto assets = dir / "assets";
        std::filesystem::create_directories(assets / "levels");
        for (const auto& [name, text] : files)
            WriteFile(assets / "levels" / name, text);
        return assets;
    }
    // With a temporary folder of its own, to see the plays' profiles go.
    integration::Finished Validate(const std::filesystem::path& assets) const {
        std::filesystem::create_directories(dir / "tmp");
        return Run({"levels", "--validate"},
                   {"SUITUP_ASSETS_DIR=" + assets.string(), "TMPDIR=" + (dir / "tmp").string()});
    }
    bool TemporaryFolderEmpty() const { return std::filesystem::is_empty(dir / "tmp"); }
};

// About 1.5 s a level in the optimised clang build (a built-in play and sixteen launches, each a
// few hundred frames of ragdoll), some fifty times that in the sanitised Debug build: the whole
// set of shipped levels runs in the build without the sanitizers (the clang preset in CI),
// within the time limit tests/integration/CMakeLists.txt gives it.
TEST_F(LevelsValidate, EveryShippedLevelIsWonAndCatchesEveryLaunch) {
    if (integration::kSanitised && !std::getenv("SUITUP_VALIDATE_SANITISED"))
        GTEST_SKIP() << "runs in the build without sanitizers (set SUITUP_VALIDATE_SANITISED=1 to "
                        "run it here)";
    const auto run = Run({"levels", "--validate"});
    ASSERT_EQ(run.status, 0) << run.output;
    static const std::regex ok(
        R"(.*share/suitup/levels/(\d\d)\.json: ok \(hero \w+, parts \d+/\d+, )"
        R"(won x\d+, launches k 0\.25 to 1 rest in x\d+( x\d+)*\))");
    std::istringstream out(run.out);
    std::size_t levels = 0;
    std::string line;
    while (std::getline(out, line) && !line.ends_with("failed validation")) {
        EXPECT_TRUE(std::regex_match(line, ok)) << line;
        ++levels;
    }
    std::size_t shipped = 0;
    for (const auto& entry : std::filesystem::directory_iterator(
             std::filesystem::path(SUITUP_SOURCE_DIR) / "assets" / "levels"))
        if (entry.path().extension() == ".json") ++shipped;
    EXPECT_EQ(levels, shipped) << run.out;
    EXPECT_EQ(line, fmt::format("{} level files, 0 failed validation", shipped));
}

TEST_F(LevelsValidate, ALevelWhoseZoneTheLaunchesMissFailsWithTheLaunchesThatMissed) {
    const auto assets = AssetsHolding({{"01.json", kNoNearZone}});
    const auto run = Validate(assets);
    EXPECT_EQ(run.status, 1) << run.output;
    const std::string file = (assets / "levels" / "01.json").string();
    EXPECT_NE(run.out.find(file + ": k 0.25: came to rest outside every zone at ("),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("1 level files, 1 failed validation\n"), std::string::npos) << run.out;
    EXPECT_TRUE(TemporaryFolderEmpty()) << "every play's profile is removed, a failed one's too";
}

TEST_F(LevelsValidate, AFileThatDoesNotReadOrNoFilesAtAllFail) {
    struct Case {
        std::vector<std::pair<std::string, std::string>> files;
        bool folder;
        std::string says;
    };
    const Case cases[] = {
        {{{"01.json", "{\"format\": 1, \"track\": "}}, true, "/levels/01.json: line 1"},
        {{}, true, "no level files (NN.json) in '"},
        {{}, false, "no level files (NN.json) in '"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        std::filesystem::remove_all(dir / "assets");
        auto assets = AssetsHolding(c.files);
        if (!c.folder) std::filesystem::remove_all(assets / "levels");
        const auto run = Validate(assets);
        EXPECT_EQ(run.status, 1) << run.output;
        EXPECT_NE(run.out.find(c.says), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("unexpected error"), std::string::npos) << run.output;
    }
}

} // namespace
