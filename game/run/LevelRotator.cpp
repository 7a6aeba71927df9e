/*
 * Tweens the section to its yaw, then moves the next section out from under it.
 */
#include "game/run/LevelRotator.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/tween/tween.hpp"

namespace game {

void LevelRotator::Rotation() {
    engine::tween::Rotate(transform(), {0.0f, angle, 0.0f}, deltaTimeToRot,
                          engine::tween::RotateMode::Shortest, {.ease = Ease})
        .OnComplete([this] {
            // Only a direct child is let go, so a repeated turn leaves a section that has already
            // moved alone.
            if (engine::GameObject* next = NextRotator.Get())
                if (next->parent() == &gameObject())
                    next->SetParent(TrackRoot.Get(), /*worldPositionStays=*/true);
        });
}

} // namespace game
