/*
 * Shows what can be done with the skin at the front of the turntable. When a turn starts, the
 * buttons, outlines and labels are hidden; when it ends, the final angle picks FreeSkin,
 * DiamondSkin or AdSkin, which puts the skin on if it is owned, refreshes outlines and buttons and
 * asks StoreController for the model's animation. CheckOutlinesAndButtons switches outlines on but
 * not off, so a change of skin needs DisactiveUI before it. currentData is a borrowed pointer to
 * StoreController's live record and may be null.
 */
#include "game/meta/StoreUIController.hpp"

#include "engine/platform/services/ad_service.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "game/core/CoroutineTemplate.hpp"
#include "game/meta/HeroPictureView.hpp"
#include "game/meta/StoreController.hpp"
#include "game/save/SLS.hpp"
#include "game/save/SaveLoadData.hpp"

#include <algorithm>
#include <string>

namespace game {

namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

void SetText(const engine::Ref<engine::ui::Text>& label, std::string text) {
    if (engine::ui::Text* t = label.Get()) t->SetText(std::move(text));
}

engine::ui::Button* ButtonOf(const engine::Ref<engine::GameObject>& object) {
    engine::GameObject* o = object.Get();
    return o ? o->GetComponent<engine::ui::Button>() : nullptr;
}

// Angles the turntable stops at, with a little room either way (and their turns the other way
// round the circle).
bool Near(float angle, float target) {
    // Both bounds are open: for a target of 120, 118.5 and 121.9 pass but 122 does not.
    return angle > target - 2.0f && angle < target + 2.0f;
}

} // namespace

StoreUIController::StoreUIController(engine::AdService& ads) : ads_(ads) {}

void StoreUIController::Start() {
    instance_.Claim(*this);
    // The wait gives StoreController time to claim its instance in its own Start; without an
    // instance nothing is subscribed and turns would not reach this screen.
    CoroutineTemplate::DoAfterNextFrameCoroutine(*this, [this] {
        if (StoreController* store = StoreController::Instance()) {
            store->OnPlatformEndRotate.Add(this, &StoreUIController::PlatformEndRotate);
            store->OnPlatformStartRotate.Add(this, &StoreUIController::PlatformStartRotate);
        }
        DisactiveUI();
    });
}

void StoreUIController::TakeCurrentData() {
    StoreController* store = StoreController::Instance();
    currentData = store ? store->CurrentData : nullptr;
}

void StoreUIController::PlatformStartRotate() {
    DisactiveUI();
}

void StoreUIController::PlatformEndRotate(float angle) {
    CoroutineTemplate::DoAfterNextFrameCoroutine(*this, [this, angle] { ActivateUI(angle); });
}

void StoreUIController::DisactiveDiamondButton() {
    if (engine::ui::Button* b = ButtonOf(DiamondsButton)) b->SetInteractable(false);
}

void StoreUIController::DisactiveUI() {
    SetText(DiamondsText, "");
    SetText(ADText, "");
    for (const auto* o : {&DiamondsButton, &AdButton, &FreeOutline, &DiamondOutline, &ADOutline})
        SetActive(*o, false);
    // Undoes the state left by a price the player could not pay; CheckOutlinesAndButtons decides
    // again when the skin is not owned.
    if (engine::ui::Button* b = ButtonOf(DiamondsButton)) b->SetInteractable(true);
}

void StoreUIController::ActivateUI(float angle) {
    TakeCurrentData();
    // The same stop can be reported from either way round: -240 is 120 - 360 and 240 is -120 +
    // 360. An angle near none of the stops leaves the controls as the start of the turn left them,
    // hidden.
    if (Near(angle, 0.0f))
        FreeSkin();
    else if (Near(angle, 120.0f) || Near(angle, -240.0f))
        DiamondSkin();
    else if (Near(angle, -120.0f) || Near(angle, 240.0f))
        AdSkin();
}

