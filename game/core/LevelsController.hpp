#pragma once
// The level loader's front: on the game controller's OnLevelStart it turns the saved level
// number into a level index and hands it to the level provider on its own scene object
// (SceneLevelsProvider in the game). It announces the start and the end of each level load so
// the interface can cover the screen meanwhile; both are written to the trace.
//
// The saved level number keeps growing past the last level; the index wraps around and is
// never negative. Without a provider every request is only a warning.

#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"
#include "game/core/ILevelProvider.hpp"
#include "game/core/InstanceSlot.hpp"
#include "game/core/TracedEvent.hpp"

namespace game {

class LevelsController : public engine::Component {
  public:
    // The first LevelsController created; nothing once it is destroyed.
    static LevelsController* Instance() { return instance_.Get(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The provider's count; 0 without a provider.
    int LevelsCount() const;
    // The level index for a saved level number: the number modulo count, never negative; the
    // number itself when the provider reports no levels.
    static int LevelIndex(int levelNumber, int count);

    // A level or the store is being loaded (or the scene before it unloaded).
    bool IsLoading() const;

    // Subscribed to GameC.OnLoadStore; raises no loading events.
    void LoadStoreLevel();

    OwnedEvent<LevelsController> OnLevelLoadingStart{this, "OnLevelLoadingStart"};
    OwnedEvent<LevelsController> OnLevelLoaded{this, "OnLevelLoaded"};

  private:
    // Subscribed to GameC.OnLevelStart.
    void LoadLevel(int levelNumber);
    void Reload();
    // Subscribed to the provider's OnLevelLoaded.
    void TriggerEvent();
    ILevelProvider* levelProvider() const;
    // The warning, and false, when there is no provider.
    bool HasProvider() const;

    static inline InstanceSlot<LevelsController, InstancePolicy::KeepFirst> instance_;

    engine::Ref<engine::Component> levelProvider_;
};

} // namespace game
