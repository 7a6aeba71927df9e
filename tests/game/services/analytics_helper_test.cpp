// Progression events and the level counter kept in preference storage across restarts, and the
// start-up initialisation of analytics and attribution.

#include "engine/scene/game_object.hpp"
#include "engine/scene/runtime.hpp"
#include "game/services/AnalyticsHelper.hpp"
#include "tests/game/support/fake_services.hpp"

#include <gtest/gtest.h>
#include <limits>
#include <optional>

namespace {

using Status = engine::ProgressionStatus;
using Event = engine::ProgressionEvent;

// The helper on fake services; Restart() is a new run of the program on the same profile.
struct AnalyticsWorld {
    // Kept outside the runtime so that stored preferences and recorded events last over a Restart;
    // declared first, it also outlives the runtime whose helper uses it.
    test::FakeServices fakes;
    std::optional<engine::Runtime> rt;
    game::AnalyticsHelper* helper = nullptr;

    AnalyticsWorld() { Restart(); }
    // The old runtime goes first, so no helper is left on the profile when it is reopened. That
    // also leaves the old helper pointer dangling, which is why it is set again from the new
    // runtime.
    void Restart() {
        rt.reset();
        fakes.profile.Reopen();
        rt.emplace();
        helper =
            &rt->CreateObject("Services").AddComponent<game::AnalyticsHelper>(fakes.services());
    }
    // Builds an expected event: level 2 with Status::Start gives Start, Game, Level_2.
    static Event E(Status s, int level) { return {s, "Game", "Level_" + std::to_string(level)}; }
};

TEST(AnalyticsHelper, CounterStartsAtOneAndOnlyAWinAdvancesItAcrossRestarts) {
    AnalyticsWorld w;
    w.helper->StartLevel();
    w.helper->CompleteLevel();
    w.helper->StartLevel();
    w.helper->FailLevel();
    w.helper->StartLevel(); // the restarted level
    // The program ends here with level 2 started but not finished, so the next run must report the
    // start of level 2 again.
    w.Restart();
    w.helper->StartLevel();
    w.helper->CompleteLevel();
    w.Restart();
    w.helper->StartLevel();
    using A = AnalyticsWorld;
    // The stored counter goes from 1 to 2 at the first completion, stays at 2 through the failure
    // and the restart, and reaches 3 at the second completion.
    EXPECT_EQ(w.fakes.analytics.sent,
              (std::vector<Event>{A::E(Status::Start, 1), A::E(Status::Complete, 1),
                                  A::E(Status::Start, 2), A::E(Status::Fail, 2),
                                  A::E(Status::Start, 2), A::E(Status::Start, 2),
                                  A::E(Status::Complete, 2), A::E(Status::Start, 3)}));
    EXPECT_EQ(w.fakes.profile.prefs().GetInt("AH_GA_Level"), 3);
}

// One start allows one end. The first two calls have no start before them, and the last two come
// after the start has been used up, so the counter moves only once, from 1 to 2.
TEST(AnalyticsHelper, EndsWithoutAStartSendNothing) {
    AnalyticsWorld w;
    w.helper->CompleteLevel();
    w.helper->FailLevel();
    w.helper->StartLevel();
    w.helper->CompleteLevel();
    w.helper->CompleteLevel(); // a second completion of the same start
    w.helper->FailLevel();
    EXPECT_EQ(w.fakes.analytics.sent, (std::vector<Event>{AnalyticsWorld::E(Status::Start, 1),
                                                          AnalyticsWorld::E(Status::Complete, 1)}));
    EXPECT_EQ(w.fakes.profile.prefs().GetInt("AH_GA_Level"), 2);
}

TEST(AnalyticsHelper, StartedLevelIsForgottenByARestart) {
    AnalyticsWorld w;
    w.helper->StartLevel();
    w.Restart();
    w.helper->FailLevel();
    // The recorded events are kept over the restart, so the one event is the start from the first
    // run and the failure added nothing.
    EXPECT_EQ(w.fakes.analytics.sent.size(), 1u);
}

TEST(AnalyticsHelper, EachReportWritesAGreenAnalyticsEntry) {
    AnalyticsWorld w;
    w.helper->Init();
    w.helper->StartLevel();
    w.helper->FailLevel();
    w.helper->StartLevel();
    w.helper->CompleteLevel();
    const auto entry = [](const char* title, const char* message) {
        return engine::ConsoleEntry{title, message, "Analytics", engine::ConsoleColor::Green};
    };
    // Each entry says Level_1: the failure leaves the counter alone, and a completion is logged
    // with the level just finished, not the next one.
    EXPECT_EQ(w.fakes.Entries("Analytics"),
              (std::vector<engine::ConsoleEntry>{
                  entry("Init", ""), entry("StartLevel", "Level_1"), entry("FailLevel", "Level_1"),
                  entry("StartLevel", "Level_1"), entry("CompleteLevel", "Level_1")}));
}

TEST(AnalyticsHelper, InitActivatesTheAppOnceAttributionIsReady) {
    AnalyticsWorld w;
    w.helper->Init();
    EXPECT_TRUE(w.fakes.analytics.initialized);
    EXPECT_EQ(w.fakes.attribution.initializeCalls, 1);
    // Activation has to wait for attribution to report that it is ready, which the fake does only
    // when Complete is called.
    EXPECT_EQ(w.fakes.attribution.activations, 0);
    w.fakes.attribution.Complete();
    EXPECT_EQ(w.fakes.attribution.activations, 1);
}

TEST(AnalyticsHelper, InitActivatesAtOnceWhenAttributionIsAlreadyReady) {
    AnalyticsWorld w;
    // Set before Init, which then must skip the initialisation and activate straight away.
    w.fakes.attribution.initialized = true;
    w.helper->Init();
    EXPECT_EQ(w.fakes.attribution.initializeCalls, 0);
    EXPECT_EQ(w.fakes.attribution.activations, 1);
}

// Adding one to the largest int would overflow, which is undefined for signed numbers, so a
// completion there must leave the counter as it is. The value is stored after the helper was
// created, so the test also needs the counter to be read from storage when it is used.
TEST(AnalyticsHelper, TheLevelCounterStopsAtTheLargestInt) {
    AnalyticsWorld w;
    constexpr int kMax = std::numeric_limits<int>::max();
    w.fakes.profile.prefs().SetInt(game::AnalyticsHelper::LevelKey, kMax);
    w.helper->StartLevel();
    w.helper->CompleteLevel();
    w.helper->StartLevel();
    EXPECT_EQ(w.fakes.profile.prefs().GetInt(game::AnalyticsHelper::LevelKey), kMax);
    EXPECT_EQ(w.fakes.analytics.sent.back(), AnalyticsWorld::E(Status::Start, kMax));
}

} // namespace
