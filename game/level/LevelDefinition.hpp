#pragma once
// Everything a level scene holds, as read from its level file (assets/levels/NN.json): one
// settings record per subsystem, each read from its part of the file and handed to that
// subsystem's assembler. Every member has the default a level gets when its file leaves it out.
// This module knows no scene objects.

#include "game/level/BattleSettings.hpp"
#include "game/level/CameraSettings.hpp"
#include "game/level/InterfaceSettings.hpp"
#include "game/level/MetaSettings.hpp"
#include "game/level/RunSettings.hpp"

#include <string>

namespace game::level {

// Files of every earlier format keep loading: the format grows by optional keys with defaults,
// and only a change an older file cannot be read under raises it (the reader then still reads
// the older one).
inline constexpr int kFormatVersion = 1;

struct LevelDefinition {
    int format = kFormatVersion;
    std::string name;
    RunSettings run;
    BattleSettings battle;
    CameraSettings cameras;
    MetaSettings meta;
    InterfaceSettings ui;

    float TrackLength() const { return run.TrackLength(); }
};

} // namespace game::level
