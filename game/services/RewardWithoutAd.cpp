/*
 * Adds the level's end value to the saved coins, saves, and then asks for an interstitial; without
 * the controller or the save data it logs an error and does none of this.
 */
#include "game/services/RewardWithoutAd.hpp"

#include "engine/core/log.hpp"
#include "engine/platform/services/ad_service.hpp"
#include "game/core/GameC.hpp"
#include "game/core/MathTools.hpp"
#include "game/save/SLS.hpp"
#include "game/save/SaveLoadData.hpp"

namespace game {

void RewardWithoutAd::GetReward() {
    GameC* game = GameC::Instance();
    SaveLoadData* data = SLS::Data();
    if (!game || !data) {
        engine::log::Error("RewardWithoutAd.GetReward: {} is missing",
                           game ? "the save component" : "GameC");
        return;
    }
    data->Game.Coins.Value(
        MathTools::AddCredit(data->Game.Coins.Value(), game->EndValueDiamandsPerLevel));
    // The credit is saved before the ad is requested.
    SLS::Save();
    ads_.ShowInterstitial();
}

} // namespace game
