#pragma once
// The tutorials already passed, by number.

#include "game/save/StoredValue.hpp"

#include <vector>

namespace game {

struct TutorialData {
    StoredValue<std::vector<int>> Passed{};
};

} // namespace game
