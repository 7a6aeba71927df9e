/*
 * Relays load requests from the game controller to the ILevelProvider on its own scene object, and
 * passes the provider's completion on as an event of its own. Awake finds the provider and defers
 * the store subscription by a frame, Start subscribes to level starts, and OnDestroy removes the
 * level-start and provider subscriptions. Each request checks for a provider first, so a missing
 * one costs a warning and nothing else.
 */
#include "game/core/LevelsController.hpp"

#include "engine/core/log.hpp"
#include "engine/platform/trace/trace.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/runtime.hpp"
#include "game/core/CoroutineTemplate.hpp"
#include "game/core/GameC.hpp"
#include "game/core/SceneLoadTrace.hpp"

namespace game {

namespace {
constexpr const char* kNoProvider = "Провайдер не выбран! Так это не работает";
} // namespace

void LevelsController::Awake() {
    instance_.Claim(*this);
    runtime().Module<SceneLoadTrace>();

    if (ILevelProvider* provider = gameObject().GetComponent<ILevelProvider>()) {
        // Stored as a Component, the type the reference member holds; levelProvider() casts it
        // back to the interface on every use.
        levelProvider_ = dynamic_cast<engine::Component*>(provider);
        provider->OnLevelLoaded.Add(this, &LevelsController::TriggerEvent);
    } else {
        engine::log::Warning("{}", kNoProvider);
    }
    // One frame later, so that GameC has published its Instance whatever the creation order.
    CoroutineTemplate::DoAfterNextFrameCoroutine(*this, [this] {
        if (GameC* game = GameC::Instance())
            game->OnLoadStore.Add(this, &LevelsController::LoadStoreLevel);
    });
}

void LevelsController::Start() {
    if (GameC* game = GameC::Instance()) game->OnLevelStart.Add(this, &LevelsController::LoadLevel);
}

void LevelsController::OnDestroy() {
    // The OnLoadStore subscription stays; the event drops it with this component.
    if (GameC* game = GameC::Instance())
        game->OnLevelStart.Remove(this, &LevelsController::LoadLevel);
    if (ILevelProvider* provider = levelProvider())
        provider->OnLevelLoaded.Remove(this, &LevelsController::TriggerEvent);
}

ILevelProvider* LevelsController::levelProvider() const {
    return dynamic_cast<ILevelProvider*>(levelProvider_.Get());
}

bool LevelsController::HasProvider() const {
    if (levelProvider()) return true;
    engine::log::Warning("{}", kNoProvider);
    return false;
}

int LevelsController::LevelsCount() const {
    const ILevelProvider* provider = levelProvider();
    return provider ? provider->LevelsCount() : 0;
}

bool LevelsController::IsLoading() const {
    const ILevelProvider* provider = levelProvider();
    return provider && provider->Busy();
}

int LevelsController::LevelIndex(int levelNumber, int count) {
    if (count <= 0) return levelNumber;
    // The remainder takes the sign of the dividend in C++. With 5 levels, 7 gives 2, while -1
    // gives -1 and is lifted to 4 below.
    const int k = levelNumber % count;
    return k < 0 ? k + count : k;
}

void LevelsController::LoadLevel(int levelNumber) {
    if (!HasProvider()) return;
    // Raised before the provider is called, because a provider may finish inside LoadLevel, as
    // PrefabLevelsProvider does, and OnLevelLoaded would then come before the start.
    OnLevelLoadingStart.Raise();
    ILevelProvider& provider = *levelProvider();
    provider.LoadLevel(LevelIndex(levelNumber, provider.LevelsCount()));
}

void LevelsController::Reload() {
    if (!HasProvider()) return;
    OnLevelLoadingStart.Raise();
    levelProvider()->Reload();
}

void LevelsController::LoadStoreLevel() {
    if (!HasProvider()) return;
    levelProvider()->LoadStore();
}

void LevelsController::TriggerEvent() {
    OnLevelLoaded.Raise();
}

} // namespace game
