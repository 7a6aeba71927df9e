#pragma once
// Builds one hero of a level: "Hero_<Name>" (tagged "Player") with its body from the content
// (rig, bare body, slot anchors and looks), a character mover, a physics puppet on the rig, the
// body model (PlayerData, one PlayerPartVisualController a slot under "Slots", and the bare
// body's), MoveByPointer chasing the pointer, PlayerCollisionController, the skin saved for the
// hero (SkinChangeController) and the puppet's loosener. Every hero of a level
// starts at its own placement; all but the shown one have their bare body hidden.

#include "game/content/HeroBody.hpp"
#include "game/level/RunSettings.hpp"

namespace engine {
class GameObject;
class PhysicsPuppet;
} // namespace engine

namespace game {

namespace content {
class ContentCatalogue;
}
class MoveByPointer;
class PlayerData;

struct RunHero {
    CharacterType type = CharacterType::Korvath;
    engine::GameObject* object = nullptr;
    PlayerData* data = nullptr;
    MoveByPointer* movable = nullptr;
    engine::PhysicsPuppet* puppet = nullptr;
    content::HeroBodyParts body;
};

RunHero AssembleHero(engine::GameObject& heroes, const level::Hero& hero,
                     engine::GameObject& pointer, const content::ContentCatalogue& content);

} // namespace game
