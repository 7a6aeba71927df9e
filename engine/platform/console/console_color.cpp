/*
 * Answers every conversion from one table that ties an enum value to its lower-case name and its
 * Color. Lookups scan it in order, by enum value for the name or colour and by text for parsing. A
 * new enum value needs its own row, or Find would return the first one, white.
 */
#include "engine/platform/console/console_color.hpp"

#include <array>
#include <cctype>

namespace engine {
namespace {

struct Named {
    ConsoleColor color;
    std::string_view name;
    Color rgba;
};

// Yellow is the warm yellow of a game runtime's palette, not pure (1, 1, 0).
constexpr std::array<Named, 9> kColors = {{
    {ConsoleColor::White, "white", {1, 1, 1, 1}},
    {ConsoleColor::Black, "black", {0, 0, 0, 1}},
    {ConsoleColor::Gray, "gray", {0.5f, 0.5f, 0.5f, 1}},
    {ConsoleColor::Red, "red", {1, 0, 0, 1}},
    {ConsoleColor::Green, "green", {0, 1, 0, 1}},
    {ConsoleColor::Blue, "blue", {0, 0, 1, 1}},
    {ConsoleColor::Yellow, "yellow", {1, 0.92f, 0.016f, 1}},
    {ConsoleColor::Cyan, "cyan", {0, 1, 1, 1}},
    {ConsoleColor::Magenta, "magenta", {1, 0, 1, 1}},
}};

const Named& Find(ConsoleColor color) {
    for (const auto& named : kColors)
        if (named.color == color) return named;
    return kColors.front(); // only a value cast from outside the enum gets here
}

// Only `a` is lowered, so `b` must already be lower case: "RED" matches "red", but not with the
// arguments swapped.
bool SameLetters(std::string_view a, std::string_view b) {
    // Equal lengths also keep b[i] in range below.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
    return true;
}

} // namespace

std::string_view ConsoleColorName(ConsoleColor color) {
    // The view refers to a string literal, so callers may keep it.
    return Find(color).name;
}

std::optional<ConsoleColor> ConsoleColorFromName(std::string_view name) {
    for (const auto& named : kColors)
        if (SameLetters(name, named.name)) return named.color;
    return std::nullopt;
}

Color ToColor(ConsoleColor color) {
    return Find(color).rgba;
}

} // namespace engine
