#pragma once
// The analytics service: an initialisation and progression events (a status and up to two
// progression fields, no score). What it does with them is its own affair; the game never sees
// a failure. Every event is also reported to the recorder (the trace).

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class ProgressionStatus { Start, Complete, Fail };

// "start", "complete", "fail".
std::string_view ProgressionStatusName(ProgressionStatus status);

struct ProgressionEvent {
    ProgressionStatus status = ProgressionStatus::Start;
    std::string progression1; // e.g. "Game"
    std::string progression2; // e.g. "Level_1"

    friend bool operator==(const ProgressionEvent&, const ProgressionEvent&) = default;
};

class AnalyticsService {
  public:
    using Recorder = std::function<void(const ProgressionEvent&)>;

    AnalyticsService() = default;
    AnalyticsService(const AnalyticsService&) = delete;
    AnalyticsService& operator=(const AnalyticsService&) = delete;
    virtual ~AnalyticsService() = default;

    // Idempotent; events sent before it are kept all the same.
    void Initialize() { DoInitialize(); }
    virtual bool Initialized() const = 0;

    void SendProgressionEvent(ProgressionStatus status, std::string_view progression1,
                              std::string_view progression2 = {});

    void SetRecorder(Recorder recorder) { recorder_ = std::move(recorder); }

  protected:
    virtual void DoInitialize() = 0;
    virtual void DoSendProgressionEvent(const ProgressionEvent& event) = 0;

  private:
    Recorder recorder_;
};

} // namespace engine
