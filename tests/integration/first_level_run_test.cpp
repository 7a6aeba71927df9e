// The first level played through the real program, headless, from the first touch to the
// battle's start: the pieces arriving one by one, the finish cinematic and OnFinish, once.

#include "suitup_process.hpp"

#include <algorithm>

namespace integration {
namespace {

using nlohmann::json;

class FirstLevelRun : public SuitupTest {
  protected:
    std::vector<json> Play(const std::string& trace) {
        const auto script = std::filesystem::path(SUITUP_SOURCE_DIR) / "tests" / "integration" /
                            "first_level_line.txt";
        const auto run = Run({"--headless", "--profile", trace + ".profile", "--script",
                              script.string(), "--trace", trace});
        EXPECT_EQ(run.status, 0) << run.output;
        return Records(trace);
    }

    static std::vector<json> Events(const std::vector<json>& records, const std::string& name) {
        std::vector<json> out;
        std::copy_if(records.begin(), records.end(), std::back_inserter(out),
                     [&](const json& r) { return r["type"] == "event" && r["name"] == name; });
        return out;
    }
    static std::size_t IndexOf(const std::vector<json>& records, const std::string& name) {
        for (std::size_t i = 0; i < records.size(); ++i)
            if (records[i]["type"] == "event" && records[i]["name"] == name) return i;
        return records.size();
    }
};

TEST_F(FirstLevelRun, AlongTheLineEveryPieceArrivesThenTheCinematicAndOnFinishOnce) {
    const auto records = Play("trace.jsonl");
    ASSERT_FALSE(records.empty());

    // Fourteen pieces, one a slot, complete the costume once.
    const auto arrivals = Events(records, "OnGetPart");
    EXPECT_EQ(arrivals.size(), 14u);
    EXPECT_EQ(Events(records, "OnAllFilled").size(), 1u);
    const auto start = Events(records, "OnGameStart");
    ASSERT_EQ(start.size(), 1u);
    ASSERT_FALSE(arrivals.empty());
    EXPECT_GT(arrivals.front()["t"].get<double>(), start.front()["t"].get<double>());

    const auto show = Events(records, "OnShowCinematick");
    const auto end = Events(records, "OnEndCinematick");
    const auto finish = Events(records, "OnFinish");
    ASSERT_EQ(show.size(), 1u);
    ASSERT_EQ(end.size(), 1u);
    ASSERT_EQ(finish.size(), 1u);
    EXPECT_GT(show.front()["t"].get<double>(), arrivals.back()["t"].get<double>());
    EXPECT_NEAR(end.front()["t"].get<double>() - show.front()["t"].get<double>(), 2.8, 0.02);
    // OnFinish is raised by the cinematic's end, in the same call.
    EXPECT_EQ(finish.front()["frame"], end.front()["frame"]);
    EXPECT_EQ(IndexOf(records, "OnFinish"), IndexOf(records, "OnEndCinematick") + 1);
    // The hero reached the finish 150 units down the track at the pointer's pace, 10 u/s, or
    // 12 once the costume was complete, and walked half a second onto the end point.
    const double run = show.front()["t"].get<double>() - start.front()["t"].get<double>();
    EXPECT_GT(run, 13.0);
    EXPECT_LT(run, 15.5);
}

TEST_F(FirstLevelRun, TheSameScriptGivesTheSameTrace) {
    Play("first.jsonl");
    Play("second.jsonl");
    const auto first = ReadFile(dir / "first.jsonl");
    EXPECT_NE(first.find("OnFinish"), std::string::npos);
    EXPECT_EQ(first, ReadFile(dir / "second.jsonl"));
}

} // namespace
} // namespace integration
