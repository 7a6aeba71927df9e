#pragma once
// The landing of the knocked-out enemy: once its watched body (the hips) is slower than 0.25
// after entering a zone, the last zone it entered sets the level's multiplier and the level
// ends as a win.
//
// The level cannot lock up: an enemy that comes to rest outside every zone (slower than 0.25
// for 3 s) or has not come to rest 8 s after its launch (still rolling, or fallen off the
// floor) ends in the last zone it entered, or the zone nearest to it when it entered none.

#include "engine/core/ref.hpp"
#include "engine/routines/routine.hpp"
#include "engine/scene/component.hpp"
#include "game/core/InstanceSlot.hpp"
#include "game/core/TracedEvent.hpp"

#include <vector>

namespace engine {
class Rigidbody;
}

namespace game {

class ZoneTriggerController;

class MultiplyZoneController : public engine::Component {
  public:
    static constexpr float kRestSpeed = 0.25f;
    static constexpr float kRestOutsideTime = 3.0f;
    static constexpr float kLandingTimeout = 8.0f;

    static MultiplyZoneController* Instance() { return instance_.Get(); }

    void Start() override;

    // The enemy has been launched: watch this body.
    void OnEnemyGoToFly(engine::Rigidbody& enemy);

    engine::Ref<ZoneTriggerController> currentZone;
    // Every zone of the level, for the fallback of a landing outside them.
    std::vector<engine::Ref<ZoneTriggerController>> zones;

    // How the landing was settled: not yet, at rest after entering a zone, or by one of the
    // two fallbacks above.
    enum class Landing { Pending, AtRest, RestedOutside, TimedOut };
    Landing landing() const { return landing_; }

    // Raised with the multiplier once the landing is settled, just before LevelEnd(true).
    OwnedEvent<MultiplyZoneController, int> OnEnemyLanded{this, "OnEnemyLanded"};

  private:
    engine::Routine WaitUntilEnemyFall();
    ZoneTriggerController* NearestZone() const;
    void Land(ZoneTriggerController* zone, Landing how);

    static inline InstanceSlot<MultiplyZoneController, InstancePolicy::Replace> instance_;

    engine::Ref<engine::Rigidbody> enemyHipps;
    bool landed_ = false;
    Landing landing_ = Landing::Pending;
};

} // namespace game
