#pragma once
// The game's provider: each level is a scene of the build list, loaded on top of the main
// scene after every scene above the main one has been unloaded. Build list: 0 the main scene,
// 1 .. count-2 the levels in order, count-1 the store.
//
// Requests run one at a time, in the order they came: a level asked for while another is still
// loading starts once that one is in, so two level scenes are never loaded together.
// A level scene that fails to build raises no OnLevelLoaded: the loading cover stays up.

#include "engine/routines/routine.hpp"
#include "engine/scene/component.hpp"
#include "game/core/ILevelProvider.hpp"

#include <deque>

namespace game {

class SceneLevelsProvider : public engine::Component, public ILevelProvider {
  public:
    SceneLevelsProvider() = default;
    explicit SceneLevelsProvider(bool activate) : activateNewScene(activate) {}

    // The number of scenes in the build minus the main and the store scenes.
    int LevelsCount() const override;
    // Level 0 shows the first level's scene only until the first level has ended once.
    void LoadLevel(int number) override;
    void Reload() override;
    void LoadStore() override;

    // Makes the newly loaded scene the active one.
    bool activateNewScene = false;
    // Build index of the level scene last loaded; -1 before the first.
    int currentScene() const { return currentScene_; }
    // True while a request is running or waiting.
    bool Busy() const override { return !pending_.empty() || pump_.IsRunning(); }

  private:
    enum class Request { Level, Reload, Store };
    struct Pending {
        Request request;
        int number;
    };

    void Enqueue(Pending pending);
    engine::Routine Pump();
    engine::Routine LevelLoading(int number);
    engine::Routine ReloadLoading();
    engine::Routine StoreLoading();
    // Loads currentScene_ additively; loaded_ tells whether it came in.
    engine::Routine SceneLoading();
    engine::Routine UnloadAdditionalScenes(int from);
    // Reloads the scene at position 1 in place; kept for tools, nothing in the game calls it.
    engine::Routine TestSceneLoading();
    void ActivateNewScene();

    std::deque<Pending> pending_;
    engine::RoutineHandle pump_;
    int currentScene_ = -1;
    bool loaded_ = false;
};

} // namespace game
