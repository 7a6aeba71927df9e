#pragma once
// A hero's body as the run and the battle use it: the rig the animator and the physics puppet
// drive, the bare body, and per costume slot the anchor a collected piece sits on, the looks of
// its stages and the renderers that wear the hero's skin. The builder makes meshes and bones
// only; the components that use them (body model, puppet, animator, effects) are the
// assemblers' to add, so the same body serves a level, the store's turntable and a test.

#include "engine/physics/puppet/physics_puppet.hpp"
#include "game/core/BodyParts.hpp"
#include "game/core/CharacterType.hpp"
#include "game/core/SkinMaterial.hpp"
#include "game/core/SkinType.hpp"

#include <vector>

namespace engine {
class GameObject;
}

namespace game::content {

struct HeroSlotParts {
    BodyParts part = BodyParts::Head;
    // Where a collected piece is placed and attached; moves with its bone.
    engine::GameObject* anchor = nullptr;
    // The puppet body that stands for this slot (pushed when a piece arrives or is lost).
    engine::Muscle muscle = engine::Muscle::Spine;
    // The slot's look per stage, all inactive: entry 0 is the empty slot (may show nothing),
    // the last the complete piece.
    std::vector<engine::GameObject*> stages;
    // A second look shown beside `stages` at the same stage; empty, or one entry per stage
    // (an entry may be null).
    std::vector<engine::GameObject*> stages1;
    // An extra piece shown while the slot holds a part (a cape's clasp, a helmet's crest); may
    // be null.
    engine::GameObject* cap = nullptr;
    // The objects carrying mesh renderers that take the hero's skin material: the suit-coloured
    // meshes of every stage, of the second look and of the CAP. Built in a skin, they already
    // wear HeroSkins(hero)'s material of that skin.
    std::vector<engine::GameObject*> skinRenderers;
};

struct HeroBodyParts {
    engine::GameObject* root = nullptr; // "Body", under the object given to the builder
    engine::PuppetRig rig;              // every muscle's bone, and the chain ends
    // The bare body's look, one holder per bone that carries bare meshes: all are shown while
    // the body is bare (the bare-body controller's EnableAllHumanParts) and hidden together.
    std::vector<engine::GameObject*> bareBody;
    std::vector<HeroSlotParts> slots;            // in the order asked for
    engine::GameObject* diamondAnchor = nullptr; // where collected diamonds fly
    std::vector<engine::GameObject*> trails;     // inactive; shown while the costume is complete
};

struct HeroBodyOptions {
    SkinType skin = SkinType::FreeSkin;
    int stagesPerSlot = 2;        // 2: empty and complete
    std::vector<BodyParts> slots; // empty: all fourteen
};

HeroBodyParts BuildHeroBody(engine::GameObject& under, CharacterType hero,
                            const HeroBodyOptions& options = {});

// The three skin materials of a hero, as the game controller's Skins list holds them.
SkinMaterial HeroSkins(CharacterType hero);
// One entry per hero, in CharacterType order.
std::vector<SkinMaterial> AllHeroSkins();

} // namespace game::content
