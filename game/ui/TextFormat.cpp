/*
 * Copies the format in one pass from left to right, so inserted digits are not searched for slots
 * again.
 */
#include "game/ui/TextFormat.hpp"

namespace game {

std::string FormatNumber(std::string_view format, long long value) {
    constexpr std::string_view kSlot = "{0}";
    const std::string number = std::to_string(value);
    std::string out;
    for (std::size_t at = 0;;) {
        const std::size_t slot = format.find(kSlot, at);
        // "Level {0}" with 3 appends "Level ", then "3", then an empty tail, as substr accepts a
        // start equal to the length.
        out +=
            format.substr(at, slot == std::string_view::npos ? std::string_view::npos : slot - at);
        if (slot == std::string_view::npos) return out;
        out += number;
        at = slot + kSlot.size();
    }
}

} // namespace game
