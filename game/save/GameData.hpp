#pragma once
// Progress: level, coins, upgrades, unlocks and the seven heroes' store records. The member
// order is the key order of the saved document.

#include "game/save/StoreSkinData.hpp"
#include "game/save/StoredValue.hpp"

namespace game {

struct GameData {
    StoredValue<int> Level{0};
    StoredValue<int> Coins{0};
    StoredValue<int> StrenghtsUpgradeSum{10};
    StoredValue<int> SpeedUpgradeSum{10};
    StoredValue<int> IncomeUpgradeSum{10};
    StoredValue<int> StrenghtsUpgradeLVL{0};
    StoredValue<int> SpeedUpgradeLVL{0};
    StoredValue<int> IncomeUpgradeLVL{0};
    StoredValue<bool> iIsFirstUpgrade{false};
    StoredValue<bool> IsAllCharactersUnlock{false};
    StoredValue<bool> IsFirstLevelComplete{false};
    StoredValue<int> CurrentCharacterToUnlock{0};
    StoredValue<int> CurrentLevelForCharacter{0};
    StoredValue<StoreSkinData> DuskrenData{};
    StoredValue<StoreSkinData> GromakData{};
    StoredValue<StoreSkinData> KorvathData{StoreSkinData{.IsCharacterAvailable = true}};
    StoredValue<StoreSkinData> BalgrimData{};
    StoredValue<StoreSkinData> TessaroData{};
    StoredValue<StoreSkinData> MirelleData{};
    StoredValue<StoreSkinData> NyssraData{};
};

} // namespace game
