// --record writes what was played as a script; replaying it headless repeats the run event for
// event: the same trace, record for record, whether it was played headless or in a window.

#include "suitup_process.hpp"

#include <cstdlib>

namespace integration {
namespace {

// Taps, a drag across the screen and a wait: the input of a short play.
constexpr const char* kPlay = "frames 30\n"
                              "tap 0.5 0.5\n"
                              "frames 5\n"
                              "press 0.3 0.4\n"
                              "frames 2\n"
                              "move 0.35 0.45\n"
                              "move 0.9 0.2\n"
                              "frames 3\n"
                              "release\n"
                              "wait 0.5\n"
                              "tap 0.2 0.8\n"
                              "frames 10\n";

class RecordReplay : public SuitupTest {
  protected:
    std::size_t Events(const std::string& trace) const {
        std::size_t n = 0;
        for (const auto& r : Records(trace))
            n += r["type"] == "event";
        return n;
    }
};

TEST_F(RecordReplay, ARecordedHeadlessRunReplaysEventForEvent) {
    WriteFile(dir / "play.txt", kPlay);
    auto run = Run({"--headless", "--profile", "p", "--seed", "5", "--ads", "fill=after:0.2",
                    "--script", "play.txt", "--trace", "played.jsonl", "--record", "rec.txt"});
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string recording = ReadFile(dir / "rec.txt");
    EXPECT_NE(recording.find("\nseed 5\n"), std::string::npos) << recording;
    EXPECT_NE(recording.find("\nads fill=after:0.2\n"), std::string::npos) << recording;
    EXPECT_NE(recording.find("\n@30 press 0.5 0.5\n"), std::string::npos) << recording;
    EXPECT_NE(recording.find("quit\n"), std::string::npos) << recording;
    ASSERT_GT(Events("played.jsonl"), 3u) << "the play raised too few events to tell runs apart";

    // Nothing but the file: the seed, the ad network and the store come with it.
    run = Run({"--headless", "--script", "rec.txt", "--trace", "replayed.jsonl", "--record",
               "again.txt"});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(ReadFile(dir / "replayed.jsonl"), ReadFile(dir / "played.jsonl"));
    // Recording a replay gives the recording back.
    EXPECT_EQ(ReadFile(dir / "again.txt"), recording);

    // Options that contradict the recording are refused, not silently applied.
    run = Run({"--headless", "--seed", "6", "--script", "rec.txt"});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("--seed 6: the script sets the seed to 5 (rec.txt:4)"),
              std::string::npos)
        << run.err;
}

TEST_F(RecordReplay, AReplayStartsFromTheRecordedStoreAndLeavesAGivenProfileAlone) {
    ASSERT_EQ(Run({"prefs", "--profile", "player", "--set", "AH_GA_Level=2"}).status, 0);
    ASSERT_EQ(Run({"prefs", "--profile", "player", "--set", "Note=a # b"}).status, 0);
    WriteFile(dir / "play.txt", "frames 20\ntap 0.5 0.5\nframes 5\n");
    auto run = Run({"--headless", "--profile", "player", "--script", "play.txt", "--trace",
                    "played.jsonl", "--record", "rec.txt"});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(ReadFile(dir / "rec.txt").find(R"(prefs {"AH_GA_Level":2,"Note":"a # b"})"),
              std::string::npos);

    // Into an empty folder: the store is the recorded one, and the run the same.
    run = Run(
        {"--headless", "--profile", "fresh", "--script", "rec.txt", "--trace", "replayed.jsonl"});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(ReadFile(dir / "replayed.jsonl"), ReadFile(dir / "played.jsonl"));
    EXPECT_EQ(Run({"prefs", "--profile", "fresh", "--get", "Note"}).out, "a # b\n");

    // A profile that holds a store of its own is not overwritten.
    ASSERT_EQ(Run({"prefs", "--profile", "other", "--set", "AH_GA_Level=9"}).status, 0);
    run = Run({"--headless", "--profile", "other", "--script", "rec.txt"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("'other' already holds a store"), std::string::npos) << run.err;
    EXPECT_EQ(Run({"prefs", "--profile", "other"}).out, "{\"AH_GA_Level\":9}\n");
}

bool Have(const char* tool) {
    return std::system(fmt::format("command -v {} >/dev/null 2>&1", tool).c_str()) == 0;
}

// A tester's play in a real window (Xvfb, driven by xdotool's mouse), replayed headless. The
// mouse waits longer than a slow frame between steps, so a loaded machine still sees each one:
// the sanitised game's windowed frames took up to 1.2 s beside the other integration tests on
// two busy cores. The window runs until the driver closes it with Esc (at most 3,000 frames),
// however long its frames take.
TEST_F(RecordReplay, AWindowedRecordingReplaysHeadlessToTheSameTrace) {
    if (!Have("xvfb-run") || !Have("xdotool")) GTEST_SKIP() << "needs xvfb-run and xdotool";
    WriteFile(dir / "drive.sh", fmt::format(R"(#!/bin/sh
'{}' --profile p --frames 3000 --record rec.txt --trace window.jsonl 2>window.err &
game=$!
for i in $(seq 200); do
  w=$(xdotool search --pid $game 2>/dev/null | head -n 1)
  [ -n "$w" ] && break
  sleep 0.1
done
[ -n "$w" ] || {{ echo "no window"; kill $game; exit 3; }}
sleep 2
xdotool mousemove --window $w 300 600 mousedown 1 sleep 1.5 mousemove --window $w 340 620 \
  sleep 1.5 mousemove --window $w 420 650 sleep 1.5 mouseup 1
sleep 1.5
xdotool mousemove --window $w 200 300 click 1
sleep 1.5
xdotool key --window $w Escape
wait $game
)",
                                            SUITUP_BINARY));
    auto run = RunProgram("xvfb-run", {"-a", "-s", "-screen 0 720x1280x24", "sh", "drive.sh"});
    ASSERT_EQ(run.status, 0) << run.output << ReadFile(dir / "window.err");
    const std::string recording = ReadFile(dir / "rec.txt");
    ASSERT_NE(recording.find(" press "), std::string::npos) << recording;
    ASSERT_NE(recording.find(" move "), std::string::npos) << recording;
    ASSERT_NE(recording.find(" release "), std::string::npos) << recording;

    run = Run({"--headless", "--script", "rec.txt", "--trace", "replayed.jsonl"});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(ReadFile(dir / "replayed.jsonl"), ReadFile(dir / "window.jsonl"));
    EXPECT_GT(Events("window.jsonl"), 3u);
}

} // namespace
} // namespace integration
