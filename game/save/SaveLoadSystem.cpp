/*
 * Loads the saved record, then writes it back as its values change. A bound cell's change arrives
 * at Save, which holds it for an open batch, marks it for an open window or passes it to SaveData.
 * SaveData serializes the record, stores it and starts WindowRoutine, which writes once more if a
 * change was marked meanwhile. The batch flags, needSave and delay carry this state between calls.
 */
#include "game/save/SaveLoadSystem.hpp"

#include "engine/core/log.hpp"
#include "engine/core/ref.hpp"
#include "engine/platform/prefs/preferences.hpp"
#include "engine/platform/trace/trace.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/runtime.hpp"
#include "game/save/SaveDocument.hpp"

#include <nlohmann/json.hpp>

namespace game {

SaveLoadSystem::SaveLoadSystem(engine::Preferences& preferences, float saveDelay_)
    : saveDelay(saveDelay_), preferences_(preferences) {}

// Load must come before BindRecord, since it creates the record whose cells are bound.
void SaveLoadSystem::Awake() {
    instance_.Claim(*this);
    Load();
    BindRecord(*data_, this);
    runtime().DontDestroyOnLoad(gameObject());
    runtime().paused.Add(this, &SaveLoadSystem::OnPause);
    runtime().quitting.Add(this, &SaveLoadSystem::WritePendingSave);
}

void SaveLoadSystem::OnPause(bool paused) {
    if (paused) WritePendingSave();
}

void SaveLoadSystem::WritePendingSave() {
    if (needSave) SaveData();
}

void SaveLoadSystem::Load() {
    const std::string key(DataKey);
    std::string text = preferences_.GetString(key, "");
    // An integer under the key becomes its digits, which are valid JSON but no object, so it takes
    // the unreadable path below and is kept.
    if (preferences_.KindOf(key) == engine::PrefKind::Int)
        text = std::to_string(preferences_.GetInt(key));
    if (text.empty()) {
        data_ = std::make_unique<SaveLoadData>();
        return;
    }
    if (TryLoad(text, DataKey)) return;

    // Unreadable: keep the text where a person can find it, then fall back.
    if (!preferences_.SetString(CorruptKey, text, engine::Durability::PowerLoss))
        engine::log::Error("the unreadable saved record could not be kept under \"{}\"",
                           CorruptKey);
    const std::string previous = preferences_.GetString(PreviousKey, "");
    if (!previous.empty() && TryLoad(previous, PreviousKey)) {
        engine::log::Warning("the saved record was recovered from \"{}\"; the unreadable one is "
                             "kept under \"{}\"",
                             PreviousKey, CorruptKey);
        return;
    }
    engine::log::Warning("starting a new saved record; the unreadable one is kept under \"{}\"",
                         CorruptKey);
    data_ = std::make_unique<SaveLoadData>();
}

// Replaces the record and lastGood_ only on success. Values of the wrong type are logged but do
// not make the document unreadable.
bool SaveLoadSystem::TryLoad(const std::string& text, std::string_view key) {
    SaveDocument::ParseResult parsed = SaveDocument::Parse(text);
    if (!parsed.data) {
        engine::log::Error("the saved record under \"{}\" cannot be read: {}", key, parsed.error);
        return false;
    }
    for (const std::string& problem : parsed.problems)
        engine::log::Warning("saved record \"{}\": {}; the default is used", key, problem);
    data_ = std::move(parsed.data);
    lastGood_ = text;
    return true;
}

void SaveLoadSystem::EndBatch() {
    // An inner batch only lowers the depth, from 2 to 1 for example; an EndBatch with no batch
    // open does nothing.
    if (batchDepth_ == 0 || --batchDepth_ > 0) return;
    const bool writeNow = batchWriteNow_;
    const bool save = batchSave_;
    // Cleared before saving, so the next batch starts with no request left over. An immediate
    // write takes precedence, as it covers the throttled one too.
    batchWriteNow_ = batchSave_ = false;
    if (writeNow)
        SaveData();
    else if (save)
        Save();
}

void SaveLoadSystem::Save() {
    if (batchDepth_ > 0) {
        batchSave_ = true;
        return;
    }
    if (delay > 0.0f) {
        needSave = true;
        return;
    }
    SaveData();
}

void SaveLoadSystem::SaveData() {
    if (!data_) return;
    if (batchDepth_ > 0) {
        batchWriteNow_ = true;
        return;
    }
    std::string document = SaveDocument::Serialize(*data_);
    // The previous good document first and without a sync: the durable write of "Data" after
    // it syncs both, so a write costs one disk sync.
    if (!lastGood_.empty() && lastGood_ != document)
        preferences_.SetString(PreviousKey, lastGood_, engine::Durability::ProcessKill);
    // lastGood_ moves on only when the write succeeded, so a document that failed to reach storage
    // is never kept as the previous good one.
    if (preferences_.SetString(DataKey, document, engine::Durability::PowerLoss)) {
        runtime().Module<engine::Trace>().Write(
            "save", {{"bytes", static_cast<std::int64_t>(document.size())}});
        lastGood_ = std::move(document);
    }
    needSave = false;
    if (gameObject().activeInHierarchy()) StartRoutine(WindowRoutine());
}

// With saveDelay 1, a write at 0 s and changes at 0.2 s and 0.7 s give one more write at about 1
// s, which opens another window. With saveDelay 0 the loop is skipped.
engine::Routine SaveLoadSystem::WindowRoutine() {
    delay = saveDelay;
    while (delay > 0.0f) {
        co_await engine::WaitNextFrame{};
        delay -= time().DeltaTime();
    }
    const bool pending = needSave;
    // The last frame usually takes delay below zero; 0 marks the window as closed.
    delay = 0.0f;
    if (pending) SaveData();
}

} // namespace game
