#include "game/run/LyingMotion.hpp"

#include "engine/core/random.hpp"
#include "engine/scene/transform.hpp"
#include "engine/time/time.hpp"
#include "engine/tween/tween.hpp"

#include <algorithm>

namespace game::LyingMotion {

namespace {
// The rotation interpolated linearly (and normalised), the shorter way round.
engine::Quat LerpRotation(const engine::Quat& from, engine::Quat to, float t) {
    if (glm::dot(from, to) < 0.0f) to = -to;
    return glm::normalize(from * (1.0f - t) + to * t);
}
} // namespace

engine::Routine Spin(engine::Transform& target, const engine::Time& time, float degreesPerSecond) {
    for (;;) {
        // Turning about the world's vertical is adding to the yaw of its Euler angles (yaw is
        // applied last), without taking the angles apart and putting them together each frame.
        const float step = degreesPerSecond * time.DeltaTime();
        if (step != 0.0f)
            target.SetRotation(engine::AngleAxisDegrees(step, engine::kUp) * target.rotation());
        co_await engine::WaitEndOfFrame{};
    }
}

engine::tween::Tween Bob(engine::Transform& target, engine::Random& random, float height,
                         float shortest, float longest) {
    const float y = target.position().y;
    return engine::tween::MoveY(target, y + height, random.Range(shortest, longest),
                                {.ease = engine::tween::Ease::Linear,
                                 .loops = engine::tween::kEndless,
                                 .loopType = engine::tween::LoopType::Yoyo});
}

void StepTowards(engine::Transform& target, const engine::Transform& anchor, float share) {
    share = std::clamp(share, 0.0f, 1.0f);
    target.SetPosition(glm::mix(target.position(), anchor.position(), share));
    target.SetRotation(LerpRotation(target.rotation(), anchor.rotation(), share));
}

} // namespace game::LyingMotion
