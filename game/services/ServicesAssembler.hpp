#pragma once
// The services subsystem's assembler, for the main scene: "Services" with the fronts of the
// platform services (analytics, the rewarded-video front, the plain reward, and the
// network-time log line when asked for).

#include "game/services/GameServices.hpp"

#include <string>

namespace engine {
class Scene;
}

namespace game {

class AnalyticsHelper;

class RewardWithoutAd;

// The fronts other subsystems are handed: analytics for the game controller, the plain reward
// for the win screen's close button. `timeServer`: the server the network-time log line asks;
// empty for none (it then sends nothing).
struct ServiceFronts {
    AnalyticsHelper& analytics;
    RewardWithoutAd& rewardWithoutAd;
};

ServiceFronts AssembleServices(engine::Scene& main, const GameServices& services, bool networkTime,
                               const std::string& timeServer = {});

} // namespace game
