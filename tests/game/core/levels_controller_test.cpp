// Level loading on a small build list made in code: which scene each saved level number
// loads, the store, the loading events and their order, requests that overlap, providers other
// than scenes, a level scene that fails to build, and the trace records.

#include "engine/core/log.hpp"
#include "engine/platform/trace/trace.hpp"
#include "engine/scene/runtime.hpp"
#include "game/core/CustomLevelsProvider.hpp"
#include "game/core/GameC.hpp"
#include "game/core/LevelsController.hpp"
#include "game/core/PrefabLevelsProvider.hpp"
#include "game/core/SceneLevelsProvider.hpp"
#include "game/save/SLS.hpp"
#include "game/save/SaveLoadData.hpp"
#include "game/save/SaveLoadSystem.hpp"
#include "game/services/AnalyticsHelper.hpp"
#include "tests/game/support/fake_services.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Selects the level provider that Start puts on the loader object. None leaves the controller
// without one, which the tests use to check its warnings.
enum class Provider { Scenes, Prefabs, Custom, None };

// Options for one world. The defaults give three level scenes loaded by the scene provider, which
// puts the store at build index 4, and leave the main scene active.
struct WorldOptions {
    Provider provider = Provider::Scenes;
    int levels = 3;
    bool activateNewScene = false;
    std::set<int> brokenLevels{}; // build indices whose builder throws, as a damaged file does
};

// Build list: 0 a main scene with the save component, the game controller and the loader;
// 1 .. levels the level scenes (each a root named "Level N"); the store scene last.
class LevelWorld : public ::testing::Test {
  protected:
    // Builds the world and loads the main scene without running a frame, so that a test can still
    // change the save before the first level starts. The trace listener comes before the load, or
    // the record "load 0" would be missed. The loader handlers come after it, because the
    // controller exists only once the scene is built.
    void Start(WorldOptions options = {}) {
        rt.Module<engine::Trace>().SetListener(
            [this](const engine::Trace::Record& r) { trace.push_back(r); });
        // The options are captured by value because the runtime keeps this builder and calls it
        // later, not while it is being registered.
        rt.AddSceneToBuild("Main", [this, options](engine::Scene& scene) {
            scene.CreateObject("SaveLoadSystem")
                .AddComponent<game::SaveLoadSystem>(fakes.profile.prefs());
            auto& analytics =
                scene.CreateObject("Services").AddComponent<game::AnalyticsHelper>(services);
            scene.CreateObject("GameC").AddComponent<game::GameC>(fakes.ads, analytics);
            // The provider goes onto the object before the controller, so the controller finds it
            // there when it is created.
            auto& loader = scene.CreateObject("LevelsController");
            switch (options.provider) {
            case Provider::Scenes:
                loader.AddComponent<game::SceneLevelsProvider>(options.activateNewScene);
                break;
            case Provider::Prefabs: {
                std::vector<engine::Template> templates;
                for (int i = 1; i <= options.levels; ++i)
                    templates.push_back({fmt::format("Level {}", i), [](engine::GameObject&) {}});
                loader.AddComponent<game::PrefabLevelsProvider>(std::move(templates));
                break;
            }
            case Provider::Custom:
                loader.AddComponent<game::CustomLevelsProvider>();
                break;
            case Provider::None:
                break;
            }
            loader.AddComponent<game::LevelsController>();
        });
        for (int i = 1; i <= options.levels; ++i) {
            const bool broken = options.brokenLevels.contains(i);
            rt.AddSceneToBuild(fmt::format("Level{}", i), [i, broken](engine::Scene& scene) {
                // Thrown while the scene is being built, so the load has already begun when it
                // fails.
                if (broken) throw std::runtime_error(fmt::format("{:02}.json: enemy: missing", i));
                scene.CreateObject(fmt::format("Level {}", i));
            });
        }
        rt.AddSceneToBuild("Store", [](engine::Scene& scene) { scene.CreateObject("Store"); });
        rt.LoadSceneNow(0);
        // Each entry also notes which scenes are present at that moment. The entry start[1] means
        // that the old level is still there when the loading event is raised.
        loader().OnLevelLoadingStart.Add(
            [this] { events.push_back(fmt::format("start{}", Loaded())); });
        loader().OnLevelLoaded.Add([this] { events.push_back(fmt::format("loaded{}", Loaded())); });
    }

    // Writes straight into the live save data, so it needs the main scene from Start. To affect
    // the first level it must also run before frame 2.
    void Save(int level, bool firstLevelEnded) {
        game::SLS::Data()->Game.Level.Load(level);
        game::SLS::Data()->Game.IsFirstLevelComplete.Load(firstLevelEnded);
    }

