/*
 * Runs the program's level check, and one headless game, against a folder of level files, and
 * looks at the exit status and the lines printed for each file. AssetsWith builds a copy of the
 * shipped levels with one file spoiled, and ScopedAssets points SUITUP_ASSETS_DIR at that copy for
 * the rest of the test, so it has to be constructed before Run. The first test sets no folder and
 * checks the files the build finds by default.
 */
#include "suitup_process.hpp"

#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>

namespace {

using integration::ReadFile;
using integration::WriteFile;

class Levels : public integration::SuitupTest {
  protected:
    // A copy of the shipped assets with one level file replaced, for SUITUP_ASSETS_DIR.
    std::filesystem::path AssetsWith(const std::string& file, const std::string& text) {
        const auto assets = dir / "assets";
        std::filesystem::create_directories(assets / "levels");
        const auto shipped = std::filesystem::path(SUITUP_SOURCE_DIR) / "assets" / "levels";
        // The replacement is written only after this loop: copy_file throws when its target
        // exists, so writing it first, or calling AssetsWith twice in one test, would stop here.
        for (const auto& entry : std::filesystem::directory_iterator(shipped))
            std::filesystem::copy_file(entry.path(), assets / "levels" / entry.path().filename());
        WriteFile(assets / "levels" / file, text);
        return assets;
    }
    struct ScopedAssets {
        explicit ScopedAssets(const std::filesystem::path& p) {
            // setenv copies the text, so the path may be a temporary, as when AssetsWith's result
            // is passed straight in.
            setenv("SUITUP_ASSETS_DIR", p.c_str(), 1);
        }
        ~ScopedAssets() { unsetenv("SUITUP_ASSETS_DIR"); }
    };
};

TEST_F(Levels, TheShippedFilesPassTheCheck) {
    const auto run = Run({"levels", "--check"});
    EXPECT_EQ(run.status, 0) << run.output;
    // Each file is named by the path read: the build tree's share/suitup, as installed.
    EXPECT_NE(run.output.find("share/suitup/levels/01.json: ok"), std::string::npos) << run.output;
    // The summary line is printed even when no file has a problem.
    EXPECT_NE(run.output.find("with problems"), std::string::npos);
}

TEST_F(Levels, TheCheckNamesTheBadFileThePlaceAndTheProblem) {
    std::string text =
        ReadFile(std::filesystem::path(SUITUP_SOURCE_DIR) / "assets" / "levels" / "02.json");
    const auto at = text.find("\"Gromak\"");
    ASSERT_NE(at, std::string::npos);
    // 8 is the length of "Gromak" with its two quotes. The text stays valid JSON, so only the
    // hero's name can fail.
    text.replace(at, 8, "\"Gromk\"");
    ScopedAssets env(AssetsWith("02.json", text));
    const auto run = Run({"levels", "--check"});
    EXPECT_EQ(run.status, 1);
    const std::string read = (dir / "assets" / "levels").string();
    // The index in the path counts from 0, so /heroes/1 is the second hero.
    EXPECT_NE(run.output.find(read + "/02.json: /heroes/1/type: unknown hero \"Gromk\""),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find(read + "/01.json: ok"), std::string::npos);
}

TEST_F(Levels, ADamagedFirstLevelStopsItsLoadAndTheGameRunsOn) {
    ScopedAssets env(AssetsWith("01.json", "{\"format\": 1, \"track\": "));
    WriteFile(dir / "script.txt", "frames 20\ntap 0.5 0.5\nframes 5\n");
    const auto run =
        Run({"--headless", "--profile", "p", "--script", "script.txt", "--trace", "t.jsonl"});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find((dir / "assets" / "levels" / "01.json").string() + ": line 1"),
              std::string::npos)
        << run.output;
    bool loaded = false;
    for (const auto& r : Records("t.jsonl"))
        if (r.value("type", "") == "event" && r.value("name", "") == "OnLevelLoaded") loaded = true;
    EXPECT_FALSE(loaded); // the loading cover stays up
}

TEST_F(Levels, ANumberTooLargeIsThatFilesOneLineAndTheCheckGoesOn) {
    std::string text =
        ReadFile(std::filesystem::path(SUITUP_SOURCE_DIR) / "assets" / "levels" / "02.json");
    const auto at = text.find("\"health\"");
    ASSERT_NE(at, std::string::npos);
    // The added key brings its own comma, so the JSON stays well formed; 1e999 is beyond a
    // double's range, which ends near 1.8e308.
    text.insert(at, "\"delayToFlight\": 1e999, ");
    const auto assets = AssetsWith("02.json", text);
    ScopedAssets env(assets);
    const auto run = Run({"levels", "--check"});
    EXPECT_EQ(run.status, 1) << run.output;
    // Each file by the path it read.
    const auto levels = assets / "levels";
    EXPECT_NE(run.output.find((levels / "02.json").string() +
                              ": /enemy/delayToFlight: the number 1e999 is too large to read\n"),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find((levels / "01.json").string() + ": ok"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find((levels / "03.json").string() + ": ok"), std::string::npos)
        << run.output;
    // Counted from the source folder, so adding a level needs no change here; every entry in that
    // folder counts.
    const auto shipped =
        std::distance(std::filesystem::directory_iterator(std::filesystem::path(SUITUP_SOURCE_DIR) /
                                                          "assets" / "levels"),
                      std::filesystem::directory_iterator{});
    EXPECT_NE(run.output.find(std::to_string(shipped) + " level files, 1 with problems"),
              std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find("unexpected error"), std::string::npos) << run.output;
}

} // namespace
