/*
 * Turns a store position into a hero through a fixed table, and a hero into its saved record
 * through a switch. The table's order is the store's own, so a position must be converted and
 * never cast to CharacterType.
 */
#include "game/run/CharacterSwitcher.hpp"

#include "game/save/SLS.hpp"
#include "game/save/SaveLoadData.hpp"

#include <array>

namespace game {

CharacterType CharacterSwitcher::ConvertIntToCharacter(int Num) {
    static constexpr std::array<CharacterType, 7> kStoreOrder{
        CharacterType::Duskren, CharacterType::Gromak,  CharacterType::Balgrim,
        CharacterType::Korvath, CharacterType::Tessaro, CharacterType::Mirelle,
        CharacterType::Nyssra};
    // Negative values are refused before the cast to an unsigned index, which would make them
    // huge. Index 3 passes and gives Korvath; 7 throws.
    if (Num < 0 || Num >= static_cast<int>(kStoreOrder.size()))
        throw NotImplementedError("NUM IS NOT SET");
    return kStoreOrder[static_cast<std::size_t>(Num)];
}

StoreSkinData& CharacterSwitcher::GetDataByCharacter(CharacterType type) {
    SaveLoadData* data = SLS::Data();
    if (!data) throw std::runtime_error("CharacterSwitcher: no saved record");
    GameData& game = data->Game;
    switch (type) {
    case CharacterType::Korvath:
        return game.KorvathData.Value();
    case CharacterType::Duskren:
        return game.DuskrenData.Value();
    case CharacterType::Balgrim:
        return game.BalgrimData.Value();
    case CharacterType::Gromak:
        return game.GromakData.Value();
    case CharacterType::Tessaro:
        return game.TessaroData.Value();
    case CharacterType::Mirelle:
        return game.MirelleData.Value();
    case CharacterType::Nyssra:
        return game.NyssraData.Value();
    }
    // Reached only by a value that matches no case, such as a bad cast from an integer.
    throw NotImplementedError("NUM IS NOT SET");
}

} // namespace game