    // Runs frames until the provider has nothing left to do (the game controller starts the
    // saved level on frame 2), never letting two scenes sit above the main one.
    void Settle() {
        // The loop below stops as soon as the provider is idle. Without these frames it would end
        // before the first load has even begun.
        rt.Run(3);
        // The limit of 60 frames lets a load that never finishes end in failed checks instead of
        // hanging the test.
        for (int i = 0; i < 60 && Busy(); ++i) {
            rt.Step();
            // The main scene plus one other. An old scene has to be gone before its replacement
            // appears.
            EXPECT_LE(rt.sceneCount(), 2)
                << "two scenes above the main one at frame " << rt.time().FrameCount();
        }
        rt.Run(2);
    }
    // Without a scene provider the answer is false, so for the other providers Settle simply runs
    // its five fixed frames.
    bool Busy() const {
        auto* provider = rt.FindObjectOfType<game::SceneLevelsProvider>();
        return provider && provider->Busy();
    }

    // Build indices of the scenes above the main one, e.g. "[2]".
    std::string Loaded() const {
        std::string out = "[";
        // Index 0 is the main scene, which stays loaded throughout, so the listing starts at 1.
        for (int i = 1; i < rt.sceneCount(); ++i)
            out += (i > 1 ? "," : "") + std::to_string(rt.GetSceneAt(i).buildIndex());
        return out + "]";
    }

    game::LevelsController& loader() { return *game::LevelsController::Instance(); }
    game::GameC& gameC() { return *game::GameC::Instance(); }

    // Returns the trace records of one type as short text. Scene records have an operation and a
    // build index and read like "load 1"; records of other types are expected to have a name.
    std::vector<std::string> Records(const std::string& type) const {
        std::vector<std::string> out;
        for (const auto& r : trace) {
            if (r["type"] != type) continue;
            out.push_back(type == "scene" ? fmt::format("{} {}", r["op"].get<std::string>(),
                                                        r["index"].get<int>())
                                          : r["name"].get<std::string>());
        }
        return out;
    }

    // Declared before the runtime and so destroyed after it, because the components in the runtime
    // work with these fakes until they are destroyed.
    test::FakeServices fakes;
    game::GameServices services = fakes.services();
    engine::Runtime rt;
    std::vector<engine::Trace::Record> trace;
    std::vector<std::string> events;
};

// The size of the build and the state of the save, with the scene that has to be loaded for them.
struct SavedLevelCase {
    int levels;           // level scenes in the build
    int saved;            // the saved level number
    bool firstLevelEnded; // IsFirstLevelComplete
    int buildIndex;       // the level scene loaded
};

// The saved number is wrapped into the count. If that gives 0, the first level has ended and there
// is more than one level, 0 becomes 1. Adding 1 for the main scene then gives the build index.
// With three levels, 3 wraps to 0, becomes 1 once the first level has ended and loads scene 2; 4
// wraps to 1 and also loads scene 2; -1 wraps to 2 and loads scene 3.
class SavedLevel : public LevelWorld, public ::testing::WithParamInterface<SavedLevelCase> {};

TEST_P(SavedLevel, LoadsTheLevelScene) {
    const auto c = GetParam();
    Start({.levels = c.levels});
    Save(c.saved, c.firstLevelEnded);
    Settle();
    EXPECT_EQ(Loaded(), fmt::format("[{}]", c.buildIndex));
    // The start is raised while nothing is loaded above the main scene, and the end once the level
    // is there, one time each.
    EXPECT_EQ(events,
              (std::vector<std::string>{"start[]", fmt::format("loaded[{}]", c.buildIndex)}));
}

// C = 3 level scenes: build indices 1 .. 3, the store at 4.
INSTANTIATE_TEST_SUITE_P(
    LevelLoading, SavedLevel,
    ::testing::Values(SavedLevelCase{3, 0, false, 1}, // a fresh save shows the first level
                      SavedLevelCase{3, 0, true, 2},  // once it has ended, level 0 shows the second
                      SavedLevelCase{3, 2, false, 3}, // C - 1: the last level scene
                      SavedLevelCase{3, 2, true, 3},
                      SavedLevelCase{3, 3, true, 2}, // C wraps to 0, and 0 becomes 1
                      SavedLevelCase{3, 3, false, 1}, SavedLevelCase{3, 4, true, 2}, // C + 1
                      SavedLevelCase{3, 4, false, 2}, SavedLevelCase{3, 7, true, 2},
                      SavedLevelCase{3, -1, true, 3}, // a negative number wraps from the end
                      SavedLevelCase{3, -3, true, 2},
                      SavedLevelCase{1, 0, true, 1}, // one level scene: nothing to substitute
                      SavedLevelCase{1, 5, true, 1}));

