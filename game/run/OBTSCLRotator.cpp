/*
 * Runs one endless routine that turns the object a little each frame and reads currentRot anew
 * each time.
 */
#include "game/run/OBTSCLRotator.hpp"

#include "engine/scene/transform.hpp"
#include "engine/time/time.hpp"

namespace game {

void OBTSCLRotator::Start() {
    StartRoutine(Step());
}

engine::Routine OBTSCLRotator::Step() {
    for (;;) {
        // Scaling by the frame time keeps the rate independent of the frame rate: 90 degrees per
        // second at 0.02 s turns 1.8 degrees.
        transform().Rotate(currentRot * time().DeltaTime(), engine::Space::Self);
        co_await engine::WaitEndOfFrame{};
    }
}

} // namespace game
