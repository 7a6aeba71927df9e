#include "game/core/UpdateBehaviour.hpp"

#include "engine/core/ref.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/runtime.hpp"

namespace game {

namespace {} // namespace

void UpdateBehaviour::Awake() {
    instance_.Claim(*this); // a duplicate destroys its own object
    runtime().DontDestroyOnLoad(gameObject());
}

void UpdateBehaviour::Update() {
    OnUpdate.Raise();
}
void UpdateBehaviour::FixedUpdate() {
    OnFixedUpdate.Raise();
}

} // namespace game
