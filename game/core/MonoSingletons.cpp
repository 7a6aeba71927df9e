/*
 * Turns a type's run-time name into a short one for log lines.
 */
#include "game/core/MonoSingletons.hpp"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace game::detail {

std::string ShortTypeName(const std::type_info& type) {
    int status = 0;
    // The demangler returns a malloc'd buffer, so it must be released with free, not delete.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    if (const auto colon = name.rfind("::"); colon != std::string::npos)
        name = name.substr(colon + 2);
    return name;
}

} // namespace game::detail
