/*
 * Checks how an event calls its handlers: in the order added, duplicates included, from a list
 * fixed when the raise begins. The fixture gives each test a world and one shared calls list, and
 * Make puts a Listener on a new object and points it at that list. Handlers are removed by object
 * and method, by the token Add returned, or through the end of the component they are bound to.
 */
#include "engine/events/event.hpp"
#include "recorder.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace {

struct Listener : engine::Component {
    std::vector<int>* calls = nullptr;
    int id = 0;
    // Folds listener and value into one number, so a single list shows who was called with what:
    // id 2 raised with 5 gives 205. calls has to be set first, as Make does.
    void On(int v) { calls->push_back(id * 100 + v); }
};

struct Events : ::testing::Test {
    test::World w;
    std::vector<int> calls;
    Listener& Make(int id) {
        auto& l = w.rt.CreateObject(fmt::format("l{}", id)).AddComponent<Listener>();
        l.calls = &calls;
        l.id = id;
        return l;
    }
};

TEST_F(Events, AddTwiceCallsTwiceAndRemoveTakesTheLastMatch) {
    engine::Event<int> ev;
    auto& a = Make(1);
    auto& b = Make(2);
    ev.Add(&a, &Listener::On);
    ev.Add(&b, &Listener::On);
    ev.Add(&a, &Listener::On);
    ev.Raise(5);
    EXPECT_EQ(calls, (std::vector<int>{105, 205, 105}));
    calls.clear();
    ev.Remove(&a, &Listener::On);
    ev.Raise(6);
    EXPECT_EQ(calls, (std::vector<int>{106, 206}));
    calls.clear();
    ev.Remove(&a, &Listener::On);
    ev.Remove(&a, &Listener::On); // nothing left to remove: no effect
    ev.Raise(7);
    EXPECT_EQ(calls, (std::vector<int>{207}));
}

TEST_F(Events, RaiseUsesASnapshot) {
    engine::Event<> ev;
    std::vector<std::string> seen;
    engine::EventToken second;
    ev.Add([&] {
        seen.push_back("first");
        ev.Remove(second);                              // still called in this raise
        ev.Add([&] { seen.push_back("added later"); }); // only in later raises
    });
    second = ev.Add([&] { seen.push_back("second"); });
    ev.Raise();
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "second"}));
    seen.clear();
    ev.Raise();
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "added later"}));
}

TEST_F(Events, NothingWithoutSubscribersAndNothingIntoDestroyedComponents) {
    engine::Event<int> ev;
    ev.Raise(1); // no subscribers: nothing happens
    auto& a = Make(1);
    auto& b = Make(2);
    ev.Add(&a, &Listener::On);
    ev.Add(&b, &Listener::On);
    ev.Add([&](int v) { calls.push_back(v); }, &a); // bound to a by owner
    w.rt.Destroy(a.gameObject());
    // Destruction happens when the frame ends, so this step has to come before the raise.
    w.rt.Step();
    ev.Raise(3);
    EXPECT_EQ(calls, (std::vector<int>{203}));
    EXPECT_EQ(ev.Count(), 1u);
}

TEST_F(Events, NestedRaiseSeesRemovalsOfTheOuterOne) {
    engine::Event<> ev;
    int inner = 0;
    engine::EventToken victim;
    bool nested = false;
    ev.Add([&] {
        if (nested) return;
        nested = true;
        ev.Remove(victim);
        // This inner snapshot holds only the first handler, which returns at the nested check and
        // so ends the recursion; inner is still 0 when control goes back to the outer raise.
        ev.Raise();
    });
    victim = ev.Add([&] { ++inner; });
    ev.Raise();
    EXPECT_EQ(inner, 1); // the outer raise's snapshot only
}

} // namespace
