#pragma once
// The generic single-instance component base: the first T created becomes T::Instance(); later
// ones stay alive and leave it unchanged. Instance() reads as nothing once that T is destroyed.

#include "engine/core/log.hpp"
#include "engine/scene/component.hpp"
#include "game/core/InstanceSlot.hpp"

#include <string>

namespace game {

namespace detail {
// T's class name without namespaces, as the log line shows it.
std::string ShortTypeName(const std::type_info& type);
} // namespace detail

template <class T> class MonoSingletons : public engine::Component {
  public:
    // Logs "<T> MonoSingletons is null" when there is none.
    static T* Instance() {
        T* instance = instance_.Get();
        if (!instance)
            engine::log::Info("{} MonoSingletons is null", detail::ShortTypeName(typeid(T)));
        return instance;
    }
    // The same without the log line, for code that only asks.
    static bool HasInstance() { return instance_.Get() != nullptr; }

    // Derived classes that override it call it first.
    void Awake() override { instance_.Claim(static_cast<T&>(*this)); }

  private:
    static inline InstanceSlot<T, InstancePolicy::KeepFirst> instance_;
};

} // namespace game
