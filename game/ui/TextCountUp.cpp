/*
 * Counts a label up as a coroutine, one step a frame, looking the label up anew at each write so
 * that the count goes on to `done` even if the label disappears. The clock is held by reference
 * and must outlive the routine.
 */
#include "game/ui/TextCountUp.hpp"

#include "engine/time/time.hpp"
#include "engine/ui/text.hpp"

#include <algorithm>
#include <cmath>

namespace game {

engine::Routine TextCountUp(const engine::Time& clock, engine::Ref<engine::ui::Text> text,
                            int initValue, int maxValue, float duration, std::string suffix,
                            std::function<void()> done) {
    if (engine::ui::Text* t = text.Get()) t->SetText(std::to_string(initValue) + suffix);
    double percent = 0.0;
    do {
        // No duration shows the end value at once.
        percent =
            duration > 0.0f ? percent + clock.DeltaTime() / static_cast<double>(duration) : 1.0;
        // Rounds up: a maxValue of 50 at 0.33 is 16.5 and shows 17. The clamp keeps a long last
        // frame, say 1.2, from passing maxValue.
        const double shown =
            std::ceil(static_cast<double>(maxValue) * std::clamp(percent, 0.0, 1.0));
        if (engine::ui::Text* t = text.Get())
            t->SetText(std::to_string(static_cast<long long>(shown)) + suffix);
        co_await engine::WaitNextFrame{};
    } while (percent < 1.0);
    // Calling an empty std::function would throw, so `done` may be left empty.
    if (done) done();
}

} // namespace game
