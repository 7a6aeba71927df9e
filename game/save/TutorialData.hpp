#pragma once
// The tutorials already passed, by number.

#include <vector>

#include "game/save/StoredValue.hpp"

namespace game {

struct TutorialData {
    StoredValue<std::vector<int>> Passed{};
};

} // namespace game
