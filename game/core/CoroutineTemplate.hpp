#pragma once
// Timed helpers run as stepped routines on an owner component: do something after the next
// frame or after a while, interpolate a value over time (with a delay, ping-pong, repeats and
// a curve), fade a graphic, repeat a step. Each returns its CoroutineItem, already started; the
// chained forms return a chain step that runs at once only when it heads its chain.
//
// Routines follow the owner's game time and end with the owner (destroyed or deactivated)
// without calling their end action; disabling the owner component does not stop them.

#include "engine/core/color.hpp"
#include "engine/core/math.hpp"
#include "engine/routines/routine.hpp"
#include "game/core/AnimationCurve.hpp"
#include "game/core/CoroutineChainItem.hpp"
#include "game/core/CoroutineItem.hpp"

#include <functional>
#include <memory>
#include <optional>

namespace engine {
class Time;
class GameObject;
namespace ui {
class Graphic;
}
} // namespace engine

namespace game {

class CoroutineTemplate {
  public:
    using Action = std::function<void()>;
    template <class T> using StepAction = std::function<void(T)>;
    using Chain = std::shared_ptr<CoroutineChainItem>;

    class Settings {
      public:
        Settings();
        // An absent curve is the linear one.
        Settings(bool invokeOnceBeforeDelay, float delay, bool pingPong, bool repeat,
                 float interval, std::optional<AnimationCurve> curve);

        bool invokeOnceBeforeDelay = false; // step once with progress 0 before the delay
        float delay = 0.0f;                 // seconds before the interpolation starts
        bool pingPong = false;              // run back to the start after reaching the end
        bool repeat = false;                // start over after each run
        float interval = 0.0f;              // seconds after each run
        AnimationCurve curve;               // time progress 0..1 -> interpolation progress
    };

    // Which components of a vector ScaleTo and MoveTo change.
    enum Axes : unsigned { X = 1, Y = 2, Z = 4, XY = X | Y, All = X | Y | Z };

    static AnimationCurve LinearCurve();
    static AnimationCurve EaseInOutCurve();

    // --- the forms the game uses
    // The action runs in the next frame, never in this one.
    static CoroutineItem DoAfterNextFrameCoroutine(engine::Component& owner, Action action);
    // The action runs once `time` seconds of game time have passed; at the earliest next frame.
    static CoroutineItem WaitAndDoCoroutine(engine::Component& owner, float time, Action action);
    // Plain progress 0..1 (shaped by the curve).
    static CoroutineItem LerpCoroutine(engine::Component& owner, float time, StepAction<float> step,
                                       Action end = {}, std::optional<Settings> settings = {});
    static CoroutineItem LerpCoroutine(engine::Component& owner, float time, float from, float to,
                                       StepAction<float> step, Action end = {},
                                       std::optional<Settings> settings = {});
    static CoroutineItem LerpCoroutine(engine::Component& owner, float time, engine::Color from,
                                       engine::Color to, StepAction<engine::Color> step,
                                       Action end = {}, std::optional<Settings> settings = {});
    static CoroutineItem LerpCoroutine(engine::Component& owner, float time, engine::Vec2 from,
                                       engine::Vec2 to, StepAction<engine::Vec2> step,
                                       Action end = {}, std::optional<Settings> settings = {});
    static CoroutineItem LerpCoroutine(engine::Component& owner, float time, engine::Vec3 from,
                                       engine::Vec3 to, StepAction<engine::Vec3> step,
                                       Action end = {}, std::optional<Settings> settings = {});
    static CoroutineItem LerpCoroutine(engine::Component& owner, float time, engine::Quat from,
                                       engine::Quat to, StepAction<engine::Quat> step,
                                       Action end = {}, std::optional<Settings> settings = {});
    // Fades the graphic's alpha to `alpha`, keeping its red, green and blue as they are now.
    static CoroutineItem ChangeAlpha(engine::Component& owner, float time,
                                     engine::ui::Graphic& graphic, float alpha, Action end = {},
                                     std::optional<Settings> settings = {});
    static CoroutineItem ChangeColor(engine::Component& owner, float time,
                                     engine::ui::Graphic& graphic, engine::Color color,
                                     Action end = {}, std::optional<Settings> settings = {});

    // --- chained forms: a step that heads its chain starts at once, the others when the step
    // before them ends.
    static Chain LerpCoroutine(engine::Component& owner, float time, StepAction<float> step,
                               Action end, std::optional<Settings> settings, bool chainHead);
    static Chain LerpCoroutine(engine::Component& owner, float time, float from, float to,
                               StepAction<float> step, Action end, std::optional<Settings> settings,
                               bool chainHead);
    static Chain LerpCoroutine(engine::Component& owner, float time, engine::Color from,
                               engine::Color to, StepAction<engine::Color> step, Action end,
                               std::optional<Settings> settings, bool chainHead);
    static Chain LerpCoroutine(engine::Component& owner, float time, engine::Vec2 from,
                               engine::Vec2 to, StepAction<engine::Vec2> step, Action end,
                               std::optional<Settings> settings, bool chainHead);
    static Chain LerpCoroutine(engine::Component& owner, float time, engine::Vec3 from,
                               engine::Vec3 to, StepAction<engine::Vec3> step, Action end,
                               std::optional<Settings> settings, bool chainHead);
    static Chain LerpCoroutine(engine::Component& owner, float time, engine::Quat from,
                               engine::Quat to, StepAction<engine::Quat> step, Action end,
                               std::optional<Settings> settings, bool chainHead);

    // --- repeats and transforms (the tutorial items)
    // The step at once with index 0, then every `period` seconds with the next index, for ever.
    static CoroutineItem RepeatCoroutine(engine::Component& owner, float period,
                                         StepAction<int> step);
    // `count` times: wait `delay`, then the step with the index from 0; then the end action.
    static CoroutineItem RepeatCoroutine(engine::Component& owner, int count, float delay,
                                         StepAction<int> step, Action end = {});
    // Local scale (or local position) from its value at the start to `target`, on the axes given.
    static CoroutineItem ScaleTo(engine::Component& owner, engine::GameObject& target,
                                 engine::Vec3 scale, float time, Axes axes = All, Action end = {},
                                 std::optional<Settings> settings = {});
    static CoroutineItem MoveTo(engine::Component& owner, engine::GameObject& target,
                                engine::Vec3 position, float time, Axes axes = All, Action end = {},
                                std::optional<Settings> settings = {});

    // --- the bare routines behind the forms above
    static engine::Routine DoAfterNextFrame(Action action);
    static engine::Routine WaitAndDo(float time, Action action);
    // The interpolation: calls `step` with the curve's progress, then `end`, as the settings say.
    // `finished` runs once the routine has run to its end (never when it repeats for ever).
    static engine::Routine BaseCor(const engine::Time& clock, float time, StepAction<float> step,
                                   Action end, Settings settings, Action finished = {});
    static engine::Routine Repeat(float period, StepAction<int> step);
    static engine::Routine Repeat(int count, float delay, StepAction<int> step, Action end);

  private:
    // Starts BaseCor on the owner.
    static CoroutineItem Base(engine::Component& owner, float time, StepAction<float> step,
                              Action end, std::optional<Settings> settings);
    static Chain BaseChain(engine::Component& owner, float time, StepAction<float> step, Action end,
                           std::optional<Settings> settings, bool chainHead);
};

} // namespace game
