/*
 * Turns the caller's text views into one event that owns its strings, then hands that same event
 * to the recorder and after it to the implementation.
 */
#include "engine/platform/services/analytics_service.hpp"

namespace engine {

std::string_view ProgressionStatusName(ProgressionStatus status) {
    switch (status) {
    case ProgressionStatus::Start:
        return "start";
    case ProgressionStatus::Complete:
        return "complete";
    case ProgressionStatus::Fail:
        return "fail";
    }
    // Reached only by a value cast from outside the enumerators.
    return "unknown";
}

void AnalyticsService::SendProgressionEvent(ProgressionStatus status, std::string_view progression1,
                                            std::string_view progression2) {
    const ProgressionEvent event{status, std::string(progression1), std::string(progression2)};
    if (recorder_) recorder_(event);
    DoSendProgressionEvent(event);
}

} // namespace engine
