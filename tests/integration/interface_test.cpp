// The interface through the real program: a won level closed from the win screen, a lost level
// restarted from the lose screen (both ended with the testers' console, the battle that ends
// levels being still to come), and the settings saved for the next run.

#include "suitup_process.hpp"

namespace integration {
namespace {

using nlohmann::json;

// Waits for the level and its loading cover, then makes the first touch.
constexpr const char* kStart = "until OnLevelLoaded 3\n"
                               "wait 0.6\n"
                               "tap 0.5 0.5\n";

// Each run is a process of its own, and the tests share nothing with it but the files in `dir`.
// Play and Saved default to the same profile, so Saved reads what the last Play stored.
class Interface : public SuitupTest {
  protected:
    // Runs one script to its end and returns its trace. Calling it again with the same profile
    // goes on from the saved state, under a new script.
    std::vector<json> Play(const std::string& script, const std::string& profile = "p") {
        WriteFile(dir / "script.txt", script);
        const auto run = Run({"--headless", "--profile", profile, "--script", "script.txt",
                              "--trace", "trace.jsonl"});
        // EXPECT, because a fatal ASSERT cannot be used in a function that returns a value; after
        // a failure the trace is still read.
        EXPECT_EQ(run.status, 0) << run.output;
        return Records("trace.jsonl");
    }
    // Reads the record through the program's own `prefs` command, after the playing process has
    // ended, so it sees what was stored and not what was in memory. Output that is not JSON throws
    // and fails the test.
    json Saved(const std::string& profile = "p") const {
        const auto run = Run({"prefs", "--profile", profile, "--get", "Data"});
        EXPECT_EQ(run.status, 0) << run.output;
        return json::parse(run.output);
    }
    // `args` is a JSON array even for one argument or none, hence json::array at the callers.
    static json Event(const char* name, json args) {
        return {{"type", "event"}, {"name", name}, {"args", std::move(args)}};
    }
};

// Levels count from 0 in events and in the saved record, but from 1 in analytics: winning
// "Level_1" saves Level 1 and starts level 1, reported as "Level_2".
TEST_F(Interface, AWonLevelClosedWithoutTheVideoStartsTheNext) {
    const auto records = Play(std::string(kStart) + "click showQAConsoleButton\n"
                                                    "click winLevelButton\n"
                                                    "wait 3\n"
                                                    "click closeWithoutRewardButton\n"
                                                    "until OnLevelLoaded 3\n"
                                                    "wait 1.5\n");
    EXPECT_EQ(CountRecords(records, Event("OnLevelEnd", json::array({true}))), 1u);
    const auto next = IndexOfRecord(records, Event("OnLevelStart", json::array({1})));
    // A missing record gives records.size() as its index. Without this stop, the order check below
    // would pass with no next level at all.
    ASSERT_LT(next, records.size());
    // Checks presence and order at once: a missing "complete" would have the index records.size(),
    // which is not below `next`.
    EXPECT_LT(
        IndexOfRecord(records, {{"type", "analytics"}, {"status", "complete"}, {"p2", "Level_1"}}),
        next);
    EXPECT_EQ(CountRecords(records, {{"type", "ad"}, {"op", "ShowInterstitial"}}), 1u);
    EXPECT_EQ(
        CountRecords(records, {{"type", "analytics"}, {"status", "start"}, {"p2", "Level_2"}}), 1u);
    const json saved = Saved();
    EXPECT_EQ(saved["Game"]["Level"]["Value"], 1) << saved;
    EXPECT_EQ(saved["Game"]["Coins"]["Value"], 0) << "nothing was collected on this level";
    EXPECT_EQ(saved["Game"]["CurrentLevelForCharacter"]["Value"], 1) << "the unlock bar's step";
}

// Calls Run directly, since Play expects status 0 and here the script's last click has to fail.
TEST_F(Interface, TheVideoIsNotOfferedForALevelThatEarnedNothing) {
    WriteFile(dir / "script.txt", std::string(kStart) + "click showQAConsoleButton\n"
                                                        "click winLevelButton\n"
                                                        "wait 3\n"
                                                        "click getRewardButton\n");
    const auto run = Run({"--headless", "--profile", "p", "--script", "script.txt"});
    EXPECT_EQ(run.status, 1);
    // Ties the failure to this button; status 1 alone could come from an earlier step of the
    // script.
    EXPECT_NE(run.output.find("no active button named 'getRewardButton'"), std::string::npos)
        << run.output;
}

TEST_F(Interface, ALostLevelRestartsFromTheLoseScreen) {
    const auto records = Play(std::string(kStart) + "click showQAConsoleButton\n"
                                                    "click loseLevelButton\n"
                                                    "wait 0.5\n"
                                                    "click LoseUI/button\n"
                                                    "until OnLevelLoaded 3\n"
                                                    "wait 0.6\n"
                                                    "tap 0.5 0.5\n"
                                                    "frames 2\n");
    EXPECT_EQ(CountRecords(records, Event("OnLevelEnd", json::array({false}))), 1u);
    const auto restart = IndexOfRecord(records, Event("OnRestart", json::array()));
    ASSERT_LT(restart, records.size());
    // The search begins at the restart because level 0 also started when the program did, and that
    // earlier record would be found first.
    EXPECT_LT(restart, IndexOfRecord(records, Event("OnLevelStart", json::array({0})), restart));
    EXPECT_EQ(CountRecords(records, {{"type", "analytics"}, {"status", "fail"}, {"p2", "Level_1"}}),
              1u);
    // One start from the first load and one from the restart.
    EXPECT_EQ(
        CountRecords(records, {{"type", "analytics"}, {"status", "start"}, {"p2", "Level_1"}}), 2u);
    // One for the first touch in kStart, one for the tap after the reload.
    EXPECT_EQ(CountRecords(records, Event("OnGameStart", json::array())), 2u) << "played again";
    EXPECT_EQ(Saved()["Game"]["Level"]["Value"], 0);
}

// Both buttons toggle, so the expected false values rest on a profile where both settings begin as
// on.
TEST_F(Interface, TheSettingsAreSavedForTheNextRun) {
    Play("until OnLevelLoaded 3\n"
         "wait 0.6\n"
         "click settings\n"
         "wait 0.3\n"
         "click soundButton\n"
         "click vibrationButton\n"
         "wait 1.5\n");
    // Read before the second run, which writes to the same profile.
    const json saved = Saved();
    EXPECT_EQ(saved["Settings"]["SoundEnabled"]["Value"], false) << saved;
    EXPECT_EQ(saved["Settings"]["VibrationEnabled"]["Value"], false) << saved;
    // The next run turns the sound back on, from the saved state.
    Play(
        "until OnLevelLoaded 3\nwait 0.6\nclick settings\nwait 0.3\nclick soundButton\nwait 1.5\n");
    // The single click tells the cases apart: from the saved false it gives true, while a run that
    // ignored the record would start at true and save false. Vibration, not clicked this time, has
    // to keep its false.
    EXPECT_EQ(Saved()["Settings"]["SoundEnabled"]["Value"], true);
    EXPECT_EQ(Saved()["Settings"]["VibrationEnabled"]["Value"], false);
}

} // namespace
} // namespace integration
