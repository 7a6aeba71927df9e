#pragma once
// The heroes' names as the player reads them ("KORVATH", ...).

#include "game/core/CharacterType.hpp"

#include <array>
#include <string_view>

namespace game {

constexpr std::string_view HeroDisplayName(CharacterType type) {
    constexpr std::array<std::string_view, 7> names{"KORVATH", "DUSKREN", "BALGRIM", "GROMAK",
                                                    "TESSARO", "MIRELLE", "NYSSRA"};
    const auto i = static_cast<std::size_t>(type);
    return i < names.size() ? names[i] : std::string_view{};
}

} // namespace game
