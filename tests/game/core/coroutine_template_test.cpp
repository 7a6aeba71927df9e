// Timed helpers: when actions run, what the interpolation delivers under each setting, and that
// routines end with their owner without their end action.

#include "engine/scene/game_object.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/ui/image.hpp"
#include "game/core/CoroutineTemplate.hpp"

#include <gtest/gtest.h>
#include <vector>

namespace {

using game::CoroutineTemplate;

// An empty component, there only to own the routines the tests start.
struct Owner : engine::Component {};

// Members are initialised in the order they are declared: the object needs the runtime and the
// owner needs the object, so reordering them would use a member before it exists.
struct World {
    engine::Runtime rt;
    engine::GameObject& object = rt.CreateObject("owner");
    Owner& owner = object.AddComponent<Owner>();
};

TEST(CoroutineTemplate, DoAfterNextFrameNeverRunsInTheCallingFrame) {
    World w;
    std::vector<std::int64_t> ranAt;
    // One step brings the frame count to 1, so the next frame, where the action is due, is frame
    // 2.
    w.rt.Step();
    auto item = CoroutineTemplate::DoAfterNextFrameCoroutine(
        w.owner, [&] { ranAt.push_back(w.rt.time().FrameCount()); });
    EXPECT_TRUE(ranAt.empty());
    w.rt.Run(3);
    // Three frames were run but a single entry is expected, so an action that repeated would fail
    // here too.
    EXPECT_EQ(ranAt, std::vector<std::int64_t>{2});
}

struct WaitCase {
    const char* name;
    float seconds;
    // The frame follows from 1 + seconds * 60: half a second gives 1 + 30 = 31 and a full second
    // 61. Zero seconds still waits for the next frame, 2.
    std::int64_t expectedFrame; // at 1/60 s frames, started after frame 1
};

class WaitAndDo : public ::testing::TestWithParam<WaitCase> {};

TEST_P(WaitAndDo, RunsOnceTheTimeHasPassed) {
    World w;
    w.rt.Step();
    std::vector<std::int64_t> ranAt;
    auto item = CoroutineTemplate::WaitAndDoCoroutine(
        w.owner, GetParam().seconds, [&] { ranAt.push_back(w.rt.time().FrameCount()); });
    EXPECT_TRUE(ranAt.empty());
    // This reaches frame 91, well past the latest expected frame, so a second run of the action
    // would be recorded.
    w.rt.Run(90);
    EXPECT_EQ(ranAt, std::vector<std::int64_t>{GetParam().expectedFrame});
}

INSTANTIATE_TEST_SUITE_P(Times, WaitAndDo,
                         ::testing::Values(WaitCase{"ZeroIsNextFrame", 0.0f, 2},
                                           WaitCase{"HalfSecond", 0.5f, 31},
                                           WaitCase{"OneSecond", 1.0f, 61}),
                         [](const auto& info) { return std::string(info.param.name); });

// Everything a lerp reports: each step value and how often the end action ran.
struct Lerped {
    std::vector<float> values;
    int ends = 0;
};

TEST(CoroutineTemplate, LerpRisesEachFrameAndEndsExactlyOnTarget) {
    World w;
    Lerped got;
    auto item = CoroutineTemplate::LerpCoroutine(
        w.owner, 0.5f, 0.0f, 1.0f, [&](float v) { got.values.push_back(v); }, [&] { ++got.ends; });
    w.rt.Run(60);
    ASSERT_GE(got.values.size(), 30u);
    // Strictly rising values also mean that no value, the target included, is delivered twice.
    for (std::size_t i = 1; i < got.values.size(); ++i)
        EXPECT_GT(got.values[i], got.values[i - 1]);
    EXPECT_EQ(got.values.front(), 0.0f);
    // Exact equality is intended: the last step has to deliver the target itself, not a sum of
    // frame times that comes close to it.
    EXPECT_EQ(got.values.back(), 1.0f);
    EXPECT_EQ(got.ends, 1);
}

struct SettingsCase {
    const char* name;
    float time;
    float from, to;
    CoroutineTemplate::Settings settings;
    int frames;
    // What must hold of the reported values.
    std::function<void(const Lerped&)> check;
};

class LerpSettings : public ::testing::TestWithParam<SettingsCase> {};

TEST_P(LerpSettings, DeliverWhatTheSettingsSay) {
    World w;
    Lerped got;
    const auto& c = GetParam();
    auto item = CoroutineTemplate::LerpCoroutine(
        w.owner, c.time, c.from, c.to, [&](float v) { got.values.push_back(v); },
        [&] { ++got.ends; }, c.settings);
    w.rt.Run(c.frames);
    c.check(got);
}

// The rows pass the settings by position: invoke once, delay, ping-pong, repeat, repeat interval
// and curve, as the case names show. Swapping two of the bools would still compile.
std::vector<SettingsCase> SettingsCases() {
    using S = CoroutineTemplate::Settings;
    // The frame count decides what a check can see. The silent delay case runs 20 frames, a third
    // of a second, and so stops before its 0.5 s delay is over; the other rows run long enough for
    // at least one complete run.
    return {
        {"ZeroTimeLandsOnTheTarget", 0.0f, 2.0f, 5.0f, S{}, 5,
         [](const Lerped& g) {
             // With no time to fill, the start value 2 is skipped and the target is the only value
             // delivered.
             EXPECT_EQ(g.values, std::vector<float>{5.0f});
             EXPECT_EQ(g.ends, 1);
         }},
        {"DelayWithInvokeOnceStepsAtZeroFirst", 0.1f, 0.0f, 1.0f,
         S(true, 0.5f, false, false, 0.0f, std::nullopt), 90,
         [](const Lerped& g) {
             // Guards the fixed indices below, which would otherwise read past the end of a short
             // list.
             ASSERT_GE(g.values.size(), 3u);
             EXPECT_EQ(g.values[0], 0.0f); // before the delay
             EXPECT_EQ(g.values[1], 0.0f); // the forward run's first step
             EXPECT_EQ(g.values.back(), 1.0f);
             EXPECT_EQ(g.ends, 1);
         }},
        {"DelayWithoutInvokeOnceWaitsSilently", 0.1f, 0.0f, 1.0f,
         S(false, 0.5f, false, false, 0.0f, std::nullopt), 20,
         [](const Lerped& g) { EXPECT_TRUE(g.values.empty()); }},
        {"PingPongRunsBackAndEndsAtTheStart", 0.2f, 0.0f, 1.0f,
         S(false, 0.0f, true, false, 0.0f, std::nullopt), 60,
         [](const Lerped& g) {
             // Finds the first of the largest values, the turning point. Both sorted ranges
             // include it, so the values have to climb up to it and fall from it without a second
             // peak.
             const auto peak = std::max_element(g.values.begin(), g.values.end());
             // An empty list would give the end iterator, which must not be dereferenced.
             ASSERT_NE(peak, g.values.end());
             // The turning point is compared with a tolerance, while the final value has to be
             // exact.
             EXPECT_NEAR(*peak, 1.0f, 1e-5f);
             EXPECT_TRUE(std::is_sorted(g.values.begin(), peak + 1));
             EXPECT_TRUE(std::is_sorted(peak, g.values.end(), std::greater<>()));
             EXPECT_EQ(g.values.back(), 0.0f);
             EXPECT_EQ(g.ends, 1);
         }},
        {"RepeatStartsOverAfterEachInterval", 0.1f, 0.0f, 1.0f,
         S(false, 0.0f, false, true, 0.2f, std::nullopt), 60, // 0.1 s run + 0.2 s wait, a second
         [](const Lerped& g) {
             // One cycle takes 0.3 s, so runs end at about 0.1, 0.4, 0.7 and 1.0 s. The last falls
             // on the edge of the 60 frames, hence three or four.
             EXPECT_GE(g.ends, 3);
             EXPECT_LE(g.ends, 4);
             // The target appears once for each finished run, so the end action runs after every
             // repeat and not just once overall.
             EXPECT_EQ(std::count(g.values.begin(), g.values.end(), 1.0f), g.ends);
         }},
        {"CurveShapesTheProgress", 1.0f, 0.0f, 10.0f,
         S(false, 0.0f, false, false, 0.0f, CoroutineTemplate::EaseInOutCurve()), 80,
         [](const Lerped& g) {
             // Values are reported from progress zero on, so index 6 is 0.1 s into the run and
             // index 30 is halfway.
             ASSERT_GT(g.values.size(), 50u);
             EXPECT_LT(g.values[6], 1.0f);           // slow start: linear would be 1.0
             EXPECT_NEAR(g.values[30], 5.0f, 0.01f); // through the middle
             EXPECT_EQ(g.values.back(), 10.0f);
         }},
    };
}

INSTANTIATE_TEST_SUITE_P(Cases, LerpSettings, ::testing::ValuesIn(SettingsCases()),
                         [](const auto& info) { return std::string(info.param.name); });

struct EndingCase {
    const char* name;
    // Receives both the world and the item, because some cases act on the owner and one on the
    // routine itself.
    std::function<void(World&, game::CoroutineItem&)> interrupt;
    bool keepsRunning;
};

class LerpEnding : public ::testing::TestWithParam<EndingCase> {};

TEST_P(LerpEnding, EndsWithItsOwnerButNotWithADisabledComponent) {
    World w;
    Lerped got;
    auto item = CoroutineTemplate::LerpCoroutine(
        w.owner, 0.5f, 0.0f, 1.0f, [&](float v) { got.values.push_back(v); }, [&] { ++got.ends; });
    // Five frames of a half-second run, so the interruption hits a routine that has started but is
    // far from its end.
    w.rt.Run(5);
    GetParam().interrupt(w, item);
    // Taken after the interruption, because the destroy case runs a frame of its own in which a
    // value may still arrive.
    const auto before = got.values.size();
    // Longer than the rest of the run, so a routine that survived would finish and show both new
    // values and its end.
    w.rt.Run(60);
    if (GetParam().keepsRunning) {
        EXPECT_GT(got.values.size(), before);
        EXPECT_EQ(got.ends, 1);
    } else {
        EXPECT_EQ(got.values.size(), before);
        EXPECT_EQ(got.ends, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LerpEnding,
    ::testing::Values(EndingCase{"StoppedThroughItsItem",
                                 [](World&, game::CoroutineItem& i) { i.Stop(); }, false},
                      EndingCase{"OwnerDeactivated",
                                 [](World& w, game::CoroutineItem&) { w.object.SetActive(false); },
                                 false},
                      // Destruction completes at the end of the frame it is asked in.
                      EndingCase{"OwnerDestroyed",
                                 [](World& w, game::CoroutineItem&) {
                                     w.rt.Destroy(w.object);
                                     w.rt.Step();
                                 },
                                 false},
                      EndingCase{"OwnerComponentDisabled",
                                 [](World& w, game::CoroutineItem&) { w.owner.SetEnabled(false); },
                                 true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CoroutineTemplate, ChangeAlphaKeepsTheColourAndEndsOnTheAlpha) {
    World w;
    auto& image = w.rt.CreateObject("image").AddComponent<engine::ui::Image>();
    // The three colour channels differ, so one that was overwritten or swapped would show in the
    // final comparison.
    image.SetColor({0.2f, 0.4f, 0.6f, 1.0f});
    int ends = 0;
    auto item = CoroutineTemplate::ChangeAlpha(w.owner, 0.2f, image, 0.0f, [&] { ++ends; });
    // Six frames are 0.1 s, half of the fade, so the alpha has to be strictly between its start
    // and its target.
    w.rt.Run(6);
    EXPECT_GT(image.alpha(), 0.0f);
    EXPECT_LT(image.alpha(), 1.0f);
    w.rt.Run(20);
    EXPECT_EQ(image.color(), (engine::Color{0.2f, 0.4f, 0.6f, 0.0f}));
    EXPECT_EQ(ends, 1);
}

TEST(CoroutineTemplate, ChainStepsRunOneAfterAnother) {
    World w;
    std::vector<std::pair<char, float>> log;
    // The last argument decides whether the routine starts at once. The head passes true; the step
    // chained behind it passes false and waits until the head has finished.
    auto head = CoroutineTemplate::LerpCoroutine(
        w.owner, 0.1f, 0.0f, 1.0f, [&](float v) { log.emplace_back('a', v); }, {}, std::nullopt,
        true);
    head->Then(CoroutineTemplate::LerpCoroutine(
        w.owner, 0.1f, 1.0f, 0.0f, [&](float v) { log.emplace_back('b', v); }, {}, std::nullopt,
        false));
    EXPECT_EQ(log.size(), 1u); // the head runs at once, the next step waits
    head.reset();              // the running chain keeps itself alive
    w.rt.Run(40);
    // The first b entry splits the log: everything before it has to come from the head, and the
    // entry just before it has to be the head's target, so the steps never overlap.
    const auto firstB =
        std::find_if(log.begin(), log.end(), [](const auto& e) { return e.first == 'b'; });
    ASSERT_NE(firstB, log.end());
    EXPECT_TRUE(std::all_of(log.begin(), firstB, [](const auto& e) { return e.first == 'a'; }));
    EXPECT_EQ(std::prev(firstB)->second, 1.0f);
    EXPECT_EQ(log.back(), std::make_pair('b', 0.0f));
}

TEST(CoroutineTemplate, StoppedChainStartsNoFurtherStep) {
    World w;
    int bSteps = 0;
    auto head = CoroutineTemplate::LerpCoroutine(
        w.owner, 0.1f, [](float) {}, {}, std::nullopt, true);
    auto b = CoroutineTemplate::LerpCoroutine(
        w.owner, 0.1f, [&](float) { ++bSteps; }, {}, std::nullopt, false);
    // Links the chain from the later step's side, where Then does it from the earlier one's.
    // Afterwards the step knows its parent and the head of its chain.
    b->Inherit(head);
    EXPECT_EQ(b->parent(), head);
    EXPECT_EQ(b->Head(), head);
    // Two frames into a head of about six, so the stop comes before the second step could have
    // started.
    w.rt.Run(2);
    head->StopChain();
    w.rt.Run(30);
    EXPECT_EQ(bSteps, 0);
}

TEST(CoroutineTemplate, RepeatCountsIndicesThenEnds) {
    World w;
    std::vector<int> forCount;
    std::vector<int> forever;
    int ends = 0;
    auto counted = CoroutineTemplate::RepeatCoroutine(
        w.owner, 3, 0.1f, [&](int i) { forCount.push_back(i); }, [&] { ++ends; });
    // This overload takes no count and no end action, so it runs until something stops it or its
    // owner goes.
    auto endless =
        CoroutineTemplate::RepeatCoroutine(w.owner, 0.25f, [&](int i) { forever.push_back(i); });
    EXPECT_EQ(forever, std::vector<int>{0}); // at once with index 0
    EXPECT_TRUE(forCount.empty());           // the delay comes first
    w.rt.Run(60);
    // With the delay first, the three calls come at about 0.1, 0.2 and 0.3 s, far inside the
    // second that was run, so a fourth call would show.
    EXPECT_EQ(forCount, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(ends, 1);
    // Calls at 0, 0.25, 0.5, 0.75 and 1 s make five within the 60 frames.
    EXPECT_EQ(forever, (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST(CoroutineTemplate, ScaleToChangesOnlyTheAxesGiven) {
    World w;
    auto& target = w.rt.CreateObject("target");
    target.transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    auto item = CoroutineTemplate::ScaleTo(w.owner, target, {0.8f, 0.5f, 0.2f}, 0.2f,
                                           CoroutineTemplate::XY);
    w.rt.Run(20);
    // The z target of 0.2 was passed in but lies outside the XY mask, so z keeps its starting
    // value of 1.
    EXPECT_EQ(target.transform().localScale(), (engine::Vec3{0.8f, 0.5f, 1.0f}));
}

} // namespace
