// Subscription groups: handlers added through a group are dropped together, by Clear() or when
// the group goes; other handlers stay; an event gone before its group is skipped.

#include "engine/events/subscriptions.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

struct GroupListener {
    std::vector<int> got;
    void OnInt(int v) { got.push_back(v); }
    void OnNothing() { got.push_back(-1); }
};

TEST(Subscriptions, ClearDropsEveryHandlerOfTheGroupAndNothingElse) {
    engine::Event<int> numbers;
    engine::Event<> pings;
    GroupListener mine, other;
    int callable = 0;
    engine::Subscriptions group;
    group.Add(numbers, &mine, &GroupListener::OnInt)
        .Add(numbers, &mine, &GroupListener::OnInt) // twice: called twice, as the event does
        .Add(pings, &mine, &GroupListener::OnNothing)
        .Add(numbers, [&](int) { ++callable; });
    numbers.Add(&other, &GroupListener::OnInt);
    EXPECT_EQ(group.Count(), 4u);

    numbers.Raise(1);
    pings.Raise();
    EXPECT_EQ(mine.got, (std::vector<int>{1, 1, -1}));
    EXPECT_EQ(callable, 1);

    group.Clear();
    numbers.Raise(2);
    pings.Raise();
    EXPECT_EQ(mine.got, (std::vector<int>{1, 1, -1}));
    EXPECT_EQ(callable, 1);
    EXPECT_EQ(other.got, (std::vector<int>{1, 2}));
    EXPECT_EQ(numbers.Count(), 1u);
    EXPECT_EQ(group.Count(), 0u);
}

TEST(Subscriptions, AGroupThatGoesTakesItsHandlersWithIt) {
    engine::Event<int> numbers;
    GroupListener mine;
    {
        engine::Subscriptions group;
        group.Add(numbers, &mine, &GroupListener::OnInt);
        numbers.Raise(1);
    }
    numbers.Raise(2);
    EXPECT_EQ(mine.got, std::vector<int>{1});
    EXPECT_TRUE(numbers.Empty());
}

TEST(Subscriptions, AnEventGoneBeforeItsGroupIsSkipped) {
    GroupListener mine;
    engine::Subscriptions group;
    {
        auto numbers = std::make_unique<engine::Event<int>>();
        group.Add(*numbers, &mine, &GroupListener::OnInt);
    } // the event is gone; clearing must not touch it (the sanitizers would tell)
    group.Clear();
    EXPECT_EQ(group.Count(), 0u);
}

} // namespace
