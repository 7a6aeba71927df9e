#pragma once
// One list of each saved record's fields, in document order: the save document writes and reads
// by it, and the save component binds every stored value of its record by it. A new saved value
// is a member of its record and one line here.

#include "game/save/SaveLoadData.hpp"

namespace game::save_fields {

// StoreSkinData's fields.
template <class Self, class F> void StoreSkinFields(Self& d, F&& f) {
    f("IsCharacterAvailable", d.IsCharacterAvailable);
    f("IsAdSkinAvailable", d.IsAdSkinAvailable);
    f("IsDiamondSkinAvailable", d.IsDiamondSkinAvailable);
    f("CurrentlyAdWatched", d.CurrentlyAdWatched);
    f("ADSkinCountToWatch", d.ADSkinCountToWatch);
    f("DiamondCost", d.DiamondCost);
    f("SkinUsedByNow", d.SkinUsedByNow);
}

template <class Self, class F> void GameFields(Self& g, F&& f) {
    f("Level", g.Level);
    f("Coins", g.Coins);
    f("StrenghtsUpgradeSum", g.StrenghtsUpgradeSum);
    f("SpeedUpgradeSum", g.SpeedUpgradeSum);
    f("IncomeUpgradeSum", g.IncomeUpgradeSum);
    f("StrenghtsUpgradeLVL", g.StrenghtsUpgradeLVL);
    f("SpeedUpgradeLVL", g.SpeedUpgradeLVL);
    f("IncomeUpgradeLVL", g.IncomeUpgradeLVL);
    f("iIsFirstUpgrade", g.iIsFirstUpgrade);
    f("IsAllCharactersUnlock", g.IsAllCharactersUnlock);
    f("IsFirstLevelComplete", g.IsFirstLevelComplete);
    f("CurrentCharacterToUnlock", g.CurrentCharacterToUnlock);
    f("CurrentLevelForCharacter", g.CurrentLevelForCharacter);
    f("DuskrenData", g.DuskrenData);
    f("GromakData", g.GromakData);
    f("KorvathData", g.KorvathData);
    f("BalgrimData", g.BalgrimData);
    f("TessaroData", g.TessaroData);
    f("MirelleData", g.MirelleData);
    f("NyssraData", g.NyssraData);
}

template <class Self, class F> void SettingsFields(Self& s, F&& f) {
    f("SoundEnabled", s.SoundEnabled);
    f("VibrationEnabled", s.VibrationEnabled);
}

template <class Self, class F> void TutorialFields(Self& t, F&& f) {
    f("Passed", t.Passed);
}

template <class Self, class F> void Sections(Self& data, F&& f) {
    f("Game", data.Game, [](auto& g, auto&& v) { GameFields(g, v); });
    f("Settings", data.Settings, [](auto& s, auto&& v) { SettingsFields(s, v); });
    f("TutorialData", data.TutorialData, [](auto& t, auto&& v) { TutorialFields(t, v); });
}

} // namespace game::save_fields
