/*
 * Creates one object in the given scene and attaches the service components to it, passing each
 * the platform services it uses. The returned references point at components of that object, so
 * they must not be used after it is destroyed.
 */
#include "game/services/ServicesAssembler.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "game/services/AdController.hpp"
#include "game/services/AnalyticsHelper.hpp"
#include "game/services/DataTimeWebRequest.hpp"
#include "game/services/RewardWithoutAd.hpp"

namespace game {

ServiceFronts AssembleServices(engine::Scene& scene, const GameServices& services, bool networkTime,
                               const std::string& timeServer) {
    engine::GameObject& fronts = scene.CreateObject("Services");
    AnalyticsHelper& analytics = fronts.AddComponent<AnalyticsHelper>(services);
    fronts.AddComponent<AdController>(services.ads, services.console);
    RewardWithoutAd& reward = fronts.AddComponent<RewardWithoutAd>(services.ads);
    // Without networkTime no such component exists and timeServer goes unused.
    if (networkTime) fronts.AddComponent<DataTimeWebRequest>(services.web, timeServer);
    return {analytics, reward};
}

} // namespace game
