// The first level through the real program, never steered: the switch at its gates once, pieces
// knocked off by the obstacles that rose after them, and every diamond counted one by one as it
// arrives, up to OnFinish.

#include "suitup_process.hpp"

#include <algorithm>

namespace integration {
namespace {

using nlohmann::json;

class GateRun : public SuitupTest {
  protected:
    std::vector<json> Play(const std::string& trace) {
        const auto script = std::filesystem::path(SUITUP_SOURCE_DIR) / "tests" / "integration" /
                            "gate_run_line.txt";
        const auto run = Run({"--headless", "--profile", trace + ".profile", "--script",
                              script.string(), "--trace", trace});
        EXPECT_EQ(run.status, 0) << run.output;
        return Records(trace);
    }

    static std::vector<json> Named(const std::vector<json>& records, const std::string& name) {
        std::vector<json> out;
        std::copy_if(records.begin(), records.end(), std::back_inserter(out),
                     [&](const json& r) { return r["type"] == "event" && r["name"] == name; });
        return out;
    }
};

TEST_F(GateRun, OneSwitchPiecesKnockedOffAndTheDiamondsCountedOneByOne) {
    const auto records = Play("gates.jsonl");
    const auto change = Named(records, "OnChangeCharacter");
    ASSERT_EQ(change.size(), 1u);
    const double switchedAt = change.front()["t"].get<double>();

    const auto lost = Named(records, "OnLosePart");
    ASSERT_FALSE(lost.empty());
    EXPECT_GT(lost.front()["t"].get<double>(), switchedAt) << "the obstacles rise at the switch";
    // Each obstacle takes at most one piece, and a piece is lost only once it was collected.
    EXPECT_LE(lost.size(), Named(records, "OnGetPart").size());

    const auto counted = Named(records, "OnDiamondCounted");
    ASSERT_FALSE(counted.empty());
    for (std::size_t i = 0; i < counted.size(); ++i)
        EXPECT_EQ(counted[i]["args"][0].get<int>(), static_cast<int>(i) + 1);
    EXPECT_EQ(Named(records, "OnFinish").size(), 1u);
}

TEST_F(GateRun, TheSameScriptGivesTheSameTrace) {
    Play("first.jsonl");
    Play("second.jsonl");
    const auto first = ReadFile(dir / "first.jsonl");
    EXPECT_NE(first.find("OnChangeCharacter"), std::string::npos);
    EXPECT_EQ(first, ReadFile(dir / "second.jsonl"));
}

} // namespace
} // namespace integration