TEST(LevelIndex, WrapsIntoTheCountAndPassesThroughWithoutLevels) {
    struct Case {
        int number, count, index;
    };
    // In C++ -1 % 3 is -1, so a negative remainder has to be raised by the count, which gives 2,
    // while -6 lands on 0. A count of zero or less has nothing to wrap into, and the number comes
    // back as it is, without a division by zero.
    for (const Case c : {Case{0, 3, 0}, Case{5, 3, 2}, Case{-1, 3, 2}, Case{-6, 3, 0},
                         Case{5, 0, 5}, Case{-2, 0, -2}, Case{4, -1, 4}})
        EXPECT_EQ(game::LevelsController::LevelIndex(c.number, c.count), c.index)
            << c.number << " of " << c.count;
}

TEST_F(LevelWorld, StoreReplacesTheLevelWithoutLoadingEventsAndTheNextLevelLoadReplacesTheStore) {
    Start();
    Settle();
    ASSERT_EQ(Loaded(), "[1]");
    gameC().LoadStore();
    Settle();
    EXPECT_EQ(Loaded(), "[4]");
    // Unchanged since the first level: opening the store raises neither the start nor the end of
    // level loading.
    EXPECT_EQ(events, (std::vector<std::string>{"start[]", "loaded[1]"}));
    gameC().RestartLevel();
    Settle();
    EXPECT_EQ(Loaded(), "[1]");
    // The entry start[4] shows that the store is still loaded when the level load is announced and
    // is removed after that.
    EXPECT_EQ(events, (std::vector<std::string>{"start[]", "loaded[1]", "start[4]", "loaded[1]"}));
}

TEST_F(LevelWorld, LoadingStartComesBeforeEveryLoadAlsoOfTheSameScene) {
    Start();
    Settle();
    gameC().RestartLevel(); // the same scene again
    Settle();
    gameC().LevelEnd(true);
    gameC().NextLevel();
    Settle();
    // The restart goes through the whole cycle although the scene is the same. After the win the
    // saved number is 1, which is the second level scene, so build index 2 is loaded.
    EXPECT_EQ(events, (std::vector<std::string>{"start[]", "loaded[1]", "start[1]", "loaded[1]",
                                                "start[1]", "loaded[2]"}));
}

TEST_F(LevelWorld, RequestsWhileALevelLoadsRunAfterItInOrder) {
    Start();
    rt.Run(2); // the first load has begun
    ASSERT_TRUE(Busy());
    // Three requests made while the first level is still loading. None may be dropped or merged,
    // and none may start before its predecessor is finished.
    gameC().LoadStore();
    gameC().RestartLevel();
    gameC().LoadStore();
    Settle(); // fails if two scenes were ever above the main one
    EXPECT_EQ(Loaded(), "[4]");
    // Between two loads there is always the unload of the earlier scene, also for the requests
    // that had to wait.
    EXPECT_EQ(Records("scene"),
              (std::vector<std::string>{"load 0", "load 1", "unload 1", "load 4", "unload 4",
                                        "load 1", "unload 1", "load 4"}));
    // The start is raised when the level is requested and not when its turn comes, so both starts
    // precede the first end and both find nothing loaded. The store requests leave no entry.
    EXPECT_EQ(events, (std::vector<std::string>{"start[]", "start[]", "loaded[1]", "loaded[1]"}));
}

TEST_F(LevelWorld, EveryAdditionalSceneIsUnloadedBeforeTheLevelLoads) {
    Start();
    // These loads are requested before the controller starts the first level, so that load finds
    // three scenes in its way.
    rt.LoadSceneAsync(2);
    rt.LoadSceneAsync(3);
    rt.LoadSceneAsync(4);
    rt.Step();
    ASSERT_EQ(Loaded(), "[2,3,4]");
    // Settle can't be used here, because it fails when more than one scene is above the main one.
    rt.Run(20);
    EXPECT_EQ(Loaded(), "[1]");
}

TEST_F(LevelWorld, NewSceneBecomesActiveWhenAsked) {
    Start({.activateNewScene = true});
    Settle();
    EXPECT_EQ(rt.activeScene()->buildIndex(), 1);
    gameC().LoadStore();
    Settle();
    // The option applies to the store as well as to levels.
    EXPECT_EQ(rt.activeScene()->buildIndex(), 4);
}

TEST_F(LevelWorld, NewSceneStaysInactiveByDefault) {
    Start();
    Settle();
    EXPECT_EQ(rt.activeScene()->buildIndex(), 0);
}