void StoreUIController::CheckOutlinesAndButtons() {
    if (!currentData) return;
    // The saved number tells which skin is worn: 0 free, 1 diamond, 2 video; another value shows
    // no outline.
    switch (currentData->SkinUsedByNow) {
    case 0:
        SetActive(FreeOutline, true);
        break;
    case 1:
        SetActive(DiamondOutline, true);
        break;
    case 2:
        SetActive(ADOutline, true);
        break;
    default:
        break;
    }

    if (currentData->IsDiamondSkinAvailable) {
        SetActive(DiamondsButton, false);
    } else {
        SetText(DiamondsText, std::to_string(currentData->DiamondCost));
        const SaveLoadData* saved = SLS::Data();
        // A balance equal to the price is enough: with a cost of 500, 500 coins enable the button
        // and 499 do not. With no saved data the button is shown but cannot be pressed.
        const bool affordable = saved && saved->Game.Coins.Value() >= currentData->DiamondCost;
        if (engine::ui::Button* b = ButtonOf(DiamondsButton)) b->SetInteractable(affordable);
        SetActive(DiamondsButton, true);
    }

    if (currentData->IsAdSkinAvailable) {
        SetActive(AdButton, false);
    } else {
        SetText(ADText, std::to_string(currentData->CurrentlyAdWatched) + " / " +
                            std::to_string(currentData->ADSkinCountToWatch));
        // One wait at a time: the latest decides when the button becomes usable.
        waitingForVideo_.Stop();
        waitingForVideo_ = StartRoutine(DelayToADAvailable());
        SetActive(AdButton, true);
    }
}

engine::Routine StoreUIController::DelayToADAvailable() {
    // Off first, so a press cannot come before a video is ready. If none becomes available the
    // routine keeps waiting and the button stays shown but unusable.
    if (engine::ui::Button* b = ButtonOf(AdButton)) b->SetInteractable(false);
    co_await engine::WaitUntil{[this] { return ads_.IsRewardedVideoAvailable(); }};
    if (engine::ui::Button* b = ButtonOf(AdButton)) b->SetInteractable(true);
}

void StoreUIController::FreeSkin() {
    if (!currentData) return;
    currentData->UseFreeSkin();
    SetActive(FreeOutline, true);
    CheckOutlinesAndButtons();
    if (StoreController* store = StoreController::Instance()) store->OnFreeSkinSelected();
}

void StoreUIController::DiamondSkin() {
    if (!currentData) return;
    // A skin not owned yet is not put on, but the buttons are still refreshed and the model still
    // plays its selection animation.
    if (currentData->IsDiamondSkinAvailable) {
        SetActive(DiamondOutline, true);
        currentData->UseDiamondSkin();
    }
    CheckOutlinesAndButtons();
    if (StoreController* store = StoreController::Instance()) store->OnDiamondSkinSelected();
}

void StoreUIController::AdSkin() {
    if (!currentData) return;
    if (currentData->IsAdSkinAvailable) {
        currentData->UseADSkin();
        SetActive(ADOutline, true);
    }
    CheckOutlinesAndButtons();
    if (StoreController* store = StoreController::Instance()) store->OnAdSkinSelected();
}

void StoreUIController::UpdateADUI() {
    // Works on currentData as last taken; since that is the live record, a newly counted video
    // shows up without taking it again.
    AdSkin();
}

void StoreUIController::UseFreeSkin() {
    DisactiveUI();
    TakeCurrentData();
    FreeSkin();
}

void StoreUIController::BuyOrUseDiamond() {
    DisactiveUI();
    TakeCurrentData();
    if (currentData) currentData->UseDiamondSkin();
    DiamondSkin();
}

void StoreUIController::BuyOrUseAD() {
    DisactiveUI();
    TakeCurrentData();
    if (currentData) currentData->UseADSkin();
    AdSkin();
}

void StoreUIController::OnCharacterChanged(CharacterType type) {
    TakeCurrentData();
    DisactiveUI();
    CheckOutlinesAndButtons();
    const auto entry =
        std::find_if(UICharacterData.begin(), UICharacterData.end(),
                     [type](const ::game::UICharacterData& d) { return d.CharacterType == type; });
    // Without an entry the portraits keep the previous hero's pictures.
    if (entry == UICharacterData.end()) return;
    if (HeroPictureView* p = FreeImage.Get()) p->Show(entry->FreeSprite);
    if (HeroPictureView* p = DiamondImage.Get()) p->Show(entry->DiamondSprite);
    if (HeroPictureView* p = ADImage.Get()) p->Show(entry->ADSprite);
}

} // namespace game
