/*
 * Converts between icon kinds and their names through one table, searched in order for a name and
 * indexed directly for a kind.
 */
#include "engine/render/sprite.hpp"

#include <algorithm>
#include <array>
#include <fmt/format.h>

namespace engine::render {
namespace {

// The order must match IconKind, since a name's position is its enum number: "star" at 7 is Star.
constexpr std::array<std::string_view, 19> kIconNames{
    "check",   "cross",       "arrow",   "play", "pause",   "plus",    "minus",
    "star",    "heart",       "gear",    "lock", "diamond", "speaker", "mute",
    "vibrate", "vibrate_off", "restart", "hand", "video"};

} // namespace

std::optional<IconKind> IconKindFromName(std::string_view name) {
    for (std::size_t i = 0; i < kIconNames.size(); ++i) {
        if (kIconNames[i] == name) return static_cast<IconKind>(i);
    }
    return std::nullopt;
}

std::string_view IconKindName(IconKind icon) {
    return kIconNames[static_cast<std::size_t>(icon)];
}

} // namespace engine::render
