/*
 * Checks that script lines turn into pointer events, clicks, waits and clock changes at the right
 * frames. The loop asks the player before each frame, steps the runtime while the state is
 * Running, and tells the player after the frame; trace records reach it through a listener, which
 * until lines depend on. Lines that take no time run together before one frame, and their events
 * arrive in that frame. The runtime and the log live as long as the fixture, so a second script in
 * one test carries on from the frame count of the first.
 */
#include "engine/scene/runtime.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/interface.hpp"
#include "engine/ui/pointer_handlers.hpp"
#include "engine/ui/rect_transform.hpp"
#include "frame_clocks.hpp"
#include "script_player.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace app {
namespace {

namespace ui = engine::ui;

// Writes down each pointer notification with the frame it came in.
class TouchArea : public engine::Component,
                  public ui::IPointerDownHandler,
                  public ui::IPointerUpHandler,
                  public ui::IDragHandler {
  public:
    explicit TouchArea(std::vector<std::string>& log) : log_(log) {}
    void OnPointerDown(const ui::PointerEventData& d) override { Note("down", d.position); }
    void OnPointerUp(const ui::PointerEventData& d) override { Note("up", d.position); }
    void OnDrag(const ui::PointerEventData& d) override { Note("drag", d.position); }

  private:
    // An entry reads "3 down 180,960": the frame, what happened, and the position in whole pixels.
    void Note(const char* what, engine::Vec2 at) {
        log_.push_back(fmt::format("{} {} {:.0f},{:.0f}", time().FrameCount(), what, at.x, at.y));
    }
    std::vector<std::string>& log_;
};

// A full-screen touch area on a 720 x 1280 screen with a "restartButton" above it, and a player
// for the given script text.
class ScriptPlayerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        rt.AddSceneToBuild("main", nullptr);
        rt.LoadSceneNow(0);
        auto& canvas = rt.CreateObject("Canvas");
        canvas.AddComponent<ui::Canvas>();
        auto& area = canvas.AddChild("TouchArea");
        ui::RectOf(area).Stretch();
        area.AddComponent<ui::Image>();
        area.AddComponent<TouchArea>(log);
        auto& buttonObject = canvas.AddChild("restartButton");
        auto& rect = ui::RectOf(buttonObject);
        rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect.SetSizeDelta({100.0f, 50.0f});
        buttonObject.AddComponent<ui::Image>();
        buttonObject.AddComponent<ui::Button>().onClick.Add([this] { log.push_back("clicked"); });
    }

    // Runs the script to its end (at most 1000 frames); the final state.
    ScriptPlayer::State Play(std::string_view text) {
        auto parsed = ParseScript(text, "t");
        EXPECT_TRUE(parsed.script) << parsed.error;
        // Replaces the player of an earlier call; the runtime keeps its frame count.
        player.emplace(rt, interface, std::move(*parsed.script));
        rt.Module<engine::Trace>().SetListener(
            [this](const engine::Trace::Record& r) { player->OnTrace(r); });
        for (int i = 0; i < 1000; ++i) {
            // Asked before the step, so a script that has ended runs no further frame. A result of
            // Running after 1000 frames means it did not end.
            const auto state = player->BeforeFrame();
            if (state != ScriptPlayer::State::Running) return state;
            rt.Step();
            player->AfterFrame();
        }
        return ScriptPlayer::State::Running;
    }

    engine::Runtime rt;
    ui::Interface& interface = rt.Module<ui::Interface>();
    std::vector<std::string> log;
    std::optional<ScriptPlayer> player;
};

TEST_F(ScriptPlayerTest, PointerLinesReachTheRouterInScreenPixelsWithYUp) {
    // Two frames pass first, so the tap goes down in frame 3 and up in frame 4, at 0.25 x 720 =
    // 180 and 0.75 x 1280 = 960. The release gives no place and uses the last one, 720,640.
    EXPECT_EQ(Play("frames 2\n"
                   "tap 0.25 0.75\n"
                   "press 0 0\n"
                   "frames 1\n"
                   "move 1 0.5\n"
                   "frames 1\n"
                   "release\n"
                   "frames 1\n"),
              ScriptPlayer::State::Finished);
    // A tap takes two frames: the press, then the release.
    EXPECT_EQ(log, (std::vector<std::string>{"3 down 180,960", "4 up 180,960", "5 down 0,0",
                                             "6 drag 720,640", "7 up 720,640"}));
    EXPECT_EQ(rt.time().FrameCount(), 7);
}

