#pragma once
// Holds the save component's writes for as long as it lives, then makes them as one: a
// purchase that takes the coins and gives what they bought is written whole, so a process
// killed in between never keeps the one without the other.

#include "engine/core/ref.hpp"
#include "game/save/SaveLoadSystem.hpp"

namespace game {

class SaveBatch {
  public:
    SaveBatch() : system_(SaveLoadSystem::Instance()) {
        if (SaveLoadSystem* s = system_.Get()) s->BeginBatch();
    }
    ~SaveBatch() {
        if (SaveLoadSystem* s = system_.Get()) s->EndBatch();
    }
    SaveBatch(const SaveBatch&) = delete;
    SaveBatch& operator=(const SaveBatch&) = delete;

  private:
    engine::Ref<SaveLoadSystem> system_;
};

} // namespace game
