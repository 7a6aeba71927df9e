/*
 * Builds timed routines that feed values to a callback and runs them on an owner component. The
 * typed forms wrap their callback with Between, which turns it into a callback on progress, and
 * pass it to Base or BaseChain. Both end up in BaseCor, which counts frame time, shapes the
 * progress with the settings' curve and calls the step. Base starts the routine at once, while
 * BaseChain stores a recipe that is run when the step's turn comes. The colour, scale and position
 * helpers read their start value when called and look their target up again at each step.
 */
#include "game/core/CoroutineTemplate.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/graphic.hpp"

#include <glm/gtc/quaternion.hpp>

namespace game {

namespace {

using Action = CoroutineTemplate::Action;
template <class T> using StepAction = CoroutineTemplate::StepAction<T>;

// Turns a step on values from..to into a step on progress; progress is not clamped, so curves
// that overshoot carry the value past `to`.
template <class T, class Mix> StepAction<float> Between(T from, T to, StepAction<T> step, Mix mix) {
    // Everything is captured by value, because the step is called on later frames, after the
    // function that built it has returned. From 10 to 20, a progress of 1.1 gives 21.
    return [from, to, step = std::move(step), mix](float p) {
        if (step) step(mix(from, to, p));
    };
}

// Bit 0 of `axes` selects x, bit 1 y and bit 2 z; an axis whose bit is clear keeps its value from
// `current`. With axes 5, x and z are mixed and y passes through.
engine::Vec3 MixAxes(engine::Vec3 current, engine::Vec3 from, engine::Vec3 to, float p,
                     CoroutineTemplate::Axes axes) {
    for (int i = 0; i < 3; ++i)
        if (axes & (1u << i)) current[i] = from[i] + (to[i] - from[i]) * p;
    return current;
}

const auto kMixFloat = [](float a, float b, float p) { return a + (b - a) * p; };
// The unclamped form keeps overshoot, in line with the plain arithmetic of the float and vector
// mixes.
const auto kMixColor = [](engine::Color a, engine::Color b, float p) {
    return engine::LerpUnclamped(a, b, p);
};
const auto kMixVec2 = [](engine::Vec2 a, engine::Vec2 b, float p) { return a + (b - a) * p; };
const auto kMixVec3 = [](engine::Vec3 a, engine::Vec3 b, float p) { return a + (b - a) * p; };
// Slerp turns along the shorter arc and keeps the result a unit quaternion, which mixing the
// components one by one would not.
const auto kMixQuat = [](engine::Quat a, engine::Quat b, float p) { return glm::slerp(a, b, p); };

} // namespace

// The curve cannot be left empty: an empty curve evaluates to 0, which would hold every step at
// its start value.
CoroutineTemplate::Settings::Settings() : curve(LinearCurve()) {}

// An empty curve counts as no curve and is replaced by the linear one, for the same reason as in
// the default constructor.
CoroutineTemplate::Settings::Settings(bool invokeOnceBeforeDelay_, float delay_, bool pingPong_,
                                      bool repeat_, float interval_,
                                      std::optional<AnimationCurve> curve_)
    : invokeOnceBeforeDelay(invokeOnceBeforeDelay_), delay(delay_), pingPong(pingPong_),
      repeat(repeat_), interval(interval_),
      curve(curve_ && !curve_->empty() ? std::move(*curve_) : LinearCurve()) {}

// Returns progress unchanged, so values move at a constant rate.
AnimationCurve CoroutineTemplate::LinearCurve() {
    return AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
}
// Starts and stops gently: progress 0.25 becomes about 0.156, 0.5 stays 0.5 and 0.75 becomes about
// 0.844.
AnimationCurve CoroutineTemplate::EaseInOutCurve() {
    return AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
}

// --- bare routines

engine::Routine CoroutineTemplate::DoAfterNextFrame(Action action) {
    co_await engine::WaitNextFrame{};
    if (action) action();
}

engine::Routine CoroutineTemplate::WaitAndDo(float time, Action action) {
    co_await engine::WaitSeconds{time};
    if (action) action();
}

// Runs one or more cycles of `time` seconds, calling `step` with curved progress once a frame.
// Callbacks and settings are taken by value, so they live in the coroutine's frame across waits;
// `clock` is a reference and must outlive the routine. `end` is called after each cycle,
// `finished` once after the last.
engine::Routine CoroutineTemplate::BaseCor(const engine::Time& clock, float time,
                                           StepAction<float> step, Action end, Settings s,
                                           Action finished) {
    const auto at = [&](float progress) {
        if (step) step(s.curve.Evaluate(progress));
    };
    // The delay is spent once, ahead of the loop, and is not repeated between cycles. The early
    // call at progress 0 puts the start value in place during the wait; without a delay the loop
    // makes that call itself.
    if (s.delay > 0.0f) {
        if (s.invokeOnceBeforeDelay) at(0.0f);
        co_await engine::WaitSeconds{s.delay};
    }
    do {
        float t = 0.0f;
        // With a time of 1 and frames of 0.4, the steps get progress 0, 0.4 and 0.8; then t is 1.2
        // and the loop ends. A time of zero or less skips the loop, so the division never sees it.
        while (t < time) {
            at(t / time);
            co_await engine::WaitNextFrame{};
            t += clock.DeltaTime();
        }
        if (s.pingPong) {
            // Drops the overshoot of the way up, so the way back begins at exactly full progress.
            // In the example above it runs 1, 0.6, 0.2 and ends with the 0 below.
            t = time;
            while (t > 0.0f) {
                at(t / time);
                co_await engine::WaitNextFrame{};
                t -= clock.DeltaTime();
            }
            at(0.0f);
        } else {
            // Frames rarely land on the exact end, so the last value is set explicitly.
            at(1.0f);
        }
        if (end) end();
        // The interval is also waited out after the last cycle, so `finished`, and with it the
        // next step of a chain, comes that much later than `end`.
        co_await engine::WaitSeconds{s.interval};
    } while (s.repeat);
    // Never reached while `repeat` is set, so a repeating step does not let its chain move on.
    if (finished) finished();
}

engine::Routine CoroutineTemplate::Repeat(float period, StepAction<int> step) {
    // Has no end of its own: it runs until it is stopped or its owner ends it. The first step
    // comes before any wait, with index 0.
    for (int index = 0;; ++index) {
        if (step) step(index);
        co_await engine::WaitSeconds{period};
    }
}

engine::Routine CoroutineTemplate::Repeat(int count, float delay, StepAction<int> step,
                                          Action end) {
    // Waits before each step, unlike the endless form: count 3 and delay 0.5 call the step at
    // about 0.5, 1 and 1.5 seconds with 0, 1 and 2. `end` follows the last step without another
    // wait, and a count of zero or less goes straight to it.
    for (int index = 0; index < count; ++index) {
        co_await engine::WaitSeconds{delay};
        if (step) step(index);
    }
    if (end) end();
}

// --- started forms

CoroutineItem CoroutineTemplate::DoAfterNextFrameCoroutine(engine::Component& owner,
                                                           Action action) {
    // The final `true` in this and the other unchained forms starts the routine before the item is
    // returned.
    return CoroutineItem(owner, DoAfterNextFrame(std::move(action)), true);
}

CoroutineItem CoroutineTemplate::WaitAndDoCoroutine(engine::Component& owner, float time,
                                                    Action action) {
    return CoroutineItem(owner, WaitAndDo(time, std::move(action)), true);
}

CoroutineItem CoroutineTemplate::Base(engine::Component& owner, float time, StepAction<float> step,
                                      Action end, std::optional<Settings> settings) {
    return CoroutineItem(owner,
                         BaseCor(owner.time(), time, std::move(step), std::move(end),
                                 settings ? std::move(*settings) : Settings{}),
                         true);
}

CoroutineTemplate::Chain CoroutineTemplate::BaseChain(engine::Component& owner, float time,
                                                      StepAction<float> step, Action end,
                                                      std::optional<Settings> settings,
                                                      bool chainHead) {
    // The reference is kept in the step's recipe and used when the step starts, so this clock must
    // still exist then.
    const engine::Time& clock = owner.time();
    auto item = std::make_shared<CoroutineChainItem>(
        owner, [&clock, time, step = std::move(step), end = std::move(end),
                settings = settings ? std::move(*settings) : Settings{}](Action finished) {
            // Builds the routine only when the step starts, so its delay and time count from that
            // moment. The callbacks and settings are copied in, leaving the recipe intact.
            return BaseCor(clock, time, step, end, settings, std::move(finished));
        });
    // Only the first step should be started here; the others are started by the step before them.
    // Links may still be added afterwards, since a step looks for its successor when it ends.
    if (chainHead) item->Start();
    return item;
}

CoroutineItem CoroutineTemplate::LerpCoroutine(engine::Component& owner, float time,
                                               StepAction<float> step, Action end,
                                               std::optional<Settings> settings) {
    // The callback takes raw progress after the curve, so no Between is needed.
    return Base(owner, time, std::move(step), std::move(end), std::move(settings));
}

CoroutineItem CoroutineTemplate::LerpCoroutine(engine::Component& owner, float time, float from,
                                               float to, StepAction<float> step, Action end,
                                               std::optional<Settings> settings) {
    // From 10 to 20, a curved progress of 0.25 hands the callback 12.5.
    return Base(owner, time, Between(from, to, std::move(step), kMixFloat), std::move(end),
                std::move(settings));
}

CoroutineItem CoroutineTemplate::LerpCoroutine(engine::Component& owner, float time,
                                               engine::Color from, engine::Color to,
                                               StepAction<engine::Color> step, Action end,
                                               std::optional<Settings> settings) {
    return Base(owner, time, Between(from, to, std::move(step), kMixColor), std::move(end),
                std::move(settings));
}

CoroutineItem CoroutineTemplate::LerpCoroutine(engine::Component& owner, float time,
                                               engine::Vec2 from, engine::Vec2 to,
                                               StepAction<engine::Vec2> step, Action end,
                                               std::optional<Settings> settings) {
    return Base(owner, time, Between(from, to, std::move(step), kMixVec2), std::move(end),
                std::move(settings));
}

CoroutineItem CoroutineTemplate::LerpCoroutine(engine::Component& owner, float time,
                                               engine::Vec3 from, engine::Vec3 to,
                                               StepAction<engine::Vec3> step, Action end,
                                               std::optional<Settings> settings) {
    return Base(owner, time, Between(from, to, std::move(step), kMixVec3), std::move(end),
                std::move(settings));
}

CoroutineItem CoroutineTemplate::LerpCoroutine(engine::Component& owner, float time,
                                               engine::Quat from, engine::Quat to,
                                               StepAction<engine::Quat> step, Action end,
                                               std::optional<Settings> settings) {
    return Base(owner, time, Between(from, to, std::move(step), kMixQuat), std::move(end),
                std::move(settings));
}

CoroutineItem CoroutineTemplate::ChangeAlpha(engine::Component& owner, float time,
                                             engine::ui::Graphic& graphic, float alpha, Action end,
                                             std::optional<Settings> settings) {
    // The target is the present colour with another alpha, so only alpha moves. Each step still
    // writes the whole colour, so red, green or blue set by other code meanwhile is overwritten.
    return ChangeColor(owner, time, graphic, graphic.color().WithAlpha(alpha), std::move(end),
                       std::move(settings));
}

CoroutineItem CoroutineTemplate::ChangeColor(engine::Component& owner, float time,
                                             engine::ui::Graphic& graphic, engine::Color color,
                                             Action end, std::optional<Settings> settings) {
    // Read at the call and not after the delay, so a colour change during the delay is undone by
    // the first step that follows.
    const engine::Color start = graphic.color();
    engine::Ref<engine::ui::Graphic> target(&graphic);
    auto step = [target, start, color](float p) {
        // If the graphic is gone the step does nothing, but the routine keeps counting and still
        // calls `end`.
        if (auto* g = target.Get()) g->SetColor(engine::LerpUnclamped(start, color, p));
    };
    return Base(owner, time, std::move(step), std::move(end), std::move(settings));
}

// --- chained forms

CoroutineTemplate::Chain CoroutineTemplate::LerpCoroutine(engine::Component& owner, float time,
                                                          StepAction<float> step, Action end,
                                                          std::optional<Settings> settings,
                                                          bool chainHead) {
    // The trailing `chainHead` argument is what selects the chained overloads over the ones that
    // return a CoroutineItem.
    return BaseChain(owner, time, std::move(step), std::move(end), std::move(settings), chainHead);
}

CoroutineTemplate::Chain CoroutineTemplate::LerpCoroutine(engine::Component& owner, float time,
                                                          float from, float to,
                                                          StepAction<float> step, Action end,
                                                          std::optional<Settings> settings,
                                                          bool chainHead) {
    // Both ends are fixed when the chain is built, not when this step's turn comes.
    return BaseChain(owner, time, Between(from, to, std::move(step), kMixFloat), std::move(end),
                     std::move(settings), chainHead);
}

CoroutineTemplate::Chain
CoroutineTemplate::LerpCoroutine(engine::Component& owner, float time, engine::Color from,
                                 engine::Color to, StepAction<engine::Color> step, Action end,
                                 std::optional<Settings> settings, bool chainHead) {
    return BaseChain(owner, time, Between(from, to, std::move(step), kMixColor), std::move(end),
                     std::move(settings), chainHead);
}

CoroutineTemplate::Chain CoroutineTemplate::LerpCoroutine(engine::Component& owner, float time,
                                                          engine::Vec2 from, engine::Vec2 to,
                                                          StepAction<engine::Vec2> step, Action end,
                                                          std::optional<Settings> settings,
                                                          bool chainHead) {
    return BaseChain(owner, time, Between(from, to, std::move(step), kMixVec2), std::move(end),
                     std::move(settings), chainHead);
}

CoroutineTemplate::Chain CoroutineTemplate::LerpCoroutine(engine::Component& owner, float time,
                                                          engine::Vec3 from, engine::Vec3 to,
                                                          StepAction<engine::Vec3> step, Action end,
                                                          std::optional<Settings> settings,
                                                          bool chainHead) {
    return BaseChain(owner, time, Between(from, to, std::move(step), kMixVec3), std::move(end),
                     std::move(settings), chainHead);
}

CoroutineTemplate::Chain CoroutineTemplate::LerpCoroutine(engine::Component& owner, float time,
                                                          engine::Quat from, engine::Quat to,
                                                          StepAction<engine::Quat> step, Action end,
                                                          std::optional<Settings> settings,
                                                          bool chainHead) {
    // As in the unchained form, the turn takes the shorter arc; a rotation beyond 180 degrees has
    // to be split into several steps.
    return BaseChain(owner, time, Between(from, to, std::move(step), kMixQuat), std::move(end),
                     std::move(settings), chainHead);
}

// --- repeats and transforms

CoroutineItem CoroutineTemplate::RepeatCoroutine(engine::Component& owner, float period,
                                                 StepAction<int> step) {
    // `step` is first called without waiting for a period; the counted form below waits first.
    return CoroutineItem(owner, Repeat(period, std::move(step)), true);
}

CoroutineItem CoroutineTemplate::RepeatCoroutine(engine::Component& owner, int count, float delay,
                                                 StepAction<int> step, Action end) {
    return CoroutineItem(owner, Repeat(count, delay, std::move(step), std::move(end)), true);
}

CoroutineItem CoroutineTemplate::ScaleTo(engine::Component& owner, engine::GameObject& target,
                                         engine::Vec3 scale, float time, Axes axes, Action end,
                                         std::optional<Settings> settings) {
    // The start is fixed here, so each step is computed from it and rounding errors do not add up
    // over the frames.
    const engine::Vec3 start = target.transform().localScale();
    engine::Ref<engine::GameObject> object(&target);
    auto step = [object, start, scale, axes](float p) {
        // The present scale is read again at each step, so axes left out of `axes` keep whatever
        // other code gives them.
        if (auto* o = object.Get())
            o->transform().SetLocalScale(
                MixAxes(o->transform().localScale(), start, scale, p, axes));
    };
    return Base(owner, time, std::move(step), std::move(end), std::move(settings));
}

CoroutineItem CoroutineTemplate::MoveTo(engine::Component& owner, engine::GameObject& target,
                                        engine::Vec3 position, float time, Axes axes, Action end,
                                        std::optional<Settings> settings) {
    // Start and `position` are both local, so the object keeps following a moving parent while it
    // travels.
    const engine::Vec3 start = target.transform().localPosition();
    engine::Ref<engine::GameObject> object(&target);
    auto step = [object, start, position, axes](float p) {
        // Only the selected axes are driven, so two moves on different axes can run on one object
        // at the same time.
        if (auto* o = object.Get())
            o->transform().SetLocalPosition(
                MixAxes(o->transform().localPosition(), start, position, p, axes));
    };
    return Base(owner, time, std::move(step), std::move(end), std::move(settings));
}

} // namespace game
