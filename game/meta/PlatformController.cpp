/*
 * Turns the store's platform to one of three skin angles and tells the store when a turn starts
 * and when it ends. Requests come from the selection methods, or from the store's
 * OnChangeCharacter event, where ChangeCharacter maps the saved skin number to one of those same
 * methods.
 */
#include "game/meta/PlatformController.hpp"

#include "engine/tween/tween.hpp"
#include "game/core/CoroutineTemplate.hpp"
#include "game/meta/StoreController.hpp"
#include "game/meta/StoreLayout.hpp"
#include "game/save/StoreSkinData.hpp"

namespace game {

// The store is looked up in the delayed call, not at once; if there is none by then, only direct
// selections turn the platform.
void PlatformController::Start() {
    CoroutineTemplate::DoAfterNextFrameCoroutine(*this, [this] {
        if (StoreController* store = StoreController::Instance())
            store->OnChangeCharacter.Add(this, &PlatformController::ChangeCharacter);
    });
}

void PlatformController::SelectFreeSkin() {
    Rotate(StoreLayout::freeSkinAngle);
}
void PlatformController::SelectDiamondSkin() {
    Rotate(StoreLayout::diamondSkinAngle);
}
void PlatformController::SelectADSkin() {
    Rotate(StoreLayout::adSkinAngle);
}

void PlatformController::ChangeCharacter() {
    StoreController* store = StoreController::Instance();
    if (!store || !store->CurrentData) return;
    switch (store->CurrentData->SkinUsedByNow) {
    case 0:
        SelectFreeSkin();
        break;
    case 1:
        SelectDiamondSkin();
        break;
    case 2:
        SelectADSkin();
        break;
    default:
        break; // not a skin: no turn
    }
}

void PlatformController::Rotate(float angle) {
    StoreController* store = StoreController::Instance();
    if (store) store->OnPlatformStartRotate.Raise();
    turn_.Kill();
    turn_ = engine::tween::Rotate(transform(), {0.0f, angle, 0.0f}, kTurnSeconds,
                                  engine::tween::RotateMode::Shortest,
                                  {.ease = engine::tween::Ease::Linear})
                .OnComplete([angle] {
                    // Looked up afresh, since the store may have gone during the turn; listeners
                    // get the target angle, not the one reached.
                    if (StoreController* s = StoreController::Instance())
                        s->OnPlatformEndRotate.Raise(angle);
                });
}

} // namespace game
