// The main scene: what it holds, the start-up order it gives (the record is read before anyone
// asks, GameC starts one frame after the scene's first frame), and a short run on the platform's
// own services as the scripted headless run makes it.

#include "engine/platform/services/services.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/interface.hpp"
#include "game/core/GameC.hpp"
#include "game/core/InputSystem.hpp"
#include "game/core/UpdateBehaviour.hpp"
#include "game/save/SLS.hpp"
#include "game/save/SaveLoadSystem.hpp"
#include "game/services/AdController.hpp"
#include "game/services/AnalyticsHelper.hpp"
#include "game/services/RewardWithoutAd.hpp"
#include "tests/game/support/main_world.hpp"

#include <gtest/gtest.h>

namespace {

TEST(MainScene, HoldsTheSpineUnderTheGamesOwnNames) {
    test::MainWorld w;
    ASSERT_NE(game::SLS::Data(), nullptr); // read while the scene was built, before any frame
    EXPECT_NE(w.rt.Find("GameC")->GetComponent<game::GameC>(), nullptr);
    // The shared instance must be the very component on the object named GameC, not a second one
    // created elsewhere.
    EXPECT_EQ(game::GameC::Instance(), w.rt.Find("GameC")->GetComponent<game::GameC>());
    EXPECT_NE(game::UpdateBehaviour::Instance(), nullptr);
    EXPECT_NE(game::AdController::Instance(), nullptr);
    auto* services = w.rt.Find("Services");
    EXPECT_NE(services->GetComponent<game::AnalyticsHelper>(), nullptr);
    EXPECT_NE(services->GetComponent<game::RewardWithoutAd>(), nullptr);
    auto* input = game::InputSystem::Instance();
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->gameObject().name(), "InputSystem");
    EXPECT_NE(input->gameObject().GetComponentInParent<engine::ui::Canvas>(), nullptr);
    // The touch area covers the whole screen, under the HUD, once the first level is in.
    ASSERT_TRUE(w.Playable());
    auto& ui = w.rt.Module<engine::ui::Interface>();
    // The points are fractions of the screen, so they hold at any resolution: on a 1000 by 2000
    // screen they are 10,20 then 500,1000 then 990,1980.
    for (engine::Vec2 f :
         {engine::Vec2{0.01f, 0.01f}, engine::Vec2{0.5f, 0.5f}, engine::Vec2{0.99f, 0.99f}})
        EXPECT_EQ(ui.Raycast(f * ui.screenSize()), &input->gameObject());
}

TEST(MainScene, GameCHoldsEveryHerosThreeSkins) {
    test::MainWorld w;
    const auto& skins = game::GameC::Instance()->Skins;
    // Skins runs parallel to kAllCharacters, with index i meaning the same hero in both. The size
    // is asserted first so that the loop cannot index past the end of kAllCharacters.
    ASSERT_EQ(skins.size(), game::kAllCharacters.size());
    for (std::size_t i = 0; i < skins.size(); ++i)
        EXPECT_EQ(skins[i].CharacterType, game::kAllCharacters[i]);
}

TEST(MainScene, GameCStartsOneFrameAfterTheFirstFrame) {
    test::MainWorld w;
    w.rt.Step();
    EXPECT_TRUE(w.Events().empty());
    w.rt.Step();
    // Both events come within the second step, initialisation first. The number after the colon is
    // the level passed to OnLevelStart.
    EXPECT_EQ(w.Events(), (std::vector<std::string>{"OnInitComplite", "OnLevelStart:0"}));
}

TEST(MainScene, ContinuesTheSavedLevel) {
    // Declared before the runtime and so destroyed after it, since the scene works on these
    // services.
    test::FakeServices fakes;
    // Stored before the load because the record is read while the scene is being built; written
    // later, it would not decide which level starts.
    fakes.profile.prefs().SetString("Data", R"({"Game":{"Level":{"Value":4}}})");
    engine::Runtime rt;
    std::vector<int> started;
    rt.AddSceneToBuild("Main", game::MainSceneBuilder(fakes.services(), {.networkTime = false}));
    rt.LoadSceneNow(0);
    // The load has to come first, as it creates GameC, and the listener must be in place before
    // the frames run. The third frame is one more than the start needs, and a second start in it
    // would lengthen the list and fail the comparison.
    game::GameC::Instance()->OnLevelStart.Add([&](int level) { started.push_back(level); });
    rt.Run(3);
    EXPECT_EQ(started, std::vector<int>{4});
}

// The scripted headless run: frames 30, tap 0.5 0.5, frames 5, tap 0.5 0.5, frames 5.
TEST(MainScene, ShortRunOnThePlatformServices) {
    test::ScratchProfile profile;
    engine::Runtime rt;
    std::vector<engine::Trace::Record> trace;
    // The listener is set before the scene loads, so the records of the load and the first frames
    // are in the list too.
    rt.Module<engine::Trace>().SetListener(
        [&](const engine::Trace::Record& r) { trace.push_back(r); });
    auto& services = rt.Module<engine::Services>();
    rt.AddSceneToBuild("Main",
                       game::MainSceneBuilder(game::GameServices::From(services, profile.prefs()),
                                              {.networkTime = false}));
    // Added after Main, which therefore keeps index 0 for the load below.
    test::MainWorld::AddEmptyLevelAndStore(rt);
    rt.LoadSceneNow(0);
    auto& ui = rt.Module<engine::ui::Interface>();
    // Down and Up are queued together at the same point, the centre of the screen. The Run that
    // follows each tap supplies the frames in which they take effect.
    const auto tap = [&] {
        const engine::Vec2 at = ui.screenSize() * 0.5f;
        ui.QueuePointer({engine::PointerEvent::Phase::Down, 0, at});
        ui.QueuePointer({engine::PointerEvent::Phase::Up, 0, at});
    };
    rt.Run(30);
    tap();
    rt.Run(5);
    tap();
    rt.Run(5);

    const auto count = [&](auto&& match) {
        return std::count_if(trace.begin(), trace.end(), match);
    };
    // The predicate keeps only the pointer to the name, which is enough for the string literals
    // passed here because they live as long as the program.
    const auto event = [](const char* name) {
        return [name](const engine::Trace::Record& r) {
            return r["type"] == "event" && r["name"] == name;
        };
    };
    EXPECT_EQ(count(event("OnInitComplite")), 1);
    // Two taps are sent, but the game may start only once.
    EXPECT_EQ(count(event("OnGameStart")), 1);
    EXPECT_EQ(count([](const auto& r) {
                  return r["type"] == "event" && r["name"] == "OnLevelStart" &&
                         r["args"] == engine::Trace::Record::array({0});
              }),
              1);
    // Analytics numbers levels from 1 while OnLevelStart numbers them from 0, so the level started
    // with 0 above is Level_1 here.
    EXPECT_EQ(count([](const auto& r) {
                  return r["type"] == "analytics" && r["status"] == "start" && r["p1"] == "Game" &&
                         r["p2"] == "Level_1";
              }),
              1);
    // value() falls back to an empty string, so an ad record without a notify key simply does not
    // match.
    const auto loaded = std::find_if(trace.begin(), trace.end(), [](const auto& r) {
        return r["type"] == "ad" && r.value("notify", "") == "bannerLoaded";
    });
    ASSERT_NE(loaded, trace.end());
    // The search begins at the bannerLoaded record, not at the start of the trace, so a ShowBanner
    // made only before the banner had loaded does not count.
    EXPECT_TRUE(std::any_of(loaded, trace.end(), [](const auto& r) {
        return r["type"] == "ad" && r.value("op", "") == "ShowBanner";
    }));
}

} // namespace
