/*
 * Sends level start, complete and fail events, each named from a counter in preferences. A start
 * opens an attempt by setting a flag; a completion or failure is reported only while the flag is
 * set, then clears it, so one attempt ends at most once. Only completion moves the counter on.
 */
#include "game/services/AnalyticsHelper.hpp"

#include "engine/platform/console/log_console.hpp"
#include "engine/platform/prefs/preferences.hpp"
#include "engine/platform/services/analytics_service.hpp"
#include "engine/platform/services/attribution_service.hpp"
#include "game/core/MathTools.hpp"

#include <fmt/format.h>

namespace game {

namespace {
constexpr const char* kGroup = "Analytics";
constexpr const char* kProgression1 = "Game";
} // namespace

AnalyticsHelper::AnalyticsHelper(const GameServices& services)
    : prefs_(services.prefs), analytics_(services.analytics), attribution_(services.attribution),
      console_(services.console) {}

void AnalyticsHelper::Init() {
    analytics_.Initialize();
    // Activation needs an initialised service: it is sent at once if that is already so, otherwise
    // from the callback when initialisation finishes.
    if (attribution_.IsInitialized()) {
        attribution_.ActivateApp();
    } else {
        // The service outlives the scenes, so the callback may outlive this component.
        attribution_.Initialize([&attribution = attribution_] { attribution.ActivateApp(); });
    }
    Log("Init", "");
}

void AnalyticsHelper::StartLevel() {
    _levelWasStarted = true;
    const std::string name = GetCurrentLevelName();
    Log("StartLevel", name);
    analytics_.SendProgressionEvent(engine::ProgressionStatus::Start, kProgression1, name);
}

void AnalyticsHelper::CompleteLevel() {
    if (!_levelWasStarted) return;
    const std::string name = GetCurrentLevelName();
    Log("CompleteLevel", name);
    analytics_.SendProgressionEvent(engine::ProgressionStatus::Complete, kProgression1, name);
    // Advanced after the event is sent, so start and completion carry the same name: with the
    // counter at 3 both say "Level_3", and the next start says "Level_4".
    IncrementLevel();
    _levelWasStarted = false;
}

void AnalyticsHelper::FailLevel() {
    if (!_levelWasStarted) return;
    const std::string name = GetCurrentLevelName();
    Log("FailLevel", name);
    analytics_.SendProgressionEvent(engine::ProgressionStatus::Fail, kProgression1, name);
    // The counter stays as it is, so a retry is reported under the same level name.
    _levelWasStarted = false;
}

int AnalyticsHelper::GetCurrentLevelIndex() const {
    return prefs_.GetInt(LevelKey, 1);
}

std::string AnalyticsHelper::GetCurrentLevelName() const {
    return fmt::format("Level_{}", GetCurrentLevelIndex());
}

void AnalyticsHelper::IncrementLevel() {
    prefs_.SetInt(LevelKey, MathTools::AddCredit(GetCurrentLevelIndex(), 1));
    // Saved straight away rather than left for a later save, so the next run continues from the
    // new number.
    prefs_.Save();
}

void AnalyticsHelper::Log(std::string title, std::string message) const {
    console_.Add({std::move(title), std::move(message), kGroup, engine::ConsoleColor::Green});
}

} // namespace game
