/*
 * Keeps a text in step with the saved coins, in two stages: Start waits for the controller's init
 * event, and Init then subscribes to the balance.
 */
#include "game/ui/CoinsForm.hpp"

#include "engine/ui/text.hpp"
#include "game/core/GameC.hpp"
#include "game/save/SLS.hpp"
#include "game/save/SaveLoadData.hpp"
#include "game/ui/TextFormat.hpp"

namespace game {

void CoinsForm::Start() {
    if (GameC* game = GameC::Instance())
        subscriptions_.Add(game->OnInitComplite, this, &CoinsForm::Init);
}

void CoinsForm::Init() {
    SaveLoadData* data = SLS::Data();
    if (!data) return;
    subscriptions_.Add(data->Game.Coins.OnValueChanged, this, &CoinsForm::SetConsCount);
    // The subscription reports later changes, so the balance already there is written once by
    // hand.
    SetConsCount(data->Game.Coins.Value());
}

void CoinsForm::Show() {
    if (SaveLoadData* data = SLS::Data()) SetConsCount(data->Game.Coins.Value());
}

void CoinsForm::SetConsCount(int count) {
    if (coinsCount) coinsCount->SetText(FormatNumber("{0}", count));
}

} // namespace game
