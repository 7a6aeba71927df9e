/*
 * Lists the heroes and converts between a hero and its name.
 */
#pragma once
// The seven heroes, and their names as level files and logs spell them.

#include <array>
#include <optional>
#include <string_view>

namespace game {

enum class CharacterType {
    Korvath = 0,
    Duskren = 1,
    Balgrim = 2,
    Gromak = 3,
    Tessaro = 4,
    Mirelle = 5,
    Nyssra = 6
};

inline constexpr std::array<CharacterType, 7> kAllCharacters{
    CharacterType::Korvath, CharacterType::Duskren, CharacterType::Balgrim, CharacterType::Gromak,
    CharacterType::Tessaro, CharacterType::Mirelle, CharacterType::Nyssra};

constexpr std::string_view CharacterName(CharacterType type) {
    constexpr std::array<std::string_view, 7> names{"Korvath", "Duskren", "Balgrim", "Gromak",
                                                    "Tessaro", "Mirelle", "Nyssra"};
    // The enum value is the index, so the names must stay in enum order.
    return names[static_cast<std::size_t>(type)];
}

// Searches through kAllCharacters, so a hero left out of that list could not be found by name. The
// match is exact; an unknown name gives nullopt.
constexpr std::optional<CharacterType> CharacterFromName(std::string_view name) {
    for (CharacterType t : kAllCharacters)
        if (CharacterName(t) == name) return t;
    return std::nullopt;
}

} // namespace game
