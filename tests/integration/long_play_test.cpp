// Long play: the built-in player plays many levels in one run, and at each level start the
// runtime must hold what it held the last time the same level file started (a handler never
// removed, a routine left running, a tween never killed or an object not destroyed shows as a
// count that keeps rising), with resident memory flat once every level file has warmed up.

#include "suitup_process.hpp"

#include <filesystem>
#include <map>
#include <regex>
#include <sstream>

namespace integration {
namespace {

using nlohmann::json;

class LongPlay : public SuitupTest {};

// The counts of a census record, without the memory figure.
json Counts(const json& census) {
    json counts = census;
    for (const char* key : {"frame", "t", "type", "level", "residentBytes"})
        counts.erase(key);
    return counts;
}

// A debug build plays a level in a few seconds; the sanitised one takes several times as long
// for a check it adds nothing to (resident memory under AddressSanitizer is its quarantine,
// not the game's), so the long run is made in the build without sanitizers (the clang preset
// in CI). SUITUP_LONG_PLAY_LEVELS=N plays N levels instead of 50.
TEST_F(LongPlay, EachLevelStartHoldsWhatTheLastStartOfItsFileHeldAndMemoryStaysFlat) {
    if (kSanitised && !std::getenv("SUITUP_LONG_PLAY_LEVELS"))
        GTEST_SKIP() << "runs in the build without sanitizers (set SUITUP_LONG_PLAY_LEVELS=N to "
                        "run it here)";
    const char* given = std::getenv("SUITUP_LONG_PLAY_LEVELS");
    const int levels = given ? std::stoi(given) : 50;
    // Closing the win screen without its video leaves the arrow swinging until the next level
    // end, as it always does after a close; taking it would stop the swing only when a video is
    // available, which varies from level to level.
    // Frames of 0.1 s keep the physics' fixed steps and the level cycle whole at a third of the
    // cost; scripts/longplay plays at the usual 1/60 s.
    // The first five shipped levels, so that each file starts often enough in 50 levels to be
    // compared with its last start (the twenty shipped files would start two or three times).
    const auto levelsIn = std::filesystem::path(SUITUP_SOURCE_DIR) / "assets" / "levels";
    std::filesystem::create_directories(dir / "assets" / "levels");
    for (const char* file : {"01.json", "02.json", "03.json", "04.json", "05.json"})
        std::filesystem::copy_file(levelsIn / file, dir / "assets" / "levels" / file);
    const auto run =
        Run({"--headless", "--profile", "p", "--dt", "0.1", "--autoplay", std::to_string(levels),
             "--video", "skip", "--census", "--trace", "t.jsonl"},
            {"SUITUP_ASSETS_DIR=" + (dir / "assets").string()});
    ASSERT_EQ(run.status, 0) << run.output;

    // "level N: NN.json, ..." names the file of the level that OnLevelStart numbers N - 1.
    std::map<int, std::string> files;
    static const std::regex line(R"(level (\d+): (\d+\.json),.*)");
    std::istringstream out(run.out);
    for (std::string text; std::getline(out, text);)
        if (std::smatch m; std::regex_match(text, m, line)) files[std::stoi(m[1]) - 1] = m[2];
    ASSERT_EQ(static_cast<int>(files.size()), levels) << run.out;

    std::vector<json> census;
    for (const json& r : Records("t.jsonl"))
        if (r["type"] == "census") census.push_back(r);
    ASSERT_GE(static_cast<int>(census.size()), levels);

    // The first two starts of each file are its warm-up: the first builds fill caches and
    // pools, and the game's one-off changes (a hero shown for the first time) land in the
    // first round of levels. From the third start on, each must hold what the last one held.
    std::map<std::string, int> starts;
    std::map<std::string, json> last;
    std::size_t warm = 0; // the first census after every file's warm-up
    int compared = 0;
    for (std::size_t i = 0; i < census.size(); ++i) {
        const int level = census[i]["level"].get<int>();
        if (!files.contains(level)) continue;
        const std::string& file = files[level];
        const json counts = Counts(census[i]);
        if (++starts[file] > 2) {
            EXPECT_EQ(counts, last[file]) << "level " << level + 1 << " (" << file << ")";
            ++compared;
        } else {
            warm = i + 1;
        }
        last[file] = counts;
    }
    EXPECT_GT(compared, levels / 4) << "too few levels repeat a file to compare";

    ASSERT_LT(warm, census.size());
    const double base = census[warm]["residentBytes"].get<double>();
    ASSERT_GT(base, 0.0);
    for (std::size_t i = warm; i < census.size(); ++i)
        EXPECT_LE(census[i]["residentBytes"].get<double>(), base * 1.05)
            << "level " << census[i]["level"].get<int>() + 1 << ": resident memory grew by more "
            << "than 5% from " << base << " bytes after warm-up";
}

} // namespace
} // namespace integration
