#pragma once
// A label counting a number up: the HUD's earnings on a win and the unlock bar's percentage.

#include "engine/core/ref.hpp"
#include "engine/routines/routine.hpp"

#include <functional>
#include <string>

namespace engine {
class Time;
namespace ui {
class Text;
}
} // namespace engine

namespace game {

// Shows initValue, then in the same frame and once a frame ceil(lerp(0, maxValue, p)) with the
// progress p growing by the frame time / duration (clamped to 0..1, always from 0), each value
// followed by `suffix`; the last value shown is maxValue, and `done` runs one frame after it.
engine::Routine TextCountUp(const engine::Time& clock, engine::Ref<engine::ui::Text> text,
                            int initValue, int maxValue, float duration, std::string suffix,
                            std::function<void()> done);

} // namespace game
