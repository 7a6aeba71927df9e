/*
 * Connects a component to its object and, through it, to the runtime's services. The transform,
 * runtime and time accessors dereference owner_ unchecked, so they need an attached component.
 * Routines are filed under the component's own address, which is how StopAllRoutines finds what
 * StartRoutine began.
 */
#include "engine/scene/component.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/runtime.hpp"

#include <cstdlib>
#include <cxxabi.h>
#include <typeinfo>

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const {
    return owner_->transform();
}
Runtime& Component::runtime() const {
    return owner_->runtime();
}
const Time& Component::time() const {
    return owner_->runtime().time();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Before attachment only the flag is stored.
    if (owner_) runtime().RefreshComponent(*this);
}

std::string Component::TypeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, hence std::free.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // Drop namespaces: logs name the class as the game knows it.
    if (const auto colon = name.rfind("::");
        colon != std::string::npos && name.find('<') == std::string::npos)
        name = name.substr(colon + 2);
    return name;
}

std::string Component::DebugName() const {
    return (owner_ ? owner_->name() : std::string("?")) + " (" + TypeName() + ")";
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // On refusal the routine parameter destroys the coroutine, which is still at its initial
    // suspend, so none of its body runs.
    if (destroyed_ || !owner_ || owner_->IsDestroyed()) {
        log::Error("cannot start a routine on {}: the component is destroyed", DebugName());
        return {};
    }
    if (!owner_->activeInHierarchy()) {
        log::Error("cannot start a routine on {}: its object is inactive", DebugName());
        return {};
    }
    return runtime().routines().Start(this, std::move(routine));
}

void Component::StopAllRoutines() {
    if (owner_) runtime().routines().StopAll(this);
}

} // namespace engine
