#pragma once
// The interface part of a level file (what a level shows on top of the HUD). No keys yet: a
// level's interface components take their settings from here once a Part gives them one, read
// in InterfaceSettingsFile.cpp and handed over by game/ui/InterfaceAssembler.

namespace game::level {

struct InterfaceSettings {};

} // namespace game::level
