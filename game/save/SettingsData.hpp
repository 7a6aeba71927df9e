#pragma once
// The player's settings.

#include "game/save/StoredValue.hpp"

namespace game {

struct SettingsData {
    StoredValue<bool> SoundEnabled{true};
    StoredValue<bool> VibrationEnabled{true};
};

} // namespace game
