// What random play prints is what it played: the program replays the script to the very
// events the in-process play saw, frame by frame.

#include "random_player.hpp"
#include "tests/integration/suitup_process.hpp"
#include "tests/support/source_assets.hpp"

#include <gtest/gtest.h>

namespace randplay {
namespace {

class RandomPlayScript : public integration::SuitupTest {
  protected:
    void SetUp() override {
        SuitupTest::SetUp();
        support::UseSourceAssets();
    }

    // "frame name args" of an event record.
    static std::string EventLine(const engine::Trace::Record& r) {
        return fmt::format("{} {} {}", r.value("frame", -1), r.value("name", ""),
                           r.contains("args") ? r["args"].dump() : "");
    }
};

TEST_F(RandomPlayScript, ReplaysInTheProgramToTheSameEvents) {
    using K = Step::Kind;
    // The run started, a drag, a click on what is offered then, punches, the ad's close spot,
    // a press held over the next steps.
    const Sequence sequence{7,
                            true,
                            1,
                            250,
                            {{K::Wait, 40},
                             {K::Tap, 1, 1, 0, 50, 40},
                             {K::Hold, 90, 1, 0, 30, 50, 45},
                             {K::Click, 1, 1, 3},
                             {K::Taps, 6, 4, 0, 60, 50},
                             {K::CloseAd},
                             {K::Press, 1, 1, 0, 40, 40},
                             {K::Drag, 20, 1, 0, 0, 0, -30},
                             {K::Tap, 1, 1, 0, 10, 10}, // none while the press is held
                             {K::Release},
                             {K::Wait, 30}}};
    std::vector<std::string> played;
    std::string script;
    {
        RandomPlayer player(sequence, dir / "profile", [&](const engine::Trace::Record& r) {
            if (r.value("type", "") == "event") played.push_back(EventLine(r));
        });
        EXPECT_EQ(player.Play(), "");
        EXPECT_TRUE(player.reached().run);
        script = player.script();
    }
    EXPECT_NE(script.find("\nclick "), std::string::npos) << script;
    EXPECT_NE(script.find("\nmove "), std::string::npos) << script;

    integration::WriteFile(dir / "play.txt", script);
    const auto run = Run({"--headless", "--script", "play.txt", "--trace", "trace.jsonl"});
    ASSERT_EQ(run.status, 0) << run.output;
    std::vector<std::string> replayed;
    for (const auto& r : Records("trace.jsonl"))
        if (r.value("type", "") == "event") replayed.push_back(EventLine(r));
    EXPECT_EQ(replayed, played) << script;
}

} // namespace
} // namespace randplay
