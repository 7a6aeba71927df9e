#pragma once
// The finish cinematic: once a hero stands on the finish point, the cinematic camera rides its
// path for 2.8 s of game time. Its start halts the run and makes the hero flex; its end
// resumes the run components and, through the handler the hero's contacts add last, raises
// GameC.OnFinish, which halts them again and starts the battle. It plays at most once per level.
// One per level scene; the latest one enabled is the Instance.

#include "engine/routines/routine.hpp"
#include "engine/scene/component.hpp"
#include "game/core/InstanceSlot.hpp"
#include "game/core/TracedEvent.hpp"

namespace game {

class CinematickController : public engine::Component {
  public:
    static constexpr float kLength = 2.8f; // seconds of game time

    static CinematickController* Instance() { return instance_.Get(); }

    void OnEnable() override;

    // Does nothing once the cinematic has been started on this component.
    void StartCinematick();
    bool IsShowCinematick() const { return isShowCinematick; }

    OwnedEvent<CinematickController> OnShowCinematick{this, "OnShowCinematick"};
    OwnedEvent<CinematickController> OnEndCinematick{this, "OnEndCinematick"};

  private:
    engine::Routine CinematickLengthCheck();

    static inline InstanceSlot<CinematickController, InstancePolicy::Replace> instance_;

    bool isShowCinematick = false;
};

} // namespace game
