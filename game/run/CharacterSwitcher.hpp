#pragma once
// Store position to hero, and hero to its saved store record. Shared by the run, the store and
// the hero-unlock screen.

#include "game/core/CharacterType.hpp"

#include <stdexcept>

namespace game {

struct StoreSkinData;

// What CharacterSwitcher throws for a value outside its table ("NUM IS NOT SET"); callers pass
// store positions and heroes they already hold, so it marks a programming error.
class NotImplementedError : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

struct CharacterSwitcher {
    // The store's hero index 0..6 to its hero: Duskren, Gromak, Balgrim, Korvath, Tessaro,
    // Mirelle, Nyssra. Throws NotImplementedError("NUM IS NOT SET") for any other index.
    static CharacterType ConvertIntToCharacter(int Num);
    // The live store record of the hero inside the saved record (changes are written with the
    // next save). Throws NotImplementedError("NUM IS NOT SET") for a value outside the seven, and
    // std::runtime_error when there is no save component.
    static StoreSkinData& GetDataByCharacter(CharacterType type);
};

} // namespace game
