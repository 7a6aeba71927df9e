#include "game/run/Snapable.hpp"

#include "engine/physics/box_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/time/time.hpp"
#include "engine/tween/tween.hpp"
#include "game/core/GameC.hpp"
#include "game/run/AllFilledSpeed.hpp"
#include "game/run/CollisionLayers.hpp"
#include "game/run/PlayerPartVisualController.hpp"

#include <algorithm>

namespace game {

namespace {
constexpr float kBobShortest = 0.25f;
constexpr float kBobLongest = 0.5f;
constexpr float kArrivedWait = 0.15f;

// The rotation interpolated linearly (and normalised), the shorter way round.
engine::Quat LerpRotation(const engine::Quat& from, engine::Quat to, float t) {
    if (glm::dot(from, to) < 0.0f) to = -to;
    return glm::normalize(from * (1.0f - t) + to * t);
}
} // namespace

void Snapable::Start() {
    rotator = StartRoutine(Rotator());
    const float y = transform().position().y;
    const float time = runtime().random().Range(kBobShortest, kBobLongest);
    upper = engine::tween::MoveY(transform(), y + kBobHeight, time,
                                 {.ease = engine::tween::Ease::Linear,
                                  .loops = engine::tween::kEndless,
                                  .loopType = engine::tween::LoopType::Yoyo});
    if (GameC* game = GameC::Instance())
        subscriptions_.Add(game->OnAllFilled, this, &Snapable::AllFilled)
            .Add(game->OnAllDisfilled, this, &Snapable::AllDisfilled);
}

void Snapable::OnDestroy() {
    subscriptions_.Clear();
}

void Snapable::AllFilled() {
    AllFilledSpeed::Apply(speed, isMultiplayed, kFlightFactor);
}

void Snapable::AllDisfilled() {
    AllFilledSpeed::TakeBack(speed, isMultiplayed, kFlightFactor);
}

engine::Routine Snapable::Rotator() {
    for (;;) {
        engine::Vec3 euler = transform().eulerAngles();
        euler.y += kSpinSpeed * time().DeltaTime();
        transform().SetEulerAngles(euler);
        co_await engine::WaitEndOfFrame{};
    }
}

void Snapable::OnSnap(PlayerBodyData playerBodyData) {
    if (state_ != State::Lying) return;
    state_ = State::Flying;
    if (const auto colliders = gameObject().GetComponents<engine::Collider>(); !colliders.empty())
        colliders.front()->SetEnabled(false);
    StartRoutine(MoveToPos(std::move(playerBodyData)));
}

engine::Routine Snapable::MoveToPos(PlayerBodyData slot) {
    rotator.Stop();
    upper.Kill();
    const GameC* game = GameC::Instance();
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
            const float share = std::clamp(speed * time().DeltaTime(), 0.0f, 1.0f);
            t.SetPosition(glm::mix(t.position(), target.position(), share));
            t.SetRotation(LerpRotation(t.rotation(), target.rotation(), share));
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
    t.SetPosition(anchor->transform().position());
    t.SetRotation(anchor->transform().rotation());
    gameObject().SetParent(anchor, /*worldPositionStays=*/true);
    state_ = State::Attached;
    gameObject().SetActive(false);
    if (PlayerPartVisualController* controller = slot.PartVisualController.Get())
        controller->OnGetNewPart(*this);
}

void Snapable::OnLose() {
    if (state_ == State::Dropped) return;
    rotator.Stop();
    upper.Kill();
    state_ = State::Dropped;
    engine::GameObject& piece = gameObject();
    piece.SetActive(true);
    piece.SetParent(nullptr, /*worldPositionStays=*/true);
    piece.AddComponent<engine::BoxCollider>().SetLayer(CollisionLayers::kDebris);
    piece.AddComponent<engine::Rigidbody>().AddForce(engine::kUp * kDropImpulse,
                                                     engine::ForceMode::Impulse);
    engine::tween::Scale(transform(), 0.0f, kShrinkTime, {.ease = engine::tween::Ease::InCubic})
        .OnComplete([&piece] { piece.runtime().Destroy(piece); });
}

} // namespace game
