#pragma once
// One line of the log console.

#include "engine/platform/console/console_color.hpp"

#include <string>

namespace engine {

struct ConsoleEntry {
    std::string title;
    std::string message;
    std::string group; // e.g. "Analytics", "RewardedVideo"
    ConsoleColor color = ConsoleColor::White;

    friend bool operator==(const ConsoleEntry&, const ConsoleEntry&) = default;
};

} // namespace engine
