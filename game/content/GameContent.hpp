#pragma once
// The game's own content, registered in code once, on first use. Scene builders and the level
// check take it as a parameter, so tests can hand in a catalogue of their own.
//
// A new kind of content: a Register...Content function in a file of its own, called from
// GameContent() (GameContent.cpp); the names it registers are then valid in level files.

#include "game/content/ContentCatalogue.hpp"

namespace game::content {

const ContentCatalogue& GameContent();

// Hero bodies, slot looks, costume pieces and gate heads of the seven heroes.
void RegisterHeroContent(ContentCatalogue& catalogue);
// The runtime's mesh shapes as blocks, by their names with '_' for spaces ("rounded_box"), and
// the obstacles "barrier", "spikes" and "pillar".
void RegisterBlockContent(ContentCatalogue& catalogue);
// The animator controllers and clips of the heroes, the enemy and the store (Animations.hpp).
void RegisterAnimationContent(ContentCatalogue& catalogue);
// The particle effects the game plays (EffectNames.hpp).
void RegisterEffectContent(ContentCatalogue& catalogue);

} // namespace game::content
