#pragma once
// Reports the player's progression to analytics: a start event at every level start, a
// complete or fail event when it ends, each naming the level by a counter of its own kept in
// preference storage under "AH_GA_Level" (1 when absent, advanced only by a completed level).
// At start-up it initialises analytics and reports the app activation to attribution.
//
// One per main scene, handed to GameC; the started flag lives as long as the program runs, so a
// level started before a restart is never reported as completed or failed.

#include "engine/scene/component.hpp"
#include "game/services/GameServices.hpp"

#include <string>
#include <string_view>

namespace game {

class AnalyticsHelper : public engine::Component {
  public:
    static constexpr std::string_view LevelKey = "AH_GA_Level";

    explicit AnalyticsHelper(const GameServices& services);

    void Init();
    void StartLevel();
    // Nothing unless a level was started since the last completion or failure.
    void CompleteLevel();
    void FailLevel();

  private:
    int GetCurrentLevelIndex() const;
    std::string GetCurrentLevelName() const;
    void IncrementLevel();
    void Log(std::string title, std::string message) const;

    engine::Preferences& prefs_;
    engine::AnalyticsService& analytics_;
    engine::AttributionService& attribution_;
    engine::LogConsole& console_;
    bool _levelWasStarted = false;
};

} // namespace game
