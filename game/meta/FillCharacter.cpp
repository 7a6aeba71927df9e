/*
 * Looks up a hero's capitalised name by the enum's value, so the names must keep the enum's order;
 * values past the end give an empty view.
 */
#include "game/meta/FillCharacter.hpp"

#include <array>

namespace game {

std::string_view CharacterDisplayName(CharacterType type) {
    static constexpr std::array<std::string_view, 7> kNames{
        "KORVATH", "DUSKREN", "BALGRIM", "GROMAK", "TESSARO", "MIRELLE", "NYSSRA"};
    const auto index = static_cast<std::size_t>(type);
    return index < kNames.size() ? kNames[index] : std::string_view{};
}

} // namespace game
