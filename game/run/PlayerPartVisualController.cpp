/*
 * Keeps one slot's count and IsFilled and redraws the slot from them: each change hides both look
 * lists, then shows the look for the current stage. Arrival, loss and takeover share this path,
 * and the first two add effects, a sound and a push. An arrival caps count at the last index, a
 * loss stops it at 0. IsFilled has to be settled before CheckIsFilled runs, because the owner
 * asked there reads it back from its controllers.
 */
#include "game/run/PlayerPartVisualController.hpp"

#include "engine/anim/particle_effect.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/game_object.hpp"
#include "game/audio/GameSounds.hpp"
#include "game/camera/CameraController.hpp"
#include "game/core/GameC.hpp"
#include "game/run/PlayerData.hpp"
#include "game/run/Snapable.hpp"
#include "game/ui/HitFlash.hpp"

#include <algorithm>

namespace game {

namespace {

// World back: pieces come from ahead, so the body is pushed towards the hero's back.
constexpr engine::Vec3 kBack{0.0f, 0.0f, -1.0f};

void Show(const engine::Ref<engine::GameObject>& look, bool shown) {
    if (engine::GameObject* o = look.Get()) o->SetActive(shown);
}

void ShowAll(const std::vector<engine::Ref<engine::GameObject>>& looks, bool shown) {
    for (const auto& look : looks)
        Show(look, shown);
}

} // namespace

void PlayerPartVisualController::Start() {
    DisableRender();
    if (!isSolo) EnablePartByCount();
}

void PlayerPartVisualController::EnablePartByCount() {
    if (RendersByFill.empty()) return;
    // A negative count becomes 0 before the cast, which would otherwise turn it into a huge index.
    const auto stage = static_cast<std::size_t>(std::max(count, 0));
    if (stage < RendersByFill.size()) {
        Show(RendersByFill[stage], true);
        // The second list may be shorter; a stage it does not reach shows the main look alone.
        if (stage < RendersByFill1.size()) Show(RendersByFill1[stage], true);
    } else {
        // A count past the end shows the last look, so count 5 with three looks shows index 2. A
        // takeover from a slot with more stages can lead here.
        Show(RendersByFill.back(), true);
        if (!RendersByFill1.empty()) Show(RendersByFill1.back(), true);
    }
}

void PlayerPartVisualController::DisableRender() {
    ShowAll(RendersByFill, false);
    ShowAll(RendersByFill1, false);
}

void PlayerPartVisualController::EnableAllHumanParts() {
    ShowAll(RendersByFill, true);
}

void PlayerPartVisualController::OnGetNewPart(Snapable& Part) {
    if (game::PlayerData* owner = PlayerData.Get()) owner->OnGetPart.Raise();
    CurrentPartOBj = &Part;
    Show(CAP, true);
    if (engine::ParticleEffect* effect = VfxOnGet.Get()) effect->Play();
    PlaySound(GameSound::Piece);
    ++count;
    // With four looks the last index is 3: the first two pieces give count 1 and 2, the third
    // gives 3 and fills the slot. With one look the first piece fills it and count returns to 0.
    // An empty list has last index -1, which max turns into 0.
    if (count >= LastIndex()) {
        IsFilled = true;
        count = std::max(LastIndex(), 0);
        CheckIsFilled();
    }
    // Hiding comes first: EnablePartByCount only switches looks on and would leave the previous
    // stage visible beside the new one.
    DisableRender();
    EnablePartByCount();
    Push(impulceForce);
}

void PlayerPartVisualController::TakeOver(PlayerPartVisualController& from,
                                          engine::GameObject* anchor) {
    count = from.count;
    IsFilled = from.IsFilled;
    CurrentPartOBj = from.CurrentPartOBj;
    if (Snapable* held = CurrentPartOBj.Get(); held && anchor) {
        engine::GameObject& piece = held->gameObject();
        piece.SetParent(anchor, /*worldPositionStays=*/false);
        // The move keeps the piece's local values, so position and rotation are reset to put it
        // exactly on the new anchor.
        piece.transform().SetLocalPosition(engine::Vec3{0.0f});
        piece.transform().SetLocalRotation(engine::Quat{1.0f, 0.0f, 0.0f, 0.0f});
    }
    Show(CAP, CurrentPartOBj.Get() != nullptr);
    // Cleared only after the copies above, so that one piece is not held by two slots. A takeover
    // raises no event and plays no sound.
    from.count = 0;
    from.IsFilled = false;
    from.CurrentPartOBj = nullptr;
    DisableRender();
    EnablePartByCount();
}

void PlayerPartVisualController::OnLosePart() {
    if (engine::ParticleEffect* effect = VfxOnLose.Get()) effect->Play();
    PlaySound(GameSound::PieceLost);
    // The knock is felt as well as seen: the screen flashes red and the view shakes.
    if (HitFlash* flash = HitFlash::Instance()) flash->Flash();
    if (CameraController* director = CameraController::Instance()) director->ShakeView();
    Show(CAP, false);
    if (Snapable* held = CurrentPartOBj.Get()) {
        held->OnLose();
        // Later losses without a new arrival still lower the stage but have no piece to drop.
        CurrentPartOBj = nullptr;
    }
    // From count 3 a loss gives 2 and a filled slot stays filled; two more losses bring it to 0
    // and clear IsFilled. A slot filled at count 0 goes to -1, is emptied and set back to 0.
    --count;
    if (count <= 0) {
        IsFilled = false;
        count = 0;
    }
    CheckIsFilled();
    DisableRender();
    EnablePartByCount();
    Push(impulceForce * 2.0f);
}

void PlayerPartVisualController::CheckIsFilled() {
    GameC* game = GameC::Instance();
    const game::PlayerData* owner = PlayerData.Get();
    if (!game || !owner) return;
    // Raised at each check and not just on a change: two losses in a row from an incomplete
    // costume raise OnAllDisfilled twice, so listeners have to bear repeats.
    if (owner->IsAllFilled()) {
        if (!game->OnAllFilled.Empty()) game->OnAllFilled.Raise();
    } else if (!game->OnAllDisfilled.Empty()) {
        game->OnAllDisfilled.Raise();
    }
}

void PlayerPartVisualController::Push(float force) {
    engine::GameObject* piece = PostoImpulse.Get();
    if (!piece) return;
    if (auto* body = piece->GetComponent<engine::Rigidbody>())
        body->AddForce(kBack * force, engine::ForceMode::Impulse);
}

} // namespace game
