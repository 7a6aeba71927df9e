#pragma once
// The battle's part of a level file: the finish and its cinematic path, the enemy, the fight's
// rhythm and the multiplier zones. Read by the battle assembler (game/battle/BattleAssembler).
// Every member has the default a level gets when its file leaves the key out.

#include "engine/core/math.hpp"
#include "game/core/CharacterType.hpp"
#include "game/level/Placement.hpp"

#include <map>
#include <vector>

namespace game::level {

struct Finish {
    engine::Vec3 position{0.0f};
    engine::Vec3 size{14.0f, 4.0f, 1.0f};
    engine::Vec3 endPoint{0.0f};
    std::vector<engine::Vec3> dolly; // the cinematic camera's path, at least two points
};

struct Enemy {
    Placement placement;
    int health = 5;
    float delayToPunch = 1.6f;
    float delayToInvokePunch = 0.45f;
    float delayToFlight = 0.6f;
    std::map<CharacterType, float> delaysForFlight;
};

// The file's "battle" object: the battle controller's settings.
struct BattleFlow {
    float delayForPunch = 0.25f;
    int heroHealth = 5; // the fighting hero's battle health
};

struct Zone {
    int multiplier = 2;
    engine::Vec3 position{0.0f};
    engine::Vec3 size{8.0f, 6.0f, 6.0f};
};

struct BattleSettings {
    Finish finish;
    Enemy enemy;
    BattleFlow flow;
    std::vector<Zone> zones;
};

} // namespace game::level
