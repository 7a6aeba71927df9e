#pragma once
// The store's skin models: a hero's catalogue body in one of its skins with the whole costume
// on, a SkinController keeping it turned to the camera, and an animator whose "OnSelect"
// trigger plays the selection animation (a hop with a spin and both arms thrown up) once.

#include "engine/scene/template.hpp"
#include "game/core/CharacterType.hpp"
#include "game/core/SkinType.hpp"

#include <memory>

namespace engine {
class AnimatorController;
class GameObject;
} // namespace engine

namespace game {

namespace content {
struct HeroBodyParts;
}

// Named after the store controller's field for that skin: "freeSkin", "diamondSkin", "adSkin".
engine::Template SkinModelTemplate(CharacterType hero, SkinType skin);

// The selection animation's controller for a body built under `model`: states "Idle" (the
// body at rest) and "Select", entered on the trigger "OnSelect" (again while it plays, from the
// start) and left when its clip ends.
std::shared_ptr<const engine::AnimatorController>
SkinSelectionController(const engine::GameObject& model, const content::HeroBodyParts& body);

// Shows every costume slot at its last stage: the hero as the store sells it.
void PutWholeCostumeOn(const content::HeroBodyParts& body);

} // namespace game
