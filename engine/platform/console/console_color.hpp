#pragma once
// The named colours of log-console entries. The name is what a trace records; the Color is
// what a renderer draws.

#include "engine/core/color.hpp"

#include <optional>
#include <string_view>

namespace engine {

enum class ConsoleColor { White, Black, Gray, Red, Green, Blue, Yellow, Cyan, Magenta };

// Lower-case name: "white", "red", ...
std::string_view ConsoleColorName(ConsoleColor color);
// Accepts any letter case; nothing for a name that is not one of the above.
std::optional<ConsoleColor> ConsoleColorFromName(std::string_view name);
Color ToColor(ConsoleColor color);

} // namespace engine
