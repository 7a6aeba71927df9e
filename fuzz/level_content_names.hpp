#pragma once
// The content names a level file may use (costume pieces and blocks), without their builders:
// the level reader only asks whether a name exists, and the builders would bring in the whole
// scene and renderer. tests/game/level keeps these names equal to the game's own catalogue.

#include "game/content/ContentCatalogue.hpp"

namespace fuzz {

game::content::ContentCatalogue LevelContentNames();

} // namespace fuzz
