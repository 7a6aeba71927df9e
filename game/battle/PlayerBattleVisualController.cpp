/*
 * Switches the hero's physics puppet on and off and changes its two weights as costume and fight
 * events arrive. During the run, short wobbles enable it for a moment, while a complete costume
 * holds it at full weight. Finish enables it for the fighter and starts listening for enemy hits.
 * isFull_ is what keeps a wobble's end from undoing the full pose, and the subscriptions are split
 * into three sets because they end at different times.
 */
#include "game/battle/PlayerBattleVisualController.hpp"

#include "engine/physics/puppet/physics_puppet.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/game_object.hpp"
#include "game/battle/BattleController.hpp"
#include "game/battle/PlayerBattleHealthController.hpp"
#include "game/core/GameC.hpp"
#include "game/run/PlayerData.hpp"
#include "game/ui/MenuUI.hpp"

namespace game {

void PlayerBattleVisualController::Start() {
    if (PlayerData* data = GetComponent<PlayerData>())
        run_.Add(data->OnGetPart, this, &PlayerBattleVisualController::GetPart)
            .Add(data->OnLosePart, this, &PlayerBattleVisualController::LosePart);
    GameC* game = GameC::Instance();
    if (game) level_.Add(game->OnFinish, this, &PlayerBattleVisualController::Finish);
    if (PlayerBattleHealthController* health = _playerBattleHealthController.Get())
        run_.Add(health->OnUpdateUI, this, &PlayerBattleVisualController::UpdateUI)
            .Add(health->OnDeath, this, &PlayerBattleVisualController::OnDeath);
    if (game) {
        level_.Add(game->OnLevelEnd, this, &PlayerBattleVisualController::OnLevelEnd);
        run_.Add(game->OnAllFilled, this, &PlayerBattleVisualController::AllFilled)
            .Add(game->OnAllDisfilled, this, &PlayerBattleVisualController::AllDisfilled);
    }
    if (engine::PhysicsPuppet* p = puppet.Get()) {
        // The puppet makes its bodies when it wakes, after the assembly.
        if (!PosToImpulsePunch) PosToImpulsePunch = p->body(engine::Muscle::Spine);
        // Both weights are saved before the mapping weight is set to zero; saved afterwards, a
        // wobble would restore 0 instead of the configured value.
        startPinWeight = p->pinWeight();
        startPinMappingWeight = p->mappingWeight();
        p->SetMappingWeight(0.0f);
    }
    DisableTrails();
}

void PlayerBattleVisualController::OnDestroy() {
    enemyHit_.Clear();
    level_.Clear();
    run_.Clear();
}

void PlayerBattleVisualController::GetPart() {
    // With a complete costume the puppet already holds its full pose, and a wobble would replace
    // the mapping weight.
    if (isFull_) return;
    Wobble();
}

// Raised before the slot pushes its limb back: a puppet out of the world (between wobbles)
// wobbles now, so the push moves a limb; one in the world (complete costume, a wobble running)
// already takes it.
void PlayerBattleVisualController::LosePart(BodyParts /*part*/) {
    // Without a puppet there is nothing to move, and an active one needs no new wobble.
    const engine::PhysicsPuppet* p = puppet.Get();
    if (!p || p->isActiveAndEnabled()) return;
    Wobble();
}

void PlayerBattleVisualController::Wobble() {
    if (engine::PhysicsPuppet* p = puppet.Get()) p->SetMappingWeight(startPinMappingWeight);
    // The old routine must stop first, or its end would switch the puppet off during the new
    // wobble. With pieces at 0 s and 0.2 s, the old one would end it at 0.3 s, while the new one
    // runs to 0.5 s.
    StopRoutine(wobble_);
    wobble_ = StartRoutine(OnGetPart());
}

engine::Routine PlayerBattleVisualController::OnGetPart() {
    if (engine::PhysicsPuppet* p = puppet.Get()) p->SetEnabled(true);
    co_await engine::WaitSeconds{kWobble};
    // The piece that completed the costume started this wobble: its end keeps the full pose.
    if (isFull_) co_return;
    // Fetched again, since the puppet can disappear during the wait.
    if (engine::PhysicsPuppet* p = puppet.Get()) {
        p->SetEnabled(false);
        p->SetMappingWeight(0.0f);
    }
}

void PlayerBattleVisualController::AllFilled() {
    // Set before anything else, so a wobble still waiting finds it and leaves the puppet on.
    isFull_ = true;
    EnableTrails();
    if (engine::PhysicsPuppet* p = puppet.Get()) {
        // The puppet makes its bodies when it wakes, after the assembly.
        if (!PosToImpulsePunch) PosToImpulsePunch = p->body(engine::Muscle::Spine);
        // Saves the weights in force now, before they are raised to 1, for AllDisfilled to put
        // back: a pin weight of 0.6 becomes 1 and later 0.6 again.
        startPinWeight = p->pinWeight();
        startPinMappingWeight = p->mappingWeight();
        p->SetPinWeight(1.0f);
        p->SetMappingWeight(1.0f);
    }
}

// Puts back only the weights. The puppet's enabled state is left alone, so it stays on until the
// end of a wobble turns it off.
void PlayerBattleVisualController::AllDisfilled() {
    isFull_ = false;
    DisableTrails();
    if (engine::PhysicsPuppet* p = puppet.Get()) {
        p->SetPinWeight(startPinWeight);
        p->SetMappingWeight(startPinMappingWeight);
    }
}

void PlayerBattleVisualController::EnableTrails() {
    SetTrails(true);
}

void PlayerBattleVisualController::DisableTrails() {
    SetTrails(false);
}

void PlayerBattleVisualController::SetTrails(bool active) {
    // Switches whole trail objects, skipping empty references.
    for (const auto& trail : trails)
        if (engine::GameObject* t = trail.Get()) t->SetActive(active);
}

void PlayerBattleVisualController::Finish() {
    // Heroes a gate left behind stand on the same end point: only the fighter's body wakes.
    if (BattleController* battle = BattleController::Instance())
        if (battle->CurrentPlayerData.Get() != GetComponent<PlayerData>()) return;
    // A wobble may have left the puppet disabled with zero mapping, so both the switch and the
    // weights are set here.
    if (engine::PhysicsPuppet* p = puppet.Get()) {
        p->SetEnabled(true);
        p->SetPinWeight(1.0f);
        p->SetMappingWeight(1.0f);
    }
    // Bound only after the fighter check, so heroes left behind do not recoil.
    if (GameC* game = GameC::Instance())
        enemyHit_.Add(game->OnEnemyPunch, this, &PlayerBattleVisualController::EnemyPunch);
}

void PlayerBattleVisualController::EnemyPunch() {
    GenerateImpulseOnPosToPunch();
}

void PlayerBattleVisualController::GenerateImpulseOnPosToPunch() {
    // The direction is a fixed -z, not turned with the hero. As an impulse it is divided by the
    // body's mass: a mass of 10 changes speed by 15.
    if (engine::Rigidbody* body = PosToImpulsePunch.Get())
        body->AddForce(engine::Vec3{0.0f, 0.0f, -1.0f} * kRecoil, engine::ForceMode::Impulse);
}

void PlayerBattleVisualController::OnDeath() {
    if (engine::PhysicsPuppet* p = puppet.Get()) {
        // Enabled before the state changes, in case the puppet is off when health runs out.
        p->SetEnabled(true);
        p->SetState(engine::PuppetState::Dead);
    }
}

void PlayerBattleVisualController::UpdateUI(int health, int maxHealth) {
    // The HUD is looked up at each update, so the hero holds no reference to it and a missing one
    // is skipped.
    if (MenuUI* hud = MenuUI::Instance()) hud->UpdayePLayerHealth(health, maxHealth);
}

// Ends the recoil and the finish handling. run_ stays bound because the health's last update
// arrives after LevelEnd(false) has returned, and the bar must still show 0.
void PlayerBattleVisualController::OnLevelEnd(bool /*playerWin*/) {
    level_.Clear();
    enemyHit_.Clear();
}

} // namespace game
