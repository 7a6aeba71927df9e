// The log console's ring, visible flag and listeners.

#include "engine/platform/console/log_console.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// The number goes into title and message so that a test can tell entries apart; the group
// "Analytics" is what AListenerMayAddEntries looks for.
ConsoleEntry Numbered(int i) {
    return {"Title" + std::to_string(i), "message " + std::to_string(i), "Analytics",
            ConsoleColor::Green};
}

std::vector<std::string> Titles(const LogConsole& console) {
    std::vector<std::string> titles;
    for (const auto& entry : console.Entries())
        titles.push_back(entry.title);
    return titles;
}

struct RingCase {
    const char* name;
    std::size_t capacity;
    int added;
    std::vector<std::string> kept; // oldest first
};

class LogConsoleRing : public ::testing::TestWithParam<RingCase> {};

TEST_P(LogConsoleRing, KeepsTheNewestInArrivalOrder) {
    const auto& c = GetParam();
    LogConsole console(c.capacity);
    for (int i = 0; i < c.added; ++i)
        console.Add(Numbered(i));
    EXPECT_THAT(Titles(console), ElementsAreArray(c.kept));
    // Whatever was added and is not kept counts as dropped: 7 entries in a ring of 3 give 4. With
    // capacity 0 nothing is kept and all 4 are counted.
    EXPECT_EQ(console.DroppedCount(), c.added - c.kept.size());
}

INSTANTIATE_TEST_SUITE_P(
    Capacities, LogConsoleRing,
    ::testing::Values(RingCase{"Empty", 3, 0, {}},
                      RingCase{"BelowCapacity", 3, 2, {"Title0", "Title1"}},
                      RingCase{"AtCapacity", 3, 3, {"Title0", "Title1", "Title2"}},
                      RingCase{"Wrapped", 3, 7, {"Title4", "Title5", "Title6"}},
                      RingCase{"CapacityOne", 1, 4, {"Title3"}},
                      RingCase{"CapacityZero", 0, 4, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LogConsole, KeepsEveryFieldAndClears) {
    LogConsole console(4);
    const ConsoleEntry entry{"ShowVideo", "Agent.isRewardedVideoAvailable - False", "RewardedVideo",
                             ConsoleColor::Blue};
    console.Add(entry);
    ASSERT_EQ(console.Entries().size(), 1u);
    EXPECT_EQ(console.Entries().front(), entry);
    console.Clear();
    EXPECT_TRUE(console.Entries().empty());
    // Clearing removes the entries but leaves the size of the ring as it was.
    EXPECT_EQ(console.Capacity(), 4u);
}

TEST(LogConsole, StartsHiddenAndToggles) {
    LogConsole console(1);
    EXPECT_FALSE(console.Visible());
    console.ToggleVisible();
    EXPECT_TRUE(console.Visible());
    console.ToggleVisible();
    EXPECT_FALSE(console.Visible());
    console.SetVisible(true);
    EXPECT_TRUE(console.Visible());
}

// Records what each listener saw, as "<listener>:<title>".
class LogConsoleListeners : public ::testing::Test {
  protected:
    LogConsole::ListenerToken Record(const std::string& name) {
        // The listener captures this and writes to seen_, so it is only usable while the fixture
        // lives.
        return console_.AddListener(
            [this, name](const ConsoleEntry& entry) { seen_.push_back(name + ":" + entry.title); });
    }

    // Two entries only, so that a third Add already pushes the oldest one out.
    LogConsole console_{2};
    std::vector<std::string> seen_;
};

// Three entries go through a ring of two. Listeners hear of each as it is added, in the order they
// registered, whatever the ring still holds afterwards.
TEST_F(LogConsoleListeners, SeeEveryEntryInOrderEvenOnesTheRingDrops) {
    Record("a");
    Record("b");
    for (int i = 0; i < 3; ++i)
        console_.Add(Numbered(i));
    EXPECT_THAT(
        seen_, ElementsAre("a:Title0", "b:Title0", "a:Title1", "b:Title1", "a:Title2", "b:Title2"));
}

TEST_F(LogConsoleListeners, RemovedByTokenStopHearing) {
    const auto a = Record("a");
    Record("b");
    console_.Add(Numbered(0));
    EXPECT_TRUE(console_.RemoveListener(a));
    // A token works once: removing it again, or passing an empty token, returns false and leaves
    // the other listener in place.
    EXPECT_FALSE(console_.RemoveListener(a));
    EXPECT_FALSE(console_.RemoveListener({}));
    console_.Add(Numbered(1));
    EXPECT_THAT(seen_, ElementsAre("a:Title0", "b:Title0", "b:Title1"));
    EXPECT_EQ(console_.ListenerCount(), 1u);
}

TEST_F(LogConsoleListeners, EmptyListenerIsRefused) {
    // An empty function gets an invalid token and is not stored, so Add never tries to call it.
    EXPECT_FALSE(console_.AddListener({}).Valid());
    EXPECT_EQ(console_.ListenerCount(), 0u);
    console_.Add(Numbered(0)); // nothing to call, nothing breaks
}

TEST_F(LogConsoleListeners, ChangesDuringANotificationApplyAtOnceButSafely) {
    // Declared ahead because the first listener needs a token that exists only after the second
    // one is registered. It is captured by reference and filled in before the first Add.
    LogConsole::ListenerToken later;
    console_.AddListener([&](const ConsoleEntry& entry) {
        seen_.push_back("first:" + entry.title);
        if (entry.title == "Title0") {
            console_.RemoveListener(later); // not called for this entry
            Record("added");                // called from the next entry on
        }
    });
    later = Record("later");
    console_.Add(Numbered(0));
    console_.Add(Numbered(1));
    // "later" is missing even for Title0, as it was removed before its turn. "added" joined during
    // Title0 and hears only Title1.
    EXPECT_THAT(seen_, ElementsAre("first:Title0", "first:Title1", "added:Title1"));
}

TEST_F(LogConsoleListeners, AListenerMayAddEntries) {
    // The entry a listener sees stays valid while the ring drops it under the listener's feet.
    console_.AddListener([&](const ConsoleEntry& entry) {
        // The group check ends the recursion: the entries added here are of group "Echo" and cause
        // no further ones.
        if (entry.group == "Analytics") console_.Add({"echo", "", "Echo", ConsoleColor::Cyan});
        // The ring holds two, so this Add drops Title0 while its listener is still running. The
        // title read on the next line must still be intact.
        if (entry.group == "Analytics") console_.Add({"echo2", "", "Echo", ConsoleColor::Cyan});
        seen_.push_back("echoer:" + entry.title);
    });
    console_.Add(Numbered(0));
    // The nested calls finish first, so both echoes are seen before the entry that caused them.
    EXPECT_THAT(seen_, ElementsAre("echoer:echo", "echoer:echo2", "echoer:Title0"));
    EXPECT_THAT(Titles(console_), ElementsAre("echo", "echo2"));
}

} // namespace
} // namespace engine
