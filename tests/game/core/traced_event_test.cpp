// The game's traced events: every raise is a trace record with its arguments, written before
// the handlers run; per-frame events are not written; the names of the written ones are listed.

#include "engine/platform/trace/trace.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/runtime.hpp"
#include "game/core/InputSystem.hpp"
#include "game/core/TracedEvent.hpp"
#include "tests/game/support/main_world.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

// An enum argument is written as its number, so Right appears as 1 in the expected arguments.
enum class Side { Left = 0, Right = 1 };

struct Emitter : engine::Component {
    game::TracedEvent<int, bool, Side, engine::Vec2, engine::Vec3> OnMany{this, "OnMany"};
    game::TracedEvent<float> OnEveryFrame{this, "OnEveryFrame", game::EventTrace::PerFrame};
};

struct TraceWorld {
    engine::Runtime rt;
    std::vector<nlohmann::ordered_json> records;
    TraceWorld() {
        // The listener holds this, so a TraceWorld must stay where it was built; a copy would not
        // receive the records.
        rt.Module<engine::Trace>().SetListener(
            [this](const engine::Trace::Record& r) { records.push_back(r); });
    }
};

TEST(TracedEvent, EachRaiseIsARecordWithItsArgumentsBeforeTheHandlersRun) {
    TraceWorld w;
    auto& emitter = w.rt.CreateObject("emitter").AddComponent<Emitter>();
    std::size_t recordsWhenHandled = 0;
    emitter.OnMany.Add([&](int, bool, Side, engine::Vec2, engine::Vec3) {
        // The count at the moment the handler runs: 1 means the record was already there, 0 would
        // mean it came after the handlers.
        recordsWhenHandled = w.records.size();
    });
    emitter.OnMany.Raise(3, true, Side::Right, {1.5f, -2.0f}, {1.0f, 2.0f, 3.0f});
    // Ends the test when nothing was recorded, since records[0] is read below.
    ASSERT_EQ(w.records.size(), 1u);
    EXPECT_EQ(recordsWhenHandled, 1u);
    EXPECT_EQ(w.records[0]["type"], "event");
    EXPECT_EQ(w.records[0]["name"], "OnMany");
    EXPECT_EQ(w.records[0]["args"].dump(), "[3,true,1,[1.5,-2.0],[1.0,2.0,3.0]]");
}

TEST(TracedEvent, PerFrameEventsAreNotWrittenNorListed) {
    TraceWorld w;
    auto& emitter = w.rt.CreateObject("emitter").AddComponent<Emitter>();
    int heard = 0;
    emitter.OnEveryFrame.Add([&](float) { ++heard; });
    emitter.OnEveryFrame.Raise(0.5f);
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(w.records.empty());
    // OnMany is not raised in this test, so its place in the list does not hang on a raise here.
    EXPECT_TRUE(game::TracedEventNames().contains("OnMany"));
    EXPECT_FALSE(game::TracedEventNames().contains("OnEveryFrame"));
}

TEST(TracedEvent, TheTouchInputsEventsShowInTheTraceButNotItsDrags) {
    test::MainWorld w;
    w.rt.Run(3);
    ASSERT_TRUE(w.Playable());
    auto& ui = w.rt.Module<engine::ui::Interface>();
    const engine::Vec2 from = ui.screenSize() * 0.5f;
    // Each pointer phase is queued and then given a step of its own, so down, move and up are not
    // handled together in one frame.
    ui.QueuePointer({engine::PointerEvent::Phase::Down, 0, from});
    w.rt.Step();
    ui.QueuePointer({engine::PointerEvent::Phase::Move, 0, from + engine::Vec2{40.0f, 0.0f}});
    w.rt.Step();
    ui.QueuePointer({engine::PointerEvent::Phase::Up, 0, from + engine::Vec2{40.0f, 0.0f}});
    w.rt.Step();
    std::vector<std::string> input;
    for (const auto& r : w.trace) {
        if (r["type"] != "event") continue;
        const std::string name = r["name"];
        // OnDrag passes the filter although none is expected: a drag that reached the trace would
        // then show up in the list and fail the comparison.
        if (name.starts_with("OnTouch") || name.starts_with("OnInputTouch") ||
            name.starts_with("OnRelease") || name.starts_with("OnSwipe") ||
            name.starts_with("OnDrag") || name == "OnGameStart")
            input.push_back(name + r["args"].dump());
    }
    // The whole list is compared, so order and repeats count too. OnGameStart stands between
    // OnTouch and OnInputTouch because this first touch also starts the game, and the move of 40
    // to the right ends as a swipe with argument 2.
    EXPECT_EQ(input, (std::vector<std::string>{"OnTouch[]", "OnGameStart[]", "OnInputTouch[]",
                                               "OnRelease[]", "OnSwipe[2]"}));
}

} // namespace
