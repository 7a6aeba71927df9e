/*
 * Checks loading and unloading of scenes at run time. The fixture registers four scenes, each
 * building one object whose Recorder carries the scene's name, and loads "main" before the test
 * begins. Requests return an operation that is completed by a later step, or is already done and
 * failed if the request is refused. Two numbers must be kept apart: the build index, fixed by
 * registration order, and the position among loaded scenes, which shifts as scenes go.
 */
#include "engine/core/log.hpp"
#include "recorder.hpp"

#include <gtest/gtest.h>

namespace {

struct Scenes : ::testing::Test {
    // Declared before rt so that it outlives it: recorders hold a reference to the journal and may
    // still write while the runtime is torn down.
    test::Journal journal;
    engine::Runtime rt;
    Scenes() {
        for (const char* name : {"main", "one", "two", "store"}) {
            // name is copied into the builder because the loop variable is gone by the time a
            // scene is built.
            rt.AddSceneToBuild(name, [this, name](engine::Scene& s) {
                s.CreateObject(std::string(name) + "-obj")
                    .AddComponent<test::Recorder>(journal, name);
            });
        }
        rt.LoadSceneNow(0);
        journal.clear();
    }
    std::vector<std::string> Loaded() {
        std::vector<std::string> out;
        for (int i = 0; i < rt.sceneCount(); ++i)
            out.push_back(rt.GetSceneAt(i).name());
        return out;
    }
};

TEST_F(Scenes, LoadsCompleteInALaterFrameAndStackUp) {
    auto one = rt.LoadSceneAsync(1);
    EXPECT_FALSE(one.IsDone());
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"main"}));
    rt.Step();
    EXPECT_TRUE(one.Succeeded());
    auto two = rt.LoadSceneAsync(2);
    rt.Step();
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"main", "one", "two"}));
    EXPECT_EQ(rt.sceneCountInBuildSettings(), 4);
    EXPECT_EQ(rt.activeScene()->name(), "main");
}

TEST_F(Scenes, UnloadShiftsPositionsAndDestroysObjectsExceptSurvivors) {
    rt.LoadSceneAsync(1);
    rt.LoadSceneAsync(2);
    rt.Step();
    auto& survivor = rt.CreateObject("survivor");
    survivor.SetParent(nullptr);
    // Makes "one" active so that keep is created inside the scene about to be unloaded;
    // DontDestroyOnLoad then takes it out of there.
    rt.SetActiveScene(rt.GetSceneAt(1));
    auto& keep = rt.CreateObject("keep");
    keep.AddComponent<test::Recorder>(journal, "keep");
    rt.DontDestroyOnLoad(keep);
    journal.clear();

    // Position 1 is "one". Once it is gone, "two" moves from position 2 to 1.
    auto op = rt.UnloadSceneAsync(rt.GetSceneAt(1));
    rt.Step();
    EXPECT_TRUE(op.Succeeded());
    EXPECT_EQ(Loaded(), (std::vector<std::string>{"main", "two"}));
    EXPECT_EQ(rt.activeScene()->name(), "main"); // the active scene went: back to the first
    EXPECT_NE(rt.Find("keep"), nullptr);
    EXPECT_EQ(rt.Find("one-obj"), nullptr);
    const auto has = [&](const std::string& s) {
        return std::find(journal.begin(), journal.end(), s) != journal.end();
    };
    EXPECT_TRUE(has("one:OnDisable"));
    EXPECT_TRUE(has("one:OnDestroy"));
    EXPECT_FALSE(has("keep:OnDestroy"));
}

TEST_F(Scenes, BadRequestsAreLoggedAndHarmless) {
    engine::log::Capture capture;
    auto bad = rt.LoadSceneAsync(9);
    EXPECT_TRUE(bad.IsDone());
    EXPECT_FALSE(bad.Succeeded());
    EXPECT_TRUE(capture.Contains("build index 9"));

    rt.LoadSceneAsync(1);
    rt.Step();
    engine::Scene& one = rt.GetSceneAt(1);
    auto first = rt.UnloadSceneAsync(one);
    // Refused at once because the first request is still pending; that one is unaffected and
    // completes in the next step.
    auto second = rt.UnloadSceneAsync(one);
    EXPECT_FALSE(second.Succeeded());
    EXPECT_TRUE(capture.Contains("already unloading"));
    rt.Step();
    EXPECT_TRUE(first.Succeeded());
    EXPECT_FALSE(rt.UnloadSceneAsync(1).Succeeded());
    EXPECT_EQ(rt.sceneCount(), 1);
}

TEST_F(Scenes, ActiveSceneReceivesNewObjects) {
    rt.LoadSceneAsync(2);
    rt.Step();
    // "two" has build index 2 but sits at position 1, right after "main".
    ASSERT_TRUE(rt.SetActiveScene(rt.GetSceneAt(1)));
    auto& o = rt.CreateObject("fresh");
    EXPECT_EQ(o.scene()->name(), "two");
}

} // namespace

namespace {

TEST(SceneBuild, ABuilderThatThrowsLoadsNothingAndSaysWhy) {
    test::Journal journal;
    engine::Runtime rt;
    rt.AddSceneToBuild("main", nullptr);
    rt.AddSceneToBuild("broken", [&journal](engine::Scene& s) {
        // Objects wake only after the whole builder has run, so the exception below leaves this
        // one without Awake and without any later callback.
        s.CreateObject("half").AddComponent<test::Recorder>(journal, "half");
        throw std::runtime_error("07.json: /gates/0/hero: unknown hero");
    });
    rt.LoadSceneNow(0);
    engine::log::Capture capture;
    auto op = rt.LoadSceneAsync(1);
    rt.Step();
    EXPECT_TRUE(op.IsDone());
    EXPECT_FALSE(op.Succeeded());
    EXPECT_EQ(rt.sceneCount(), 1);
    EXPECT_TRUE(journal.empty()); // the half-built scene never woke
    EXPECT_TRUE(capture.Contains("07.json: /gates/0/hero: unknown hero"));
    EXPECT_EQ(rt.activeScene()->name(), "main");
}

} // namespace
