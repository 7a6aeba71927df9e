// The testers' tools: the console's jump to a level scene (through the game controller, only
// to level scenes, never while a level loads), its end of the running level, and the
// frames-per-second label.

#include "engine/core/log.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/interface.hpp"
#include "engine/ui/text.hpp"
#include "game/core/GameC.hpp"
#include "game/save/SLS.hpp"
#include "game/save/SaveLoadData.hpp"
#include "game/services/FPSCounter.hpp"
#include "game/services/QAConsole.hpp"
#include "tests/game/support/main_world.hpp"

#include <gtest/gtest.h>

namespace {

// The main scene, three empty level scenes and the store.
struct Console : ::testing::Test {
    // Passing false leaves out the stock level and store, which would otherwise take the build
    // indices right after the main scene.
    test::MainWorld w{false};

    // The main scene already holds build index 0, so Level_01 to Level_03 take 1 to 3 and the
    // store takes 4. That order matters: the console's number is compared with the build index of
    // the level scene, and the store behind the levels is what makes "4" a scene that exists but
    // is still refused.
    Console() {
        for (int i = 1; i <= 3; ++i)
            w.rt.AddSceneToBuild("Level_0" + std::to_string(i),
                                 [](engine::Scene& s) { s.CreateObject("Level"); });
        w.rt.AddSceneToBuild("Store", [](engine::Scene& s) { s.CreateObject("Store"); });
        w.rt.Run(2);
        EXPECT_TRUE(w.Playable());
    }
    // Looked up anew on each call and dereferenced unchecked, so the main scene must be loaded.
    game::QAConsole& console() const {
        return *w.rt.Find("QAConsole")->GetComponent<game::QAConsole>();
    }
    bool Open() const { return console().qaPanel->activeSelf(); }
    // The saved level counts from 0, while the number typed into the console counts from 1.
    int Level() const { return game::SLS::Data()->Game.Level.Value(); }
    // Presses a button by name and runs one frame, so that what the press set off is in place when
    // the caller looks. A press that is not accepted fails the test with the interface's own
    // message.
    void Click(const char* name) {
        const auto result = w.rt.Module<engine::ui::Interface>().ClickButton(name);
        EXPECT_TRUE(result.clicked) << result.message;
        w.rt.Step();
    }
    // Opens the panel first, so the console must be closed when this is called.
    void Jump(const std::string& text) {
        Click("showQAConsoleButton");
        console().levelInputField->SetText(text);
        Click("loadLevelButton");
    }
    // Searches every record since the world was built, not just the latest, so it tells that a
    // scene was loaded at some time, not that it is the current one.
    bool SceneLoaded(int index) const {
        for (const auto& r : w.trace)
            if (r["type"] == "scene" && r["op"] == "load" && r["index"] == index) return true;
        return false;
    }
};

// One jump seen in its three numberings: the text "3" stores level 2, raises OnLevelStart:2 and
// loads build index 3. The restart event has to come right before the level start.
TEST_F(Console, JumpsToALevelSceneThroughTheGameController) {
    Jump("3");
    EXPECT_FALSE(Open());
    EXPECT_EQ(Level(), 2);
    const auto events = w.Events();
    // Guards the index below: size() is unsigned, so size() - 2 would wrap round with fewer than
    // two events.
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[events.size() - 2], "OnRestart");
    EXPECT_EQ(events.back(), "OnLevelStart:2");
    ASSERT_TRUE(w.Playable());
    EXPECT_TRUE(SceneLoaded(3));
    w.Tap();
    EXPECT_EQ(w.CountEvent("OnGameStart"), 1) << "the level starts on its first touch";
    game::GameC::Instance()->LevelEnd(true);
    EXPECT_EQ(w.CountEvent("OnLevelEnd"), 1) << "and ends as any level does";
    // One press opens the console again.
    Click("showQAConsoleButton");
    EXPECT_TRUE(Open());
}

class Refused : public Console, public ::testing::WithParamInterface<const char*> {};

