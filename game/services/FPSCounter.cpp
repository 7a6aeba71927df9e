/*
 * Runs an endless routine that counts frames until their summed durations reach a second, then
 * publishes the count and pauses.
 */
#include "game/services/FPSCounter.hpp"

#include "engine/time/time.hpp"
#include "engine/ui/text.hpp"

#include <string>

namespace game {

void FPSCounter::Start() {
    StartRoutine(Count());
}

engine::Routine FPSCounter::Count() {
    for (;;) {
        int frames = 0;
        double elapsed = 0.0;
        co_await engine::WaitNextFrame{};
        for (;;) {
            ++frames;
            elapsed += time().DeltaTime();
            // The last frame may overshoot: a single 1.2 s frame ends the sample with a count of
            // 1.
            if (elapsed >= 1.0) break;
            co_await engine::WaitNextFrame{};
        }
        FPS = static_cast<float>(frames);
        if (engine::ui::Text* text = counterText.Get()) text->SetText(std::to_string(frames));
        co_await engine::WaitSeconds{kPause};
    }
}

} // namespace game