TEST_F(ScriptPlayerTest, StampedLinesWaitForTheirFrameAndFailOnceItHasPassed) {
    // The release names a new place, so the pointer is dragged there before it goes up: two
    // entries in frame 6.
    EXPECT_EQ(Play("@3 press 0.5 0.25\n@3 move 0.25 0.5\n@5 release 0.25 0.25\n@6 quit\n"),
              ScriptPlayer::State::Finished);
    // A stamped line goes once its frames have run; its events reach the next frame.
    EXPECT_EQ(log, (std::vector<std::string>{"4 down 360,320", "4 drag 180,640", "6 drag 180,320",
                                             "6 up 180,320"}));
    EXPECT_EQ(rt.time().FrameCount(), 6);

    // This script starts after frame 6 and its 4 frames bring the count to 10, past the stamp. The
    // line fails instead of running late.
    EXPECT_EQ(Play("frames 4\n@8 quit\n"), ScriptPlayer::State::Failed);
    EXPECT_EQ(player->error(), "t:2: '@8 quit': frame 8 has passed: 10 frames have run");
}

TEST_F(ScriptPlayerTest, ScreenLinesSizeTheScreenAndEachPointerKeepsItsOwnPlace) {
    // Lines after screen already use the new size: 0.5 x 100 = 50 and 0.9 x 200 = 180. The last
    // release has no pointer number, so it lifts pointer 0 at its own place, 10,20, with no drag.
    EXPECT_EQ(Play("screen 100 200\n"
                   "press 0.5 0.9 1\n"
                   "press 0.1 0.1\n"
                   "frames 1\n"
                   "release 0.2 0.3 1\n"
                   "release\n"
                   "frames 1\n"),
              ScriptPlayer::State::Finished);
    EXPECT_EQ(interface.screenSize(), engine::Vec2(100.0f, 200.0f));
    EXPECT_EQ(log, (std::vector<std::string>{"1 down 50,180", "1 down 10,20", "2 drag 20,60",
                                             "2 up 20,60", "2 up 10,20"}));
}

TEST(ScriptPlayerClock, DtLinesSetTheDurationOfEveryLaterFrame) {
    auto clock = std::make_unique<ScriptedClock>(std::make_unique<engine::FixedClock>(0.125));
    // Taken before the clock moves into the runtime, since the player needs it to change the step.
    ScriptedClock& scripted = *clock;
    engine::Runtime rt(std::move(clock));
    auto& ui = rt.Module<ui::Interface>();
    auto parsed = ParseScript("frames 2\ndt 0.25\nframes 2\n@4 dt 0\nframes 1", "t");
    ASSERT_TRUE(parsed.script) << parsed.error;
    ScriptPlayer player(rt, ui, std::move(*parsed.script), &scripted);
    while (player.BeforeFrame() == ScriptPlayer::State::Running) {
        rt.Step();
        player.AfterFrame();
    }
    EXPECT_EQ(rt.time().FrameCount(), 5);
    // Frames 1 and 2 last 0.125 and frames 3 and 4 last 0.25; frame 5, after dt 0, adds nothing,
    // so the sum is 0.75.
    EXPECT_DOUBLE_EQ(rt.time().GameTime(), 0.125 * 2 + 0.25 * 2);

    // Without a clock to set, a dt line is a failure of the run, not a crash.
    auto again = ParseScript("dt 0.5", "t");
    ScriptPlayer unclocked(rt, ui, std::move(*again.script));
    EXPECT_EQ(unclocked.BeforeFrame(), ScriptPlayer::State::Failed);
}

TEST_F(ScriptPlayerTest, WaitCountsGameTimeAndQuitEndsTheScript) {
    EXPECT_EQ(Play("wait 0.5\nquit\nframes 100"), ScriptPlayer::State::Finished);
    // Half a second at 60 frames a second; the 100 frames after quit do not run.
    EXPECT_EQ(rt.time().FrameCount(), 30);
}

// A script made as it is played: lines added while one is waited on, or once it has finished,
// run in order; nothing runs after a quit.
TEST_F(ScriptPlayerTest, AppendedLinesRunAfterTheOnesBefore) {
    // The lines of `added`, read as they follow `before` (a release needs its press).
    const auto lines = [](std::string before, std::string_view added) {
        // Counted before append changes the string; the same lines are then parsed again in front
        // of the added ones and dropped.
        const std::size_t skip = ParseScript(before, "t").script->lines.size();
        auto all = std::move(ParseScript(before.append(added), "t").script->lines);
        return std::vector<ScriptLine>(all.begin() + static_cast<std::ptrdiff_t>(skip), all.end());
    };
    EXPECT_EQ(Play("tap 0.1 0.1\nframes 3\n"), ScriptPlayer::State::Finished);
    // Lines added to a finished script set it running again. Five frames have run, so the press
    // comes in frame 6.
    player->Append(lines("", "press 0 0\nframes 1\n"));
    ASSERT_EQ(player->BeforeFrame(), ScriptPlayer::State::Running);
    rt.Step();
    player->AfterFrame();
    // The tap stands after quit. It would add to the log if it ran, and so would the one appended
    // below.
    player->Append(lines("press 0 0\n", "release 1 1\nframes 1\nquit\ntap 0.5 0.5\n"));
    for (int i = 0; i < 10 && player->BeforeFrame() == ScriptPlayer::State::Running; ++i) {
        rt.Step();
        player->AfterFrame();
    }
    player->Append(lines("", "tap 0.5 0.5\n"));
    EXPECT_EQ(player->BeforeFrame(), ScriptPlayer::State::Finished);
    EXPECT_EQ(log, (std::vector<std::string>{"1 down 72,128", "2 up 72,128", "6 down 0,0",
                                             "7 drag 720,1280", "7 up 720,1280"}));
}

