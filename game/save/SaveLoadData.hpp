#pragma once
// The whole saved record: progress, settings and tutorials, in the document's key order.

#include "game/save/GameData.hpp"
#include "game/save/SettingsData.hpp"
#include "game/save/TutorialData.hpp"

namespace game {

struct SaveLoadData {
    GameData Game;
    SettingsData Settings;
    ::game::TutorialData TutorialData;
};

// Binds every stored value of the record to `sink` (nullptr unbinds).
void BindRecord(SaveLoadData& data, RecordSink* sink);

} // namespace game
