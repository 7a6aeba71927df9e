#pragma once
// The save component: owns the saved record, reads it from preference storage when it is
// created (before any other component asks for it) and writes it back, throttled. The first
// change is written at once; changes during the next saveDelay seconds are gathered into one
// more write at the end of that window. SLS is the facade the rest of the game uses.
//
// What must stay true for the player's data: a document that cannot be read is never
// overwritten silently. It is kept under "Data.corrupt", the last good document (kept under
// "Data.previous" by every write) is recovered, and only then does a fresh record start.
// Each write of "Data" is durable: committed and synced before the write returns.

#include "engine/routines/routine.hpp"
#include "engine/scene/component.hpp"
#include "game/core/InstanceSlot.hpp"
#include "game/save/RecordSink.hpp"
#include "game/save/SaveLoadData.hpp"

#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Preferences;
}

namespace game {

class SaveLoadSystem : public engine::Component, private RecordSink {
  public:
    static constexpr std::string_view DataKey = "Data";
    static constexpr std::string_view CorruptKey = "Data.corrupt";
    static constexpr std::string_view PreviousKey = "Data.previous";

    explicit SaveLoadSystem(engine::Preferences& preferences, float saveDelay = 1.0f);

    // The first save component created; nothing once it is destroyed.
    static SaveLoadSystem* Instance() { return instance_.Get(); }

    void Awake() override;

    // Throttled: writes now unless a window is open, else marks the window for one more write.
    void Save();
    // Writes the whole record now and opens a new window.
    void SaveData();
    // Writes now a change still waiting for the end of the window; nothing when none waits.
    // Done when the program pauses or quits, so no saved change is lost on the way out.
    void WritePendingSave();

    // Between these two, saves are held and made as one when the last batch ends: the changes
    // of one purchase reach storage together or not at all (see SaveBatch). Batches nest.
    void BeginBatch() { ++batchDepth_; }
    void EndBatch();

    // Set once the record has been read, and never replaced.
    SaveLoadData* Data() const { return data_.get(); }

    // Length of the throttle window, seconds.
    float saveDelay = 1.0f;

  private:
    // A value of the record changed: a throttled save.
    void ValueChanged() override { Save(); }
    void OnPause(bool paused);
    void Load();
    bool TryLoad(const std::string& text, std::string_view key);
    engine::Routine WindowRoutine();

    static inline InstanceSlot<SaveLoadSystem, InstancePolicy::KeepFirst> instance_;

    engine::Preferences& preferences_;
    float delay = 0.0f;    // time left in the open window; 0 when none is open
    bool needSave = false; // a change arrived during the open window
    std::unique_ptr<SaveLoadData> data_;
    std::string lastGood_; // the last document read or written, for "Data.previous"
    int batchDepth_ = 0;
    bool batchSave_ = false;     // a throttled save was asked during the batch
    bool batchWriteNow_ = false; // an immediate write was asked during the batch
};

} // namespace game
