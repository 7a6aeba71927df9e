/*
 * Checks when and in what order the events of a clip reach the components on the animated object.
 * The table runs one clip through chosen frame lengths and compares "event@frame" strings, with
 * frames counted from 1. Separate tests cover cross-fades, several or sleeping listeners, a
 * handler that swaps the controller during delivery, and a disabled animator.
 */
#include "anim_fixture.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/log.hpp"

#include <gtest/gtest.h>

using engine::Animator;
using engine::AnimatorController;
using engine::ClipEvent;

namespace {

using Names = std::vector<std::string>;

// The only state is also the default one, so the clip plays without a trigger.
std::shared_ptr<const AnimatorController> OneState(engine::ClipPtr clip) {
    auto c = std::make_shared<AnimatorController>("one");
    c->AddState({"S", std::move(clip)});
    return c;
}

struct EventsCase {
    const char* name;
    bool loop;
    std::vector<ClipEvent> events; // in a 1 s clip
    std::vector<double> frames;    // frame durations
    Names expected;                // "event@frame"
};

class EventsPerPass : public ::testing::TestWithParam<EventsCase> {};

// Comparing the whole list catches missing, repeated and misordered events alike.
TEST_P(EventsPerPass, FireOnceEachInTheFrameTheyArePassed) {
    const EventsCase& c = GetParam();
    test::AnimWorld w;
    engine::GameObject& hero = test::MakeHero(w.rt);
    auto& events = hero.AddComponent<test::EventLog>();
    hero.AddComponent<Animator>(OneState(test::TurnClip("c", 1.0f, c.loop, "arm", 10, c.events)));
    for (double seconds : c.frames)
        w.Run(1, seconds);
    EXPECT_EQ(events.received, c.expected);
}

const std::vector<ClipEvent> kABC = {{0.76f, "C"}, {0.26f, "A"}, {0.51f, "B"}};

// Long frames must walk through the passes in order. In the several-loops row frame 2 runs from
// 0.1 to 2.7 s: it passes A and B three times but C only twice, as the third C lies at 2.76 s in
// frame 3. Where a loop wraps, the end event comes before the start event of the next pass: frame
// 4 of the 0.3 s row covers 0.9 to 1.2 s and fires both.
INSTANTIATE_TEST_SUITE_P(
    Animator, EventsPerPass,
    ::testing::Values(
        EventsCase{
            "EveryFrame", true, kABC, std::vector<double>(61, 1.0 / 60), {"A@16", "B@31", "C@46"}},
        EventsCase{"OneLongFrameOverSeveral", true, kABC, {0.8}, {"A@1", "B@1", "C@1"}},
        EventsCase{"OneLongFrameOverSeveralLoops",
                   true,
                   kABC,
                   {0.1, 2.6, 0.1},
                   {"A@2", "B@2", "C@2", "A@2", "B@2", "C@2", "A@2", "B@2", "C@3"}},
        EventsCase{"LoopsFireAgainEachPass",
                   true,
                   kABC,
                   std::vector<double>(8, 0.3),
                   {"A@1", "B@2", "C@3", "A@5", "B@6", "C@6", "A@8"}},
        EventsCase{"ClipThatDoesNotLoopFiresOnce",
                   false,
                   kABC,
                   {0.3, 0.3, 0.3, 3.0, 3.0},
                   {"A@1", "B@2", "C@3"}},
        EventsCase{"StartAndEndOfALoop",
                   true,
                   {{1.0f, "end"}, {0.0f, "start"}},
                   std::vector<double>(7, 0.3),
                   {"start@1", "end@4", "start@4", "end@7", "start@7"}},
        EventsCase{"SameTimeKeepsTheGivenOrder",
                   false,
                   {{0.5f, "second"}, {0.2f, "first"}, {0.5f, "third"}},
                   {1.0},
                   {"first@1", "second@1", "third@1"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ClipEvents, DuringACrossFadeBothClipsFireInTheOrderTheyArePassed) {
    test::AnimWorld w;
    engine::GameObject& hero = test::MakeHero(w.rt);
    auto& events = hero.AddComponent<test::EventLog>();
    auto c = std::make_shared<AnimatorController>("fade");
    c->AddState({"A", test::TurnClip("a", 1.0f, true, "arm", 10, {{0.9f, "a"}})});
    c->AddState({"B", test::TurnClip("b", 1.0f, true, "arm", 10, {{0.05f, "b"}})});
    Animator& anim = hero.AddComponent<Animator>(c);
    w.Run(4, 0.2); // A at 0.8
    anim.CrossFade("B", 0.5f);
    w.Run(1, 0.2); // A passes 0.9 half way through the frame, B passes 0.05 a quarter in
    // Events are ordered by their moment within the frame. Going clip by clip, with the outgoing
    // one first, would give a, b.
    EXPECT_EQ(events.names, (Names{"b", "a"}));
}

TEST(ClipEvents, ReachEveryLiveComponentAndAnUnheardOneIsLoggedOnce) {
    test::AnimWorld w;
    engine::GameObject& hero = test::MakeHero(w.rt);
    auto& first = hero.AddComponent<test::EventLog>();
    auto& second = hero.AddComponent<test::EventLog>();
    auto& asleep = hero.AddComponent<test::EventLog>();
    asleep.SetEnabled(false);
    hero.AddComponent<Animator>(
        OneState(test::TurnClip("c", 1.0f, true, "arm", 10, {{0.5f, "Hit"}})));
    // Each 1 s frame covers one whole pass, so the event at 0.5 s fires three times.
    w.Run(3, 1.0);
    EXPECT_EQ(first.names.size(), 3u);
    EXPECT_EQ(second.names.size(), 3u);
    EXPECT_TRUE(asleep.names.empty());

    // Opened only now, so the line counted below comes from the frames in which no enabled
    // component listens.
    engine::log::Capture log;
    first.SetEnabled(false);
    second.SetEnabled(false);
    w.Run(3, 1.0);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("\"Hit\""));
}

TEST(ClipEvents, AHandlerMayChangeItsAnimatorWhileEventsAreDelivered) {
    test::AnimWorld w;
    engine::GameObject& hero = test::MakeHero(w.rt);
    auto& events = hero.AddComponent<test::EventLog>();
    Animator& anim = hero.AddComponent<Animator>(
        OneState(test::TurnClip("c", 1.0f, false, "arm", 10, {{0.1f, "Swap"}, {0.2f, "After"}})));
    events.onMessage = [&anim](std::string_view name) {
        // The clip being delivered is released here; the rest of its events must still arrive.
        if (name == "Swap")
            anim.SetController(OneState(test::TurnClip("d", 1.0f, false, "arm", 0)));
    };
    // This one frame passes both 0.1 and 0.2 s, so "After" is still due when "Swap" replaces the
    // controller.
    w.Run(1, 0.5);
    EXPECT_EQ(events.names, (Names{"Swap", "After"}));
    w.Run(2, 0.5);
    // The new clip has no events and the old one is gone, so a full second more adds nothing.
    EXPECT_EQ(events.names.size(), 2u);
}

TEST(ClipEvents, ADisabledAnimatorFiresNothing) {
    test::AnimWorld w;
    engine::GameObject& hero = test::MakeHero(w.rt);
    auto& events = hero.AddComponent<test::EventLog>();
    Animator& anim =
        hero.AddComponent<Animator>(OneState(test::TurnClip("c", 1.0f, true, "arm", 10, kABC)));
    anim.SetEnabled(false);
    // 2.5 s would have covered many events had the clip been running.
    w.Run(5, 0.5);
    EXPECT_TRUE(events.names.empty());
    anim.SetEnabled(true);
    // The clip has not moved while disabled: 0 to 0.3 s passes only A, whereas time running on
    // unseen would have put this frame at 2.5 to 2.8 s, with B and C.
    w.Run(1, 0.3);
    EXPECT_EQ(events.names, (Names{"A"}));
}

} // namespace
