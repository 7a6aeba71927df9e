#pragma once
// A placeholder of the testers' tools: no fields and no behaviour, kept where testers expect it.

#include "engine/scene/component.hpp"

namespace game {

class TestController : public engine::Component {};

} // namespace game
