#pragma once
// The progression part of a level file (upgrades, hero unlock, store). No keys yet: a level's
// meta components take their settings from here once a Part gives them one, read in
// MetaSettingsFile.cpp and handed over by game/meta/MetaAssembler.

namespace game::level {

struct MetaSettings {};

} // namespace game::level
