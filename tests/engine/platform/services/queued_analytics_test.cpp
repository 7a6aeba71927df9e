/*
 * Checks where a progression event ends up: a JSON-lines file, the in-memory list behind sent(),
 * and the runtime's trace. The first two tests build QueuedAnalytics directly on a path inside the
 * test's own folder, while the last hands one to Services and listens on the Trace module. Sending
 * before Initialize is allowed, and the file records that state in each line.
 */
#include "engine/core/log.hpp"
#include "engine/platform/services/queued_analytics.hpp"
#include "engine/platform/services/services.hpp"
#include "engine/platform/trace/trace.hpp"
#include "engine/scene/runtime.hpp"
#include "temp_folder.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

class QueuedAnalyticsTest : public test::TempFolder {
  protected:
    std::filesystem::path Queue() const { return folder() / QueuedAnalytics::kFileName; }
};

TEST_F(QueuedAnalyticsTest, EventsAreAppendedAsJsonLinesAcrossRestarts) {
    {
        // The inner scope destroys this object before the second one opens the same path, which
        // stands in for a restart of the game.
        QueuedAnalytics first(Queue());
        first.SendProgressionEvent(ProgressionStatus::Start, "Game",
                                   "Level_1"); // before init: still queued
        first.Initialize();
        first.SendProgressionEvent(ProgressionStatus::Complete, "Game", "Level_1");
    }
    QueuedAnalytics second(Queue());
    second.Initialize();
    second.SendProgressionEvent(ProgressionStatus::Fail, "Game", "Level_2");

    EXPECT_EQ(test::ReadText(Queue()), "{\"event\":\"progression\",\"status\":\"start\",\"p1\":"
                                       "\"Game\",\"p2\":\"Level_1\",\"initialized\":false}\n"
                                       "{\"event\":\"progression\",\"status\":\"complete\",\"p1\":"
                                       "\"Game\",\"p2\":\"Level_1\",\"initialized\":true}\n"
                                       "{\"event\":\"progression\",\"status\":\"fail\",\"p1\":"
                                       "\"Game\",\"p2\":\"Level_2\",\"initialized\":true}\n");
    // sent() covers this instance alone: the file holds three lines, but the two from the first
    // object are not read back.
    EXPECT_EQ(second.sent(),
              (std::vector<ProgressionEvent>{{ProgressionStatus::Fail, "Game", "Level_2"}}));
}

TEST_F(QueuedAnalyticsTest, AnUnwritableQueueLogsOnceAndKeepsTheEventsInMemory) {
    std::filesystem::create_directories(Queue()); // a folder where the file should be
    // Capture starts before the object is built, so the single expected line covers construction
    // and both sends.
    log::Capture capture;
    QueuedAnalytics analytics(Queue());
    analytics.SendProgressionEvent(ProgressionStatus::Start, "Game", "Level_1");
    analytics.SendProgressionEvent(ProgressionStatus::Fail, "Game", "Level_1");
    EXPECT_EQ(analytics.sent().size(), 2u);
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_TRUE(capture.Contains(Queue().string()));
}

TEST_F(QueuedAnalyticsTest, ProgressionEventsGoToTheTrace) {
    Runtime rt;
    std::vector<Trace::Record> records;
    rt.Module<Trace>().SetListener([&](const Trace::Record& r) { records.push_back(r); });
    auto& services = rt.Module<Services>();
    // Sent through Services, the event also reaches the trace, without the file's "initialized"
    // field.
    services.SetAnalytics(std::make_unique<QueuedAnalytics>(Queue()));
    services.analytics().SendProgressionEvent(ProgressionStatus::Start, "Game", "Level_1");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(
        records[0].dump(),
        R"({"frame":0,"t":0.0,"type":"analytics","status":"start","p1":"Game","p2":"Level_1"})");
}

} // namespace
} // namespace engine
