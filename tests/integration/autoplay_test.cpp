// The built-in player through the real program, headless, on the shipped levels from a fresh
// profile: it steers the costume together, wins the battle, closes the win screen, sums up each
// level, and plays the same way every time.

#include "suitup_process.hpp"

#include <regex>
#include <sstream>

namespace integration {
namespace {

using nlohmann::json;

class Autoplay : public SuitupTest {};

TEST_F(Autoplay, WinsTheFirstThreeLevelsFromAFreshProfileWithALineForEach) {
    const auto run = Run({"--headless", "--profile", "p", "--autoplay", "3", "--video", "skip",
                          "--trace", "t.jsonl"});
    ASSERT_EQ(run.status, 0) << run.output;
    const auto records = Records("t.jsonl");
    EXPECT_EQ(CountRecords(records, {{"type", "event"}, {"name", "OnFinish"}}), 3u);
    EXPECT_EQ(CountRecords(records, {{"type", "event"}, {"name", "OnLevelEnd"}, {"args", {true}}}),
              3u);
    // The battle's taps are presses on the play area, several a second.
    EXPECT_GT(CountRecords(records, {{"type", "event"}, {"name", "OnPlayerInputPunch"}}), 3u);

    static const std::regex line(
        R"(level (\d): (\d\d)\.json, hero \w+, parts (\d+)/14, )"
        R"(diamonds (\d+), won, multiplier x(\d+), reward (\d+), coins (\d+))");
    std::istringstream out(run.out);
    std::string text;
    int levels = 0, coins = 0;
    while (std::getline(out, text)) {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(text, m, line)) << text;
        ++levels;
        EXPECT_EQ(std::stoi(m[1]), levels);
        EXPECT_EQ(std::stoi(m[2]), levels);
        // Each level's costume is steered whole, or nearly: the pieces reached for in time,
        // round the obstacles, spinners timed.
        EXPECT_GE(std::stoi(m[3]), 12) << text;
        // Closed without the video: the diamonds times the zone's multiplier.
        EXPECT_EQ(std::stoi(m[6]), std::stoi(m[4]) * std::stoi(m[5])) << text;
        coins += std::stoi(m[6]);
        EXPECT_EQ(std::stoi(m[7]), coins) << text;
    }
    EXPECT_EQ(levels, 3) << run.out;
}

TEST_F(Autoplay, TheSameSeedAndFrameGiveTheSameTrace) {
    const auto play = [&](const std::string& name) {
        const auto run = Run({"--headless", "--profile", name, "--seed", "7", "--autoplay", "1",
                              "--frames", "1500", "--trace", name + ".jsonl"});
        EXPECT_EQ(run.status, 0) << run.output;
        return ReadFile(dir / (name + ".jsonl"));
    };
    const std::string first = play("a");
    EXPECT_NE(first.find("\"OnGetPart\""), std::string::npos);
    EXPECT_EQ(first, play("b"));
}

} // namespace
} // namespace integration
