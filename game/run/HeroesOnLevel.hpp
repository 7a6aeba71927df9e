#pragma once
// The level's heroes, the first being the one the run starts with. Every hero runs from the
// level's start, but on the level's first frame only the first one's bare body is shown; the
// others run hidden beside it until a gate picks one (and take no contacts meanwhile: see
// PlayerCollisionController). Added after the heroes, so its first frame follows theirs.

#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"

#include <vector>

namespace game {

class PlayerData;

class HeroesOnLevel : public engine::Component {
  public:
    void Start() override;

    std::vector<engine::Ref<PlayerData>> Heroes;
};

} // namespace game
