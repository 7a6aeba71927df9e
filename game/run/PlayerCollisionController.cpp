/*
 * Takes one trigger entry and passes the touched object through a row of checks, each looking for
 * its own component or tag and doing nothing when that is absent. The components found do the
 * work, while this code decides whether the contact counts. Repeats are held off by IsUsed on the
 * obstacle and isFinishInvoke on the hero. The finish goes on through callbacks: the walk, then
 * the cinematic, then OnFinish.
 */
#include "game/run/PlayerCollisionController.hpp"

#include "engine/core/log.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/game_object.hpp"
#include "game/battle/CinematickController.hpp"
#include "game/battle/FinishData.hpp"
#include "game/core/GameC.hpp"
#include "game/run/DiamondsController.hpp"
#include "game/run/GateTrigger.hpp"
#include "game/run/LevelRotator.hpp"
#include "game/run/MoveByPointer.hpp"
#include "game/run/Obstecl.hpp"
#include "game/run/PlayerData.hpp"
#include "game/run/PlayerPartVisualController.hpp"
#include "game/run/PointerController.hpp"
#include "game/run/Snapable.hpp"

namespace game {

namespace {

// Raises OnFinish when the cinematic that follows the finish ends.
void RaiseFinishAfter(CinematickController& cinematic) {
    cinematic.OnEndCinematick.Add(
        [] {
            // GameC is looked up when the cinematic ends instead of being captured, so one that is
            // gone by then is simply skipped.
            if (GameC* game = GameC::Instance(); game && !game->OnFinish.Empty())
                game->OnFinish.Raise();
        },
        &cinematic);
}

} // namespace

bool PlayerCollisionController::IsShown() const {
    const PointerController* pointer = PointerController::Instance();
    // Mover is read on each contact, so as soon as the pointer is given another hero, contacts
    // count for that one.
    return !pointer || pointer->Mover == &gameObject();
}

void PlayerCollisionController::OnTriggerEnter(engine::Collider& other) {
    if (!IsShown()) return;
    engine::GameObject& object = other.gameObject();
    BodyPart(object);
    Diamond(object);
    Finish(object);
    if (LevelRotator* turn = object.GetComponent<LevelRotator>()) turn->Rotation();
    Obstacle(object);
    // The gate comes last because it switches the hero: the checks above still apply to the hero
    // who made the contact.
    if (GateTrigger* gate = object.GetComponent<GateTrigger>()) gate->OnChange();
}

void PlayerCollisionController::Diamond(engine::GameObject& other) {
    DiamondsController* diamond = other.GetComponent<DiamondsController>();
    const PlayerData* data = CurrentData.Get();
    if (!diamond || !data) return;
    // Without an anchor the diamond has nowhere to fly to and is left alone.
    if (engine::GameObject* anchor = data->GetPosForDiamond()) diamond->OnSnap(*anchor);
}

void PlayerCollisionController::Obstacle(engine::GameObject& other) {
    // An obstacle's volumes are its layouts' blocks, below the object that carries it.
    Obstecl* obstacle = other.GetComponentInParent<Obstecl>();
    if (!obstacle || obstacle->IsUsed) return;
    // Set before the loss and even when the hero has no filled slot, so the first contact uses the
    // obstacle up either way.
    obstacle->IsUsed = true;
    if (PlayerData* data = CurrentData.Get()) data->LoseRandomPart();
}

void PlayerCollisionController::BodyPart(engine::GameObject& other) {
    Snapable* piece = other.GetComponent<Snapable>();
    PlayerData* data = CurrentData.Get();
    if (!piece || !data || !piece->IsLying()) return;
    const PlayerBodyData* own = data->GetBodyData(piece->SnapableData.BodyPart);
    PlayerBodyData slot;
    // A head piece goes to the head slot while that is unfilled. With the head filled, or no head
    // slot, a random unfilled slot takes it, and with every slot filled the draw returns a filled
    // one.
    if (own && own->PartVisualController && !own->PartVisualController->IsFilled)
        slot = *own;
    else
        slot = data->GetRandomUnfillPart();
    if (!slot.PartVisualController) return; // a body without slots takes no pieces
    piece->OnSnap(slot);
}

void PlayerCollisionController::Finish(engine::GameObject& other) {
    if (!other.CompareTag("Finish") || isFinishInvoke) return;
    // Set before the checks below, so a finish that cannot be carried out is logged once per hero
    // and not tried again.
    isFinishInvoke = true;
    const FinishData* finish = other.GetComponent<FinishData>();
    const engine::GameObject* endPoint = finish ? finish->EndPoint.Get() : nullptr;
    MoveByPointer* movable = Movable.Get();
    if (!endPoint || !movable) {
        engine::log::Error("{}: the finish {} has no end point, or the hero cannot move",
                           DebugName(), other.name());
        return;
    }
    // The callback captures nothing, so it keeps no pointer to this hero and looks the cinematic
    // up only when it runs.
    movable->OnMoveToFinishPoint(endPoint->transform(), [] {
        CinematickController* cinematic = CinematickController::Instance();
        if (!cinematic) return;
        // Only the first start of the level's cinematic plays it, so OnFinish follows it once
        // even when a second hero reaches the finish.
        const bool first = !cinematic->IsShowCinematick();
        // IsShowCinematick has to be read before this call; afterwards it could not tell a first
        // start from a later one.
        cinematic->StartCinematick();
        if (first) RaiseFinishAfter(*cinematic);
    });
}

} // namespace game
