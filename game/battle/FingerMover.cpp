/*
 * Swings the reward arrow and pays out the level's diamonds once a video has been watched. Every
 * level end restarts the swing; StopArrow freezes it and asks for the video, and the callback
 * reaches GetReward, which reads the multiplier from the frozen angle. A request number shared by
 * these steps decides whether a late callback still counts.
 */
#include "game/battle/FingerMover.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/transform.hpp"
#include "engine/tween/tween.hpp"
#include "game/core/GameC.hpp"
#include "game/core/MathTools.hpp"
#include "game/save/SLS.hpp"
#include "game/save/SaveLoadData.hpp"
#include "game/services/AdController.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

namespace game {

void FingerMover::Start() {
    if (GameC* game = GameC::Instance())
        subscriptions_.Add(game->OnLevelEnd, this, &FingerMover::OnLevelEnd);
    // Used here only to start the first swing; its argument is ignored.
    OnLevelEnd(false);
    SetAngle(kMinAngle);
}

void FingerMover::SetAngle(float degrees) {
    transform().SetRotation(engine::EulerDegrees({0.0f, 0.0f, degrees}));
    // Set last, so the local angle is the one that stands, and it is the one Angle() reads.
    transform().SetLocalEulerAngles({0.0f, 0.0f, degrees});
}

float FingerMover::Angle() const {
    // From where the local x axis points, so any way the turn is stored reads the same.
    const engine::Vec3 x = transform().localRotation() * engine::Vec3{1.0f, 0.0f, 0.0f};
    const float degrees = std::atan2(x.y, x.x) * 180.0f / std::numbers::pi_v<float>;
    // atan2 answers in -180..180, so an arrow at 260 reads as -100 and is brought back to 260.
    return degrees < 0.0f ? degrees + 360.0f : degrees;
}

void FingerMover::OnLevelEnd(bool /*playerWin*/) {
    move.Kill();
    CancelReward();
    SetAngle(kMinAngle);
    // Starts from the 100 set just above. The 160 degrees to the far end are under half a turn, so
    // the shortest way passes through 180.
    move = engine::tween::LocalRotate(transform(), {0.0f, 0.0f, kMaxAngle}, kSwingTime,
                                      engine::tween::RotateMode::Shortest,
                                      {.ease = engine::tween::Ease::Linear,
                                       .loops = engine::tween::kEndless,
                                       .loopType = engine::tween::LoopType::Yoyo});
}

void FingerMover::StopArrow(std::function<void()> credited) {
    move.Kill();
    // The callback keeps this number; any later stop, cancel or credit changes request_, and the
    // callback then does nothing.
    const int request = ++request_;
    AdController* ads = AdController::Instance();
    if (!ads) return;
    // The video may outlast this component, so the callback holds a Ref and checks it instead of
    // using this.
    engine::Ref<FingerMover> self(this);
    ads->ShowRewardedVideo(
        [self, request, credited = std::move(credited)] {
            FingerMover* mover = self.Get();
            if (!mover || mover->request_ != request) return;
            mover->GetReward();
            if (credited) credited();
        },
        "FingerMover");
}

void FingerMover::CancelReward() {
    ++request_;
}

int FingerMover::CurrentMultiplier() const {
    // At 180 degrees t is 80 / 160 = 0.5, which pays 5 times; at 120 it is 0.125, which pays 2
    // times.
    return GetMultiplayer(std::clamp((Angle() - kMinAngle) / (kMaxAngle - kMinAngle), 0.0f, 1.0f));
}

int FingerMover::GetMultiplayer(float t) {
    if (t >= 0.0f && t <= 0.2f) return 2;
    if (t > 0.2f && t <= 0.4f) return 3;
    if (t > 0.4f && t <= 0.6f) return 5;
    if (t > 0.6f && t <= 0.8f) return 3;
    if (t > 0.8f && t <= 1.0f) return 2;
    engine::log::Error("Unset Angle");
    return 1;
}

void FingerMover::GetReward() {
    ++request_; // spent
    GameC* game = GameC::Instance();
    SaveLoadData* data = SLS::Data();
    if (!game || !data) return;
    // Held in 64 bits so the product cannot overflow: 1,000,000,000 times 5 is then clamped to the
    // largest int.
    std::int64_t value = game->EndValueDiamandsPerLevel;
    if (game->CanGetMoreMoney) value *= CurrentMultiplier();
    value = std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                     std::numeric_limits<int>::max());
    data->Game.Coins.Value(MathTools::AddCredit(data->Game.Coins.Value(), static_cast<int>(value)));
    SLS::Save();
    // Only after the multiplier has been read, since this moves the arrow back to the start.
    SetAngle(kMinAngle);
}

} // namespace game