TEST_F(LevelWorld, LevelThatFailsToBuildKeepsTheCoverAndTheNextRequestStillWorks) {
    // Has to exist before the world is built in order to catch what is logged while the level
    // loads.
    engine::log::Capture capture;
    Start({.brokenLevels = {1}});
    Settle();
    EXPECT_EQ(Loaded(), "[]");
    EXPECT_EQ(events, std::vector<std::string>{"start[]"}); // no OnLevelLoaded: the cover stays
    EXPECT_TRUE(capture.Contains("01.json: enemy: missing"));
    // Level 1 is build index 2, whose builder works. Its load proves that the failure didn't leave
    // the provider busy or its queue blocked.
    Save(1, true);
    gameC().RestartLevel();
    Settle();
    EXPECT_EQ(Loaded(), "[2]");
    EXPECT_EQ(events.back(), "loaded[2]");
}

TEST_F(LevelWorld, TraceHasEverySceneLoadAndUnloadAndTheLoaderEventsInOrder) {
    Start();
    Settle();
    gameC().LoadStore();
    Settle();
    EXPECT_EQ(Records("scene"),
              (std::vector<std::string>{"load 0", "load 1", "unload 1", "load 4"}));
    std::vector<std::string> loaderEvents;
    for (const auto& name : Records("event"))
        if (name.starts_with("OnLevelLoad")) loaderEvents.push_back(name);
    EXPECT_EQ(loaderEvents, (std::vector<std::string>{"OnLevelLoadingStart", "OnLevelLoaded"}));
}

TEST_F(LevelWorld, WithoutProviderEveryRequestOnlyWarns) {
    engine::log::Capture capture;
    Start({.provider = Provider::None});
    // The warning is already there before the first frame, so the controller looks for its
    // provider while the main scene is being created.
    EXPECT_TRUE(capture.Contains("Провайдер не выбран! Так это не работает"));
    Settle();
    gameC().LoadStore();
    gameC().RestartLevel();
    rt.Run(5);
    EXPECT_EQ(Loaded(), "[]");
    // Without a provider not even the start of loading is raised, although the controller asked
    // for a level on frame 2 and again with the restart.
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(loader().LevelsCount(), 0);
}

TEST_F(LevelWorld, CustomProviderHasNoLevelsAndReportsEachLoadAtOnce) {
    engine::log::Capture capture;
    Start({.provider = Provider::Custom});
    Save(4, true);
    Settle();
    EXPECT_EQ(loader().LevelsCount(), 0);
    // There is no scene to wait for, so the end follows the start, and both entries list no scene
    // because this provider loads none.
    EXPECT_EQ(events, (std::vector<std::string>{"start[]", "loaded[]"}));
    gameC().LoadStore();
    EXPECT_TRUE(capture.Contains("CustomLevelsProvider.LoadStore: not implemented"));
}

TEST_F(LevelWorld, PrefabProviderKeepsOneCopyAndRefusesNumbersOutsideItsList) {
    engine::log::Capture capture;
    Start({.provider = Provider::Prefabs});
    Save(1, false);
    Settle();
    auto& prefabs = *rt.FindObjectOfType<game::PrefabLevelsProvider>();
    ASSERT_NE(prefabs.currentLevel(), nullptr);
    // The provider counts from 0, so the saved number 1 picks the second template in the list.
    EXPECT_EQ(prefabs.currentLevel()->name(), "Level 2");
    // Loaded() lists scenes, and the copy of a prefab is an object and not a scene, so it stays
    // empty although the level is there.
    EXPECT_EQ(events, (std::vector<std::string>{"start[]", "loaded[]"}));

    gameC().RestartLevel();
    // Lets the old copy disappear before the objects are counted; the restart has just made a new
    // one.
    rt.Step();
    int copies = 0;
    rt.ForEachObject(
        [&](engine::GameObject& o) { copies += o.name().starts_with("Level ") ? 1 : 0; });
    EXPECT_EQ(copies, 1);

    engine::GameObject* before = prefabs.currentLevel();
    // These calls go directly to the provider and skip the wrapping done by the controller. With
    // three templates the valid numbers are 0 to 2, so both 3 and -1 are refused, and the current
    // copy and its index stay as they were.
    prefabs.LoadLevel(3);
    prefabs.LoadLevel(-1);
    EXPECT_TRUE(
        capture.Contains("PrefabLevelsProvider.LoadLevel: level 3 is out of range (3 levels)"));
    EXPECT_EQ(prefabs.currentLevel(), before);
    EXPECT_EQ(prefabs.currentLevelIndex(), 1);
    gameC().LoadStore();
    EXPECT_TRUE(capture.Contains("PrefabLevelsProvider.LoadStore: not implemented"));
}

} // namespace