// A refusal leaves the panel open, the saved level at 0 and the game without a restart. The upper
// limit in the message, 3, is the number of level scenes the fixture added.
TEST_P(Refused, AnythingButTheNumberOfALevelSceneSaysWhyAndChangesNothing) {
    engine::log::Capture capture;
    Jump(GetParam());
    EXPECT_TRUE(capture.Contains("is not a level scene; give a number from 1 to 3"));
    EXPECT_TRUE(Open());
    EXPECT_EQ(Level(), 0);
    EXPECT_EQ(w.CountEvent("OnRestart"), 0);
}

INSTANTIATE_TEST_SUITE_P(Texts, Refused, ::testing::Values("", "0", "4", "-1", "12"),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so "-1"
                             // cannot name itself; the case's index does, and "0", second in the
                             // list, becomes Text1.
                             return info.param[0] ? "Text" + std::to_string(info.index)
                                                  : std::string("Empty");
                         });

TEST_F(Console, RefusesToJumpWhileALevelLoads) {
    engine::log::Capture capture;
    Click("showQAConsoleButton");
    console().levelInputField->SetText("2");
    game::GameC::Instance()->RestartLevel(); // the loading cover is over the console now
    // Calls the console directly, because Click expects its press to land and the cover would take
    // it.
    console().Jump();
    EXPECT_TRUE(capture.Contains("no jump to level scene 2: a level is still loading"));
    EXPECT_EQ(Level(), 0);
    EXPECT_TRUE(Open());
    w.rt.Run(60); // the level is in and the cover gone
    // The field still holds "2" from before the refusal, so the same request now goes through and
    // stores level 1.
    Click("loadLevelButton");
    EXPECT_EQ(Level(), 1);
}

// A level has to be running before it can be ended, hence the tap before each half. Either button
// also closes the panel, so the second half can open it again with one press.
TEST_F(Console, EndsTheRunningLevelWonOrLost) {
    w.Tap();
    Click("showQAConsoleButton");
    Click("loseLevelButton");
    EXPECT_EQ(w.Events().back(), "OnLevelEnd:false");
    EXPECT_FALSE(Open());
    game::GameC::Instance()->RestartLevel();
    ASSERT_TRUE(w.Playable());
    w.Tap();
    Click("showQAConsoleButton");
    Click("winLevelButton");
    EXPECT_EQ(w.Events().back(), "OnLevelEnd:true");
    EXPECT_EQ(game::GameC::Instance()->MultiplayerCurrentLevel, 1) << "a win lands somewhere";
}

struct NumberCase {
    const char* text;
    int value;
};
class Numbers : public ::testing::TestWithParam<NumberCase> {};

TEST_P(Numbers, AreWholeNumbersOrZero) {
    EXPECT_EQ(game::QAConsole::ParseNumber(GetParam().text), GetParam().value);
}

// One leading sign is allowed and the digits must then fill the text: a leading space, a trailing
// letter or a value too large for an int gives 0. As 0 is no level scene, the console refuses such
// texts by the same check as a typed "0".
INSTANTIATE_TEST_SUITE_P(Texts, Numbers,
                         ::testing::Values(NumberCase{"12", 12}, NumberCase{"+3", 3},
                                           NumberCase{"-2", -2}, NumberCase{"", 0},
                                           NumberCase{" 3", 0}, NumberCase{"3x", 0},
                                           NumberCase{"99999999999", 0}));

TEST(FramesPerSecond, ShowsTheFramesOfOneSecondAndCountsAgainLater) {
    test::MainWorld w;
    auto* counter = game::FPSCounter::Instance();
    ASSERT_NE(counter, nullptr);
    // Slightly more than one second at 60 frames per second; whether the frame on the boundary is
    // counted decides between 60 and 61, so both are accepted.
    w.rt.Run(62);
    const engine::ui::Text& label = *counter->counterText;
    EXPECT_TRUE(label.text() == "60" || label.text() == "61") << label.text();
    EXPECT_TRUE(counter->FPS == 60.0f || counter->FPS == 61.0f);
    // Wiped so that the check below can pass only if the counter measures again.
    counter->FPS = 0.0f;
    w.rt.Run(150); // 1.5 s pause and another second
    EXPECT_TRUE(counter->FPS == 60.0f || counter->FPS == 61.0f);
}

} // namespace