TEST_F(ScriptPlayerTest, ClickPressesTheNamedButtonOrFailsNamingTheLine) {
    EXPECT_EQ(Play("click restartButton"), ScriptPlayer::State::Finished);
    EXPECT_EQ(log, std::vector<std::string>{"clicked"});

    EXPECT_EQ(Play("frames 1\nclick StoreButton"), ScriptPlayer::State::Failed);
    EXPECT_NE(player->error().find("t:2: 'click StoreButton': "), std::string::npos)
        << player->error();
}

TEST_F(ScriptPlayerTest, UntilWaitsForATraceEventOrGivesUpAfterItsSeconds) {
    struct Raiser : engine::Component {
        void Update() override {
            if (time().FrameCount() == 12) runtime().Module<engine::Trace>().Event("OnGameStart");
        }
    };
    rt.CreateObject("raiser").AddComponent<Raiser>();
    EXPECT_EQ(Play("until OnGameStart"), ScriptPlayer::State::Finished);
    EXPECT_EQ(rt.time().FrameCount(), 12);

    EXPECT_EQ(Play("until OnLevelEnd 0.5"), ScriptPlayer::State::Failed);
    EXPECT_EQ(player->error(), "t:1: 'until OnLevelEnd 0.5': no event 'OnLevelEnd' within 0.5 s");
    // 0.5 s is 30 frames; one either way is allowed because the summed frame times may land just
    // short of the limit or past it.
    EXPECT_NEAR(rt.time().FrameCount(), 12 + 30, 1);
}

struct UntilCase {
    const char* name;
    std::vector<std::pair<int, const char*>> raised; // frame, event
    const char* script;
    // False when an until runs out of time, which makes the player fail.
    bool finishes;
};

class UntilRecords : public ScriptPlayerTest, public ::testing::WithParamInterface<UntilCase> {};

// An `until` is satisfied by the first record of its name written after the one that satisfied
// the previous `until`, whatever line was running when it was written.
TEST_P(UntilRecords, AreEachClaimedOnceInTheOrderWritten) {
    struct Raiser : engine::Component {
        std::vector<std::pair<int, const char*>> raised;
        void Update() override {
            // Raised in list order, so two events of one frame reach the trace in a known order.
            for (const auto& [frame, event] : raised)
                if (time().FrameCount() == frame) runtime().Module<engine::Trace>().Event(event);
        }
    };
    rt.CreateObject("raiser").AddComponent<Raiser>().raised = GetParam().raised;
    const auto state = Play(GetParam().script);
    EXPECT_EQ(state,
              GetParam().finishes ? ScriptPlayer::State::Finished : ScriptPlayer::State::Failed)
        << player->error();
}

// With A in frame 5 the wait of 30 frames is still running, yet the until after it finds the
// record. One A in frame 3 serves only the first of two untils, while two in the same frame serve
// both. With B in frame 2 and A in frame 4, claiming A passes over B, so until B fails. The limits
// of 0.1 s, about 6 frames, keep the failing cases short.
INSTANTIATE_TEST_SUITE_P(
    Cases, UntilRecords,
    ::testing::Values(
        UntilCase{"RaisedDuringAWait", {{5, "A"}}, "wait 0.5\nuntil A 0.1\n", true},
        UntilCase{"RaisedWhileATapRuns", {{1, "A"}}, "tap 0.5 0.5\nuntil A 0.1\n", true},
        UntilCase{"EachUntilNeedsARecordOfItsOwn", {{3, "A"}}, "until A\nuntil A 0.2\n", false},
        UntilCase{"TwoInOneFrame", {{3, "A"}, {3, "A"}}, "until A\nuntil A 0.1\n", true},
        UntilCase{"TheNextOneInTheSameFrame", {{3, "A"}, {3, "B"}}, "until A\nuntil B 0.1\n", true},
        UntilCase{"OneBeforeTheLastClaimedIsSpent",
                  {{2, "B"}, {4, "A"}},
                  "until A\nuntil B 0.1\n",
                  false}),
    [](const ::testing::TestParamInfo<UntilCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace app
