/*
 * Sells the shown hero's skins: the diamond skin for coins, the video skin for a number of watched
 * videos. Both paths mark the skin as owned, call the store's interface to put it on, and then
 * raise OnChangeCharacter, which turns the platform to the worn skin. The Use methods put on a
 * skin without paying.
 */
#include "game/meta/StoreBuyController.hpp"

#include "engine/core/log.hpp"
#include "engine/platform/services/ad_service.hpp"
#include "game/core/MathTools.hpp"
#include "game/meta/StoreController.hpp"
#include "game/meta/StoreUIController.hpp"
#include "game/save/SLS.hpp"
#include "game/save/SaveBatch.hpp"
#include "game/save/SaveLoadData.hpp"
#include "game/services/AdController.hpp"

namespace game {

namespace {

// Null when there is no store controller or it has no current hero data; callers then do nothing.
StoreSkinData* Shown() {
    StoreController* store = StoreController::Instance();
    return store ? store->CurrentData : nullptr;
}

} // namespace

StoreBuyController::StoreBuyController(engine::AdService& ads) : ads_(ads) {}

void StoreBuyController::BuyByDiamands() {
    StoreSkinData* data = Shown();
    SaveLoadData* saved = SLS::Data();
    if (!data || !saved) return;
    StoredValue<int>& coins = saved->Game.Coins;
    if (data->IsDiamondSkinAvailable) return; // owned already: nothing to pay for
    // A negative price would add coins when subtracted: 50 - (-10) is 60.
    if (data->DiamondCost < 0) {
        engine::log::Warning("StoreBuyController: the saved diamond skin price {} is not a price",
                             data->DiamondCost);
        return;
    }
    // Having exactly the price is enough; 300 coins at a price of 300 leaves 0.
    if (coins.Value() < data->DiamondCost) return;
    const SaveBatch purchase; // the price, the skin and putting it on are saved together
    coins.Value(coins.Value() - data->DiamondCost);
    SLS::Save();
    data->IsDiamondSkinAvailable = true;
    SLS::Save();
    if (StoreUIController* ui = StoreUIController::Instance()) ui->BuyOrUseDiamond();
    if (StoreController* store = StoreController::Instance()) store->OnChangeCharacter.Raise();
}

void StoreBuyController::BuyByAD() {
    if (!ads_.IsRewardedVideoAvailable()) return;
    AdController* ad = AdController::Instance();
    if (!ad) return;
    // The reward counts unless the store has closed by then.
    ad->ShowRewardedVideo(
        [self = engine::Ref<StoreBuyController>(this)] {
            if (StoreBuyController* buy = self.Get(); buy && buy->isActiveAndEnabled())
                buy->GetReward();
        },
        "Skin");
}

void StoreBuyController::GetReward() {
    StoreSkinData* data = Shown();
    if (!data) return;
    // The count is saved before the goal is checked, so views short of it are kept for later.
    data->CurrentlyAdWatched = MathTools::AddCredit(data->CurrentlyAdWatched, 1);
    SLS::Save();
    StoreUIController* ui = StoreUIController::Instance();
    if (ui) ui->AdSkin();
    // With a goal of 3, counts 1 and 2 stop here and 3 unlocks the skin.
    if (data->CurrentlyAdWatched < data->ADSkinCountToWatch) return;
    data->IsAdSkinAvailable = true;
    SLS::Save();
    if (ui) ui->BuyOrUseAD();
    if (StoreController* store = StoreController::Instance()) store->OnChangeCharacter.Raise();
}

void StoreBuyController::UseFree() {
    if (StoreUIController* ui = StoreUIController::Instance()) ui->UseFreeSkin();
}

// The ownership check comes first, since nothing here takes a payment.
void StoreBuyController::UseDiamonds() {
    StoreSkinData* data = Shown();
    if (!data || !data->IsDiamondSkinAvailable) return;
    if (StoreUIController* ui = StoreUIController::Instance()) ui->BuyOrUseDiamond();
}

void StoreBuyController::UseAD() {
    StoreSkinData* data = Shown();
    if (!data || !data->IsAdSkinAvailable) return;
    if (StoreUIController* ui = StoreUIController::Instance()) ui->BuyOrUseAD();
}

} // namespace game
