#pragma once
// A multicast event whose every raise is also written to the run's trace as
// {"type":"event","name":...,"args":[...]}, before the handlers run, so a trace reads in the
// order things happened. Bind it to the runtime's trace once its owner is attached; unbound, it
// is a plain event.
//
// OwnedEvent<Owner, Args...> is the same, raised only by Owner: other components add and remove
// handlers.

#include "engine/core/math.hpp"
#include "engine/events/event.hpp"
#include "engine/platform/trace/trace.hpp"

#include <nlohmann/json.hpp>
#include <string>
#include <utility>

namespace game {

// How an event argument reads in the trace: numbers, flags and enums as themselves, vectors as
// arrays of their components.
template <class T> engine::Trace::Record TraceArg(const T& value) {
    if constexpr (std::is_enum_v<T>)
        return static_cast<std::underlying_type_t<T>>(value);
    else
        return value;
}
inline engine::Trace::Record TraceArg(const engine::Vec2& v) {
    return {v.x, v.y};
}
inline engine::Trace::Record TraceArg(const engine::Vec3& v) {
    return {v.x, v.y, v.z};
}

template <class... Args> class TracedEvent {
  public:
    explicit TracedEvent(std::string name) : name_(std::move(name)) {}

    void Bind(engine::Trace& trace) { trace_ = &trace; }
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

    void Raise(Args... args) {
        if (trace_ && trace_->Enabled())
            trace_->Event(name_, engine::Trace::Record::array({TraceArg(args)...}));
        event_.Raise(args...);
    }

  private:
    std::string name_;
    engine::Trace* trace_ = nullptr;
    engine::Event<Args...> event_;
};

template <class Owner, class... Args> class OwnedEvent : private TracedEvent<Args...> {
    using Base = TracedEvent<Args...>;

  public:
    using Base::Add;
    using Base::Base;
    using Base::Count;
    using Base::name;
    using Base::Remove;

  private:
    friend Owner;
    using Base::Bind;
    using Base::Raise;
};

} // namespace game
