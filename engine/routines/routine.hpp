#pragma once
// Stepped routines: C++20 coroutines owned by a component and resumed by the frame loop.
//
//   engine::Routine Blink(Light& l) {
//       for (;;) { l.Toggle(); co_await engine::WaitSeconds{0.5f}; }
//   }
//   StartRoutine(Blink(light));
//
// A routine runs at once up to its first wait. It ends when it returns, when it is stopped
// through its handle or its owner's StopAllRoutines, or when its owner is destroyed or its
// owner's object deactivated; nothing after the wait it was parked on ever runs then.
//
// Lifetime: a routine's parameters are copied into its frame, but a lambda's captures live in
// the lambda object. Never start a routine from a temporary capturing lambda
// (`StartRoutine([&]() -> Routine {...}())`): pass what it needs as parameters, or make it a
// member function of the component.

#include <concepts>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <variant>

namespace engine {

class RoutineScheduler;
struct RoutineState;

// Resume in the next frame's routine step (never in the frame the wait began).
struct WaitNextFrame {};
// Resume once this many seconds of game time (following the time scale) have passed; at the
// earliest in the next frame, so a wait of 0 s is a one-frame wait.
struct WaitSeconds {
    float seconds = 0.0f;
};
// Resume after this frame has been rendered, before deferred destruction.
struct WaitEndOfFrame {};
// Resume in the first routine step, from the next frame on, in which the condition holds.
struct WaitUntil {
    std::function<bool()> condition;
};
// Resume once some other thing is done; any type with a `bool IsDone() const` qualifies via
// this wrapper (scene loads, other routines).
struct WaitDone {
    std::function<bool()> isDone;
};

namespace detail {
struct NextFrameWait {
    std::int64_t frame;
};
struct SecondsWait {
    std::int64_t frame;
    double resumeAt;
};
struct EndOfFrameWait {};
struct ConditionWait {
    std::int64_t frame;
    std::function<bool()> condition;
};
struct ChildWait {
    std::shared_ptr<RoutineState> child;
};
using Wait = std::variant<std::monostate, NextFrameWait, SecondsWait, EndOfFrameWait, ConditionWait,
                          ChildWait>;
} // namespace detail

class Routine {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    // Hands the coroutine over to whoever runs it.
    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a Routine starts it on the awaiting routine's owner and waits for its end.
    struct ChildAwaiter;
    ChildAwaiter operator co_await() &&;

  private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

struct RoutineState {
    Routine::Handle handle;
    RoutineScheduler* scheduler = nullptr;
    const void* owner = nullptr;
    detail::Wait wait;
    bool done = false;
    bool running = false;
    bool stopRequested = false;
    std::exception_ptr error;
};

struct Routine::promise_type {
    RoutineState* state = nullptr;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() {
        if (state) state->error = std::current_exception();
    }

    auto await_transform(WaitNextFrame);
    auto await_transform(WaitSeconds w);
    auto await_transform(WaitEndOfFrame);
    auto await_transform(WaitUntil w);
    auto await_transform(WaitDone w);
    // Anything with IsDone() (another routine's handle, a scene load) can be awaited.
    template <class T>
    requires requires(const std::remove_cvref_t<T>& t) {
        { t.IsDone() } -> std::convertible_to<bool>;
    }
    auto await_transform(T&& doneable);
    template <class T> T&& await_transform(T&& awaitable) { return std::forward<T>(awaitable); }
};

// A handle to a running routine. Empty when the routine could not be started.
class RoutineHandle {
  public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> s) : state_(std::move(s)) {}

    // True once the routine has ended for any reason (or never started).
    bool IsDone() const;
    bool IsRunning() const { return !IsDone(); }
    // Ends the routine; nothing after its current wait runs. Safe from inside the routine.
    void Stop();

  private:
    std::weak_ptr<RoutineState> state_;
};

// The scheduler's side that awaitables need; kept small so this header stays light.
class RoutineScheduler {
  public:
    virtual ~RoutineScheduler() = default;
    virtual std::int64_t CurrentFrame() const = 0;
    virtual double CurrentGameTime() const = 0;
    // Starts a child routine on the same owner; returns its state (done when it ended at once).
    virtual std::shared_ptr<RoutineState> StartChild(const void* owner, Routine routine) = 0;
};

namespace detail {
// Parks the routine on a wait: the scheduler reads state->wait after the resume returns.
struct Park {
    Wait wait;
    Routine::promise_type* promise = nullptr;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { h.promise().state->wait = std::move(wait); }
    void await_resume() const noexcept {}
};
} // namespace detail

inline auto Routine::promise_type::await_transform(WaitNextFrame) {
    return detail::Park{detail::NextFrameWait{state->scheduler->CurrentFrame()}};
}
inline auto Routine::promise_type::await_transform(WaitSeconds w) {
    return detail::Park{detail::SecondsWait{state->scheduler->CurrentFrame(),
                                            state->scheduler->CurrentGameTime() + w.seconds}};
}
inline auto Routine::promise_type::await_transform(WaitEndOfFrame) {
    return detail::Park{detail::EndOfFrameWait{}};
}
inline auto Routine::promise_type::await_transform(WaitUntil w) {
    return detail::Park{
        detail::ConditionWait{state->scheduler->CurrentFrame(), std::move(w.condition)}};
}
inline auto Routine::promise_type::await_transform(WaitDone w) {
    return detail::Park{
        detail::ConditionWait{state->scheduler->CurrentFrame(), std::move(w.isDone)}};
}

template <class T>
requires requires(const std::remove_cvref_t<T>& t) {
    { t.IsDone() } -> std::convertible_to<bool>;
}
auto Routine::promise_type::await_transform(T&& doneable) {
    return await_transform(
        WaitDone{[d = std::remove_cvref_t<T>(std::forward<T>(doneable))] { return d.IsDone(); }});
}

struct Routine::ChildAwaiter {
    Routine child;
    std::shared_ptr<RoutineState> started;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle h) {
        RoutineState* self = h.promise().state;
        started = self->scheduler->StartChild(self->owner, std::move(child));
        if (self->stopRequested) return true; // stopped by the child: never run past this wait
        if (!started || started->done) return false; // ended at once: carry on without a wait
        self->wait = detail::ChildWait{started};
        return true;
    }
    void await_resume() const noexcept {}
};

inline Routine::ChildAwaiter Routine::operator co_await() && {
    return ChildAwaiter{std::move(*this), nullptr};
}

} // namespace engine
