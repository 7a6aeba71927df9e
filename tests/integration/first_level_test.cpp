// A headless run of the game's start-up and first touch, as the trace shows it.

#include "suitup_process.hpp"

#include <algorithm>

namespace integration {
namespace {

using nlohmann::json;

constexpr const char* kFirstTouchScript = "frames 30\n"
                                          "tap 0.5 0.5\n"
                                          "frames 5\n"
                                          "tap 0.5 0.5\n"
                                          "frames 5\n";

class FirstLevel : public SuitupTest {
  protected:
    // The issue's script in a fresh profile; the trace's records.
    std::vector<json> PlayFirstTouch(const std::string& profile = "profile",
                                     const std::string& trace = "trace.jsonl") {
        WriteFile(dir / "script.txt", kFirstTouchScript);
        const auto run =
            Run({"--headless", "--profile", profile, "--script", "script.txt", "--trace", trace});
        EXPECT_EQ(run.status, 0) << run.output;
        return Records(trace);
    }

    static std::size_t Count(const std::vector<json>& records, const json& pattern) {
        return CountRecords(records, pattern);
    }
    static std::size_t IndexOf(const std::vector<json>& records, const json& pattern,
                               std::size_t from = 0) {
        return IndexOfRecord(records, pattern, from);
    }
};

TEST_F(FirstLevel, StartUpAndTheFirstTouchShowInTheTrace) {
    const auto records = PlayFirstTouch();
    ASSERT_FALSE(records.empty());
    for (const auto& r : records) {
        EXPECT_TRUE(r.contains("frame") && r["frame"].is_number_integer()) << r;
        EXPECT_TRUE(r.contains("t") && r["t"].is_number()) << r;
        EXPECT_TRUE(r.contains("type")) << r;
    }

    EXPECT_EQ(Count(records, {{"type", "scene"}, {"op", "load"}, {"index", 0}}), 1u);
    EXPECT_EQ(Count(records, {{"type", "event"}, {"name", "OnInitComplite"}}), 1u);
    EXPECT_EQ(
        Count(records, {{"type", "event"}, {"name", "OnLevelStart"}, {"args", json::array({0})}}),
        1u);
    EXPECT_EQ(Count(records, {{"type", "analytics"}, {"status", "start"}}), 1u);
    EXPECT_EQ(
        Count(records,
              {{"type", "analytics"}, {"status", "start"}, {"p1", "Game"}, {"p2", "Level_1"}}),
        1u);
    EXPECT_EQ(Count(records, {{"type", "event"}, {"name", "OnGameStart"}}), 1u);

    // The banner is asked for once, reports loaded, and is shown after that.
    EXPECT_EQ(Count(records, {{"type", "ad"}, {"op", "LoadBanner"}}), 1u);
    const auto loaded = IndexOf(records, {{"type", "ad"}, {"notify", "bannerLoaded"}});
    ASSERT_LT(loaded, records.size());
    EXPECT_LT(IndexOf(records, {{"type", "ad"}, {"op", "ShowBanner"}}, loaded), records.size());

    // Start-up order: the init event, then the level start, then the first touch.
    const auto init = IndexOf(records, {{"name", "OnInitComplite"}});
    const auto levelStart = IndexOf(records, {{"name", "OnLevelStart"}});
    const auto gameStart = IndexOf(records, {{"name", "OnGameStart"}});
    EXPECT_LT(init, levelStart);
    EXPECT_LT(levelStart, gameStart);
    EXPECT_GT(records[gameStart]["frame"].get<int>(), 30) << "not before the first tap";

    // The analytics entries reached the log console, and the event the offline queue.
    EXPECT_EQ(Count(records, {{"type", "log"},
                              {"title", "StartLevel"},
                              {"message", "Level_1"},
                              {"group", "Analytics"}}),
              1u);
    const auto queue = ReadFile(dir / "profile" / "analytics-queue.jsonl");
    EXPECT_NE(queue.find(R"("status":"start","p1":"Game","p2":"Level_1")"), std::string::npos)
        << queue;
}

TEST_F(FirstLevel, TheSameScriptGivesTheSameTrace) {
    PlayFirstTouch("first", "first.jsonl");
    PlayFirstTouch("second", "second.jsonl");
    const auto first = ReadFile(dir / "first.jsonl");
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(first, ReadFile(dir / "second.jsonl"));
}

TEST_F(FirstLevel, UntilWaitsForTheFirstTouchAndFailsWhenNothingComes) {
    // The press reaches the game in the next frame, while `until` already watches (once the
    // level is in and its loading cover has gone).
    WriteFile(dir / "ok.txt",
              "until OnLevelLoaded 2\nwait 0.5\npress 0.5 0.5\nuntil OnGameStart 1\n"
              "release\nframes 1\n");
    auto run = Run({"--headless", "--profile", "p", "--script", "ok.txt"});
    EXPECT_EQ(run.status, 0) << run.output;

    WriteFile(dir / "never.txt", "frames 2\nuntil OnLevelEnd 0.5\nquit\n");
    run = Run({"--headless", "--profile", "p", "--script", "never.txt"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(
        run.output.find("never.txt:2: 'until OnLevelEnd 0.5': no event 'OnLevelEnd' within 0.5 s"),
        std::string::npos)
        << run.output;
}

TEST_F(FirstLevel, UntilCountsAnEventRaisedWhileAnotherLineRan) {
    // The first touch is raised while the tap's own frames run; the level start during a wait.
    WriteFile(dir / "tap.txt",
              "wait 2\nuntil OnLevelStart 0.1\ntap 0.5 0.5\nuntil OnGameStart 0.1\n");
    auto run = Run({"--headless", "--profile", "p", "--script", "tap.txt"});
    EXPECT_EQ(run.status, 0) << run.output;

    // One raise satisfies one `until`.
    WriteFile(dir / "twice.txt", "until OnInitComplite\nuntil OnInitComplite 1\n");
    run = Run({"--headless", "--profile", "p", "--script", "twice.txt"});
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("twice.txt:2: "), std::string::npos) << run.output;
}

TEST_F(FirstLevel, ThePrefsToolAndTheGameShareTheProfile) {
    ASSERT_EQ(Run({"--headless", "--profile", "p", "--frames", "10"}).status, 0);
    auto run = Run({"prefs", "--profile", "p"});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(json::parse(run.output).is_object()) << run.output;

    ASSERT_EQ(Run({"prefs", "--profile", "p", "--set", "AH_GA_Level=4"}).status, 0);
    run = Run({"prefs", "--profile", "p", "--get", "AH_GA_Level"});
    EXPECT_EQ(run.output, "4\n");
    EXPECT_EQ(json::parse(Run({"prefs", "--profile", "p"}).output)["AH_GA_Level"], 4);

    // The next run's level name carries the counter the tool wrote.
    ASSERT_EQ(Run({"--headless", "--profile", "p", "--frames", "5", "--trace", "t.jsonl"}).status,
              0);
    EXPECT_EQ(Count(Records("t.jsonl"), {{"type", "analytics"}, {"p2", "Level_4"}}), 1u);

    run = Run({"prefs", "--profile", "p", "--reset"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(Run({"prefs", "--profile", "p"}).output, "{}\n");
}

} // namespace
} // namespace integration
