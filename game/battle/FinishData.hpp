#pragma once
// Marks the finish volume (its object is tagged "Finish") and says where a hero that enters it
// stops: the hero walks onto EndPoint before the finish cinematic starts.

#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"

namespace game {

class FinishData : public engine::Component {
  public:
    engine::Ref<engine::GameObject> EndPoint;
};

} // namespace game
