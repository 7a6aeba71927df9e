#pragma once
// Shows one body-part slot of a hero (or, for the bare body, the body itself) and keeps its fill
// state. The slot's look goes through stages: entry `count` of RendersByFill is shown (with the
// same entry of RendersByFill1 beside it), the last entry is the complete piece. A piece that
// arrives advances one stage, one that is knocked off goes back one (flashing the screen and
// shaking the view); either pushes the slot's physical body piece back, and a slot that is or
// stays filled tells the game whether the whole costume is now complete.
//
// Showing and hiding a look means activating or deactivating its scene object.

#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"

#include <vector>

namespace engine {
class ParticleEffect;
}

namespace game {

class PlayerData;
class Snapable;

class PlayerPartVisualController : public engine::Component {
  public:
    static constexpr float kImpulceForce = 150.0f;

    void Start() override;

    // A piece has arrived in the slot (called by the piece).
    void OnGetNewPart(Snapable& Part);
    // The held piece is knocked off (called by PlayerData.LoseRandomPart).
    void OnLosePart();

    // The slot of another hero's body hands over its stage, fill state and held piece (which
    // moves under `anchor`); `from` is left empty.
    void TakeOver(PlayerPartVisualController& from, engine::GameObject* anchor);

    void EnablePartByCount();
    // Hides both lists.
    void DisableRender();
    void DisableAllParts() { DisableRender(); }
    // Shows every entry of RendersByFill.
    void EnableAllHumanParts();

    bool IsFilled = false;
    std::vector<engine::Ref<engine::GameObject>> RendersByFill;
    // Empty, or beside RendersByFill stage by stage; entries may be empty.
    std::vector<engine::Ref<engine::GameObject>> RendersByFill1;
    engine::Ref<engine::GameObject> PostoImpulse; // set by the owner
    engine::Ref<game::PlayerData> PlayerData;     // the owner; set by it
    int count = 0;
    float impulceForce = kImpulceForce; // twice this when a piece is lost
    engine::Ref<engine::ParticleEffect> VfxOnGet;
    engine::Ref<engine::ParticleEffect> VfxOnLose;
    engine::Ref<Snapable> CurrentPartOBj; // the piece now held
    bool isSolo = false;                  // shows nothing on its first frame
    engine::Ref<engine::GameObject> CAP;  // shown while the slot holds a piece

  private:
    void CheckIsFilled();
    void Push(float force);
    int LastIndex() const { return static_cast<int>(RendersByFill.size()) - 1; }
};

} // namespace game
