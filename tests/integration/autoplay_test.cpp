// The built-in player through the real program, headless, on the first shipped level from a
// fresh profile: it steers the costume together, reaches the finish, and plays the same way
// every time.

#include "suitup_process.hpp"

#include <regex>

namespace integration {
namespace {

using nlohmann::json;

class Autoplay : public SuitupTest {};

TEST_F(Autoplay, FillsTheCostumeReachesTheFinishAndSumsUpTheLevel) {
    const auto run = Run({"--headless", "--profile", "p", "--autoplay", "1", "--trace", "t.jsonl"});
    const auto records = Records("t.jsonl");
    EXPECT_EQ(CountRecords(records, {{"type", "event"}, {"name", "OnGameStart"}}), 1u);
    EXPECT_GE(CountRecords(records, {{"type", "event"}, {"name", "OnGetPart"}}), 12u)
        << "pieces collected of the first level's 14";
    EXPECT_EQ(CountRecords(records, {{"type", "event"}, {"name", "OnFinish"}}), 1u);
    // The battle's taps are presses on the play area, several a second.
    EXPECT_GT(CountRecords(records, {{"type", "event"}, {"name", "OnTouch"}}), 10u);

    if (CountRecords(records, {{"type", "event"}, {"name", "OnLevelEnd"}}) == 0) {
        // A game without a battle never ends the level: the player says so and fails the run.
        EXPECT_EQ(run.status, 1) << run.output;
        EXPECT_NE(run.err.find("--autoplay: level 1: no OnLevelEnd within"), std::string::npos)
            << run.output;
        return;
    }
    EXPECT_EQ(run.status, 0) << run.output;
    static const std::regex line(R"(level 1: 01\.json, hero \w+, parts (\d+)/14, diamonds \d+, )"
                                 R"((won|lost), multiplier x\d+, reward \d+, coins \d+\n)");
    std::smatch m;
    ASSERT_TRUE(std::regex_match(run.out, m, line)) << run.out;
    EXPECT_GE(std::stoi(m[1]), 12);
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
