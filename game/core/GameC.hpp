#pragma once
// The game controller: starts the game, starts each level from the saved level number, turns
// the first touch of a level into the start of the run, ends a level exactly once, advances or
// restarts it, keeps the banner up, measures the frame rate once, and owns the game-wide events
// and counters through which the other components talk. It holds no level content: the level
// scene is loaded by the level loader in answer to OnLevelStart.
//
// Level cycle: Starting -> (deferred start) Waiting for touch -> (first touch) Running ->
// (LevelEnd) Ended -> (NextLevel or RestartLevel) Waiting for touch. Every raise of its events
// and of the shared multicast fields is written to the trace.
//
// docs/game-events.md lists each event and shared field below with who raises, subscribes,
// writes and reads it; a component that raises or reads one adds itself there.

#include "engine/core/ref.hpp"
#include "engine/routines/routine.hpp"
#include "engine/scene/component.hpp"
#include "game/core/InstanceSlot.hpp"
#include "game/core/SkinMaterial.hpp"
#include "game/core/TracedEvent.hpp"

#include <string>
#include <vector>

namespace engine {
class AdService;
}

namespace game {

class AnalyticsHelper;

class GameC : public engine::Component {
  public:
    GameC(engine::AdService& ads, AnalyticsHelper& analytics);

    // The first GameC created; a second one leaves it unchanged and lives on.
    static GameC* Instance() { return instance_.Get(); }

    void Awake() override;
    void Start() override;

    void LoadLevel();
    void LevelEnd(bool playerWin);
    void NextLevel();
    void RestartLevel();
    void LoadStore();

    // Raised only by GameC; anyone adds and removes handlers.
    OwnedEvent<GameC> OnGameStart{this, "OnGameStart"};
    OwnedEvent<GameC> OnRestart{this, "OnRestart"};
    OwnedEvent<GameC> OnLoadStore{this, "OnLoadStore"};
    OwnedEvent<GameC> OnInitComplite{this, "OnInitComplite"};
    OwnedEvent<GameC, int> OnLevelStart{this, "OnLevelStart"};
    OwnedEvent<GameC, bool> OnLevelEnd{this, "OnLevelEnd"};

    // Shared multicast fields: any component adds, removes and raises.
    TracedEvent<> OnChooseCharacter{this, "OnChooseCharacter"};
    TracedEvent<> OnFinish{this, "OnFinish"};
    TracedEvent<> OnPlayerInputPunch{this, "OnPlayerInputPunch"};
    TracedEvent<> OnEnemyPunch{this, "OnEnemyPunch"};
    TracedEvent<> OnFinalPunch{this, "OnFinalPunch"};
    TracedEvent<> OnPunch{this, "OnPunch"};
    TracedEvent<> OnAllFilled{this, "OnAllFilled"};
    TracedEvent<> OnAllDisfilled{this, "OnAllDisfilled"};

    // Shared flags and counters (who writes and reads each: docs/game-events.md).
    bool IsFinalPunch = false;
    int DiamondsCurrentLevel = 0;
    int MultiplayerCurrentLevel = 0; // the multiplier of the zone the enemy landed in
    int PlayerPartsFilled = 0;
    int PLayerMaxParts = 0;
    int EndValueDiamandsPerLevel = 0;
    int StartFps = 0; // 0 until measured, once, 6 s after start-up
    bool CanGetMoreMoney = true;
    std::vector<SkinMaterial> Skins;

  private:
    void DeferredStart();
    void UnloadLevel(bool nextLvl);
    void OnTouch();
    void OnBannerAdLoadedEvent(const std::string& bannerId);
    engine::Routine MeasureFrameRate();

    static inline InstanceSlot<GameC, InstancePolicy::KeepFirst> instance_;

    engine::AdService& ads_;
    engine::Ref<AnalyticsHelper> analytics_;
    bool isWinCheck = false;
    bool isTouchSubscribe = false;
};

} // namespace game
