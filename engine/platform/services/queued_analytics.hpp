#pragma once
// Analytics as an SDK keeps it while offline: every progression event is appended, one JSON
// object a line, to a queue file in the profile folder, where it stays until something
// uploads it (nothing here does). The file only grows; a line is written whole, then flushed.

#include "engine/platform/services/analytics_service.hpp"

#include <filesystem>
#include <string_view>
#include <vector>

namespace engine {

class QueuedAnalytics final : public AnalyticsService {
  public:
    static constexpr std::string_view kFileName = "analytics-queue.jsonl";

    // An empty path queues nothing on disk (the events are still kept in memory).
    explicit QueuedAnalytics(std::filesystem::path queueFile = {});

    bool Initialized() const override { return initialized_; }
    const std::filesystem::path& queueFile() const { return queueFile_; }
    // This run's events, oldest first.
    const std::vector<ProgressionEvent>& sent() const { return sent_; }

  protected:
    void DoInitialize() override { initialized_ = true; }
    void DoSendProgressionEvent(const ProgressionEvent& event) override;

  private:
    std::filesystem::path queueFile_;
    bool initialized_ = false;
    bool failing_ = false; // the last append failed; logged once until one succeeds
    std::vector<ProgressionEvent> sent_;
};

} // namespace engine
