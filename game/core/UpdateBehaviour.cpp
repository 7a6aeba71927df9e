#include "game/core/UpdateBehaviour.hpp"

#include "engine/core/ref.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/runtime.hpp"

namespace game {

namespace {
engine::Ref<UpdateBehaviour> gInstance;
} // namespace

UpdateBehaviour::~UpdateBehaviour() {
    if (gInstance.Get() == this) gInstance = nullptr;
}

UpdateBehaviour* UpdateBehaviour::Instance() {
    return gInstance.Get();
}

void UpdateBehaviour::Awake() {
    if (!gInstance)
        gInstance = this;
    else
        runtime().Destroy(gameObject());
    runtime().DontDestroyOnLoad(gameObject());
}

void UpdateBehaviour::OnDestroy() {
    if (gInstance.Get() == this) gInstance = nullptr;
}

void UpdateBehaviour::Update() {
    OnUpdate.Raise();
}
void UpdateBehaviour::FixedUpdate() {
    OnFixedUpdate.Raise();
}

} // namespace game
