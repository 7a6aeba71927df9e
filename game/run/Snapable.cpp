/*
 * Carries a piece from lying on the track to being worn or lost. Start sets its idle motions
 * going; OnSnap hands over to the MoveToPos routine, which ends in OnPartArrived, or in OnLose if
 * the anchor has gone. `state_` guards both entry points, so repeated calls do nothing. The
 * all-filled events change `speed`, which the flight reads as it goes, and OnChangeVisual swaps
 * the look shown without touching the state.
 */
#include "game/run/Snapable.hpp"

#include "engine/anim/particle_effect.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render_scene/mesh_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/time/time.hpp"
#include "engine/tween/tween.hpp"
#include "game/core/GameC.hpp"
#include "game/run/AllFilledSpeed.hpp"
#include "game/run/CharacterSwitcher.hpp"
#include "game/run/CollisionLayers.hpp"
#include "game/run/LyingMotion.hpp"
#include "game/run/PlayerPartVisualController.hpp"
#include "game/save/SLS.hpp"
#include "game/save/StoreSkinData.hpp"

#include <algorithm>

namespace game {

namespace {
constexpr float kBobShortest = 0.25f;
constexpr float kBobLongest = 0.5f;
constexpr float kArrivedWait = 0.15f;

void SetMaterials(const std::vector<engine::Ref<engine::GameObject>>& renderers,
                  const engine::render::Material& skin) {
    for (const auto& holder : renderers)
        if (const engine::GameObject* o = holder.Get())
            for (auto* renderer : o->GetComponents<engine::render::MeshRenderer>())
                renderer->SetMaterial(skin);
}

} // namespace

void Snapable::Start() {
    rotator = StartRoutine(LyingMotion::Spin(transform(), time(), kSpinSpeed));
    upper =
        LyingMotion::Bob(transform(), runtime().random(), kBobHeight, kBobShortest, kBobLongest);
    if (GameC* game = GameC::Instance())
        subscriptions_.Add(game->OnAllFilled, this, &Snapable::AllFilled)
            .Add(game->OnAllDisfilled, this, &Snapable::AllDisfilled);
}

// The events were given `this`, so the subscriptions must end before the piece does.
void Snapable::OnDestroy() {
    subscriptions_.Clear();
}

void Snapable::AllFilled() {
    AllFilledSpeed::Apply(speed, isMultiplayed, kFlightFactor);
}

void Snapable::AllDisfilled() {
    AllFilledSpeed::TakeBack(speed, isMultiplayed, kFlightFactor);
}

void Snapable::OnSnap(PlayerBodyData playerBodyData) {
    if (state_ != State::Lying) return;
    state_ = State::Flying;
    // Looks only at colliders on the piece itself and switches off the first, which is the volume
    // the assembler gave it.
    if (const auto colliders = gameObject().GetComponents<engine::Collider>(); !colliders.empty())
        colliders.front()->SetEnabled(false);
    StartRoutine(MoveToPos(std::move(playerBodyData)));
}

// Takes the slot by value because the routine runs on over many frames, after OnSnap and its
// argument are gone.
engine::Routine Snapable::MoveToPos(PlayerBodyData slot) {
    // Spin and bob move the same transform as the flight and would pull against it.
    rotator.Stop();
    upper.Kill();
    const GameC* game = GameC::Instance();
    // With no GameC the longer distance applies. A rate of exactly 35 counts as fast.
    const float snapDistance =
        game && game->StartFps >= kSlowFps ? kSnapDistance : kSlowSnapDistance;
    for (;;) {
        const engine::GameObject* anchor = slot.PosForBodyPart.Get();
        if (!anchor) {
            // The hero went while the piece flew to it.
            OnLose();
            co_return;
        }
        engine::Transform& t = transform();
        const engine::Transform& target = anchor->transform();
        if (glm::distance(t.position(), target.position()) > snapDistance) {
            // `speed` is read every frame, so a change of the costume acts at once.
            LyingMotion::StepTowards(t, target, speed * time().DeltaTime());
            co_await engine::WaitEndOfFrame{};
            continue;
        }
        OnPartArrived(slot);
        co_await engine::WaitSeconds{kArrivedWait};
        co_return;
    }
}

void Snapable::OnPartArrived(const PlayerBodyData& slot) {
    engine::GameObject* anchor = slot.PosForBodyPart.Get();
    if (!anchor) return;
    engine::Transform& t = transform();
    // The flight stops short of the anchor, so the piece takes its exact pose first; parenting
    // then keeps that world pose and leaves no offset.
    t.SetPosition(anchor->transform().position());
    t.SetRotation(anchor->transform().rotation());
    gameObject().SetParent(anchor, /*worldPositionStays=*/true);
    state_ = State::Attached;
    gameObject().SetActive(false);
    // Told last, so the controller receives a piece that is already attached and hidden.
    if (PlayerPartVisualController* controller = slot.PartVisualController.Get())
        controller->OnGetNewPart(*this);
}

bool Snapable::OnChangeVisual(CharacterType characterType) {
    if (engine::ParticleEffect* effect = VFXonChange.Get()) effect->Play();
    const auto& looks = SnapableData.SnapableParts;
    const auto look = std::find_if(looks.begin(), looks.end(), [&](const SnapablePartVisual& v) {
        return v.CharacterType == characterType;
    });
    const SkinMaterial* mats = nullptr;
    // No break: if two entries share a hero, the last one wins.
    if (const GameC* game = GameC::Instance())
        for (const SkinMaterial& m : game->Skins)
            if (m.CharacterType == characterType) mats = &m;
    // A piece that cannot take the hero's look keeps the one it has.
    if (look == looks.end() || !look->Part || !mats) {
        engine::log::Warning("{}: no look or skin for {}; the piece keeps its look", DebugName(),
                             CharacterName(characterType));
        return false;
    }
    // A missing save or skin does not stop the change; the look is then shown in the material it
    // has.
    if (!look->RendererToChangeSkin.empty() && SLS::Data())
        if (const engine::render::Material* skin = SkinUsedBy(
                *mats, CharacterSwitcher::GetDataByCharacter(characterType).SkinUsedByNow))
            SetMaterials(look->RendererToChangeSkin, *skin);
    // Hide first, then show: when the new look is the current one, the reverse order would leave
    // the piece invisible.
    if (engine::GameObject* current = CurrentPart.Get()) current->SetActive(false);
    look->Part->SetActive(true);
    CurrentPart = look->Part;
    return true;
}

void Snapable::OnLose() {
    if (state_ == State::Dropped) return;
    rotator.Stop();
    upper.Kill();
    state_ = State::Dropped;
    engine::GameObject& piece = gameObject();
    // An attached piece is inactive and a child of the anchor, so it must be woken and detached,
    // or it would stay hidden and move with the hero.
    piece.SetActive(true);
    piece.SetParent(nullptr, /*worldPositionStays=*/true);
    // A new collider, since the one used for the touch was switched off in OnSnap.
    piece.AddComponent<engine::BoxCollider>().SetLayer(CollisionLayers::kDebris);
    piece.AddComponent<engine::Rigidbody>().AddForce(engine::kUp * kDropImpulse,
                                                     engine::ForceMode::Impulse);
    engine::tween::Scale(transform(), 0.0f, kShrinkTime, {.ease = engine::tween::Ease::InCubic})
        .OnComplete([&piece] { piece.runtime().Destroy(piece); });
}

} // namespace game
