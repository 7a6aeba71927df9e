#pragma once
// The one event type of the game's components: a multicast event whose every raise is also
// written to the run's trace as {"type":"event","name":...,"args":[...]}, before the handlers
// run, so a trace reads in the order things happened and a script can wait on it (`until`).
// The event knows its owner component from its declaration and finds the owner's trace itself:
//
//   OwnedEvent<GameC, int> OnLevelStart{this, "OnLevelStart"};     // raised by GameC only
//   TracedEvent<> OnFinish{this, "OnFinish"};                      // raised by anyone
//   OwnedEvent<InputSystem, engine::Vec2> OnDragAction{this, "OnDragAction", EventTrace::PerFrame};
//
// Per-frame events (drags, updates) are not written: they would bury everything else. Every
// written event's name is listed by TracedEventNames(), which is how docs/command-line.md's list
// of event names is kept true.

#include "engine/core/math.hpp"
#include "engine/events/event.hpp"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace engine {
class Component;
class Trace;
} // namespace engine

namespace game {

enum class EventTrace { Written, PerFrame };

// One argument as the trace writes it: numbers, flags and enums as themselves, vectors as
// arrays of their components.
using TraceValue = std::variant<bool, std::int64_t, double, std::string, std::array<float, 2>,
                                std::array<float, 3>>;

template <class T> TraceValue TraceArg(const T& value) {
    if constexpr (std::is_same_v<T, bool>)
        return value;
    else if constexpr (std::is_enum_v<T>)
        return static_cast<std::int64_t>(value);
    else if constexpr (std::is_integral_v<T>)
        return static_cast<std::int64_t>(value);
    else if constexpr (std::is_floating_point_v<T>)
        return static_cast<double>(value);
    else
        return std::string(value);
}
inline TraceValue TraceArg(const engine::Vec2& v) {
    return std::array<float, 2>{v.x, v.y};
}
inline TraceValue TraceArg(const engine::Vec3& v) {
    return std::array<float, 3>{v.x, v.y, v.z};
}

// The names of every written event declared so far (the components built so far).
const std::set<std::string>& TracedEventNames();

namespace detail {
void DeclareTracedEvent(const std::string& name);
// The owner's trace while it records; caches it in `trace` once found.
engine::Trace* RecordingTrace(const engine::Component* owner, engine::Trace*& trace);
void WriteEvent(engine::Trace& trace, const std::string& name,
                std::initializer_list<TraceValue> args);
} // namespace detail

template <class... Args> class TracedEvent {
  public:
    TracedEvent(const engine::Component* owner, std::string name,
                EventTrace trace = EventTrace::Written)
        : owner_(owner), name_(std::move(name)), written_(trace == EventTrace::Written) {
        if (written_) detail::DeclareTracedEvent(name_);
    }

    const std::string& name() const { return name_; }

    template <class T, class Method> void Add(T* target, Method method) {
        event_.Add(target, method);
    }
    template <class T, class Method> void Remove(T* target, Method method) {
        event_.Remove(target, method);
    }
    engine::EventToken Add(typename engine::Event<Args...>::Handler handler,
                           const engine::Object* owner = nullptr) {
        return event_.Add(std::move(handler), owner);
    }
    void Remove(engine::EventToken token) { event_.Remove(token); }
    std::size_t Count() const { return event_.Count(); }
    bool Empty() const { return event_.Empty(); }
    std::weak_ptr<const engine::LifeToken> LifeOf() const { return event_.LifeOf(); }

    void Raise(Args... args) {
        if (written_)
            if (engine::Trace* trace = detail::RecordingTrace(owner_, trace_))
                detail::WriteEvent(*trace, name_, {TraceArg(args)...});
        event_.Raise(args...);
    }

  private:
    const engine::Component* owner_;
    std::string name_;
    bool written_;
    engine::Trace* trace_ = nullptr;
    engine::Event<Args...> event_;
};

// The same, raised only by Owner: other components add and remove handlers.
template <class Owner, class... Args> class OwnedEvent : private TracedEvent<Args...> {
    using Base = TracedEvent<Args...>;

  public:
    using Base::Add;
    using Base::Base;
    using Base::Count;
    using Base::Empty;
    using Base::LifeOf;
    using Base::name;
    using Base::Remove;

  private:
    friend Owner;
    using Base::Raise;
};

} // namespace game
