// The save component: reading the record at creation, the throttle's timing, immediate saves,
// and the mends that keep the player's data: unreadable documents are kept, the previous good
// document is recovered, and each write leaves the one before it under "Data.previous".

#include "engine/core/log.hpp"
#include "engine/platform/trace/trace.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/runtime.hpp"
#include "game/save/SLS.hpp"
#include "game/save/SaveBatch.hpp"
#include "game/save/SaveDocument.hpp"
#include "game/save/SaveLoadSystem.hpp"
#include "tests/game/support/scratch_profile.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

namespace {

using game::SaveLoadSystem;
using game::SLS;

// A runtime with a save component on a profile, and the frames at which "Data" was written.
class SaveWorld {
  public:
    // The listener is in place before the component is created, so a write made during creation
    // would be counted too. The profile is declared before the world in each test and so outlives
    // it.
    explicit SaveWorld(engine::Preferences& prefs) {
        rt.Module<engine::Trace>().SetListener([this](const engine::Trace::Record& r) {
            if (r["type"] == "save") writes.push_back(r["frame"].get<std::int64_t>());
        });
        system = &rt.CreateObject("SaveLoadSystem").AddComponent<SaveLoadSystem>(prefs);
    }
    // The record of the current instance, which is the first component created. Data() is null
    // when there is none, so this is only for use while the world's component lives.
    game::SaveLoadData& data() { return *SLS::Data(); }

    engine::Runtime rt;
    SaveLoadSystem* system = nullptr;
    std::vector<std::int64_t> writes;
};

// Reads what is really in the store, not the component's record in memory. An unreadable document
// fails the test and gives the defaults, so the caller can go on without an empty result.
game::SaveLoadData Stored(engine::Preferences& prefs, std::string_view key = "Data") {
    auto parsed = game::SaveDocument::Parse(prefs.GetString(key));
    EXPECT_TRUE(parsed.data) << key << ": " << parsed.error;
    return parsed.data ? std::move(*parsed.data) : game::SaveLoadData{};
}

TEST(SaveLoadSystem, NoStoredRecordGivesTheDefaultsAndWritesNothing) {
    test::ScratchProfile profile;
    SaveWorld w(profile.prefs());
    // A few frames give a late start-up write the chance to show itself.
    w.rt.Run(3);
    const auto& g = w.data().Game;
    EXPECT_EQ(g.Level.Value(), 0);
    EXPECT_EQ(g.Coins.Value(), 0);
    for (const auto* price : {&g.StrenghtsUpgradeSum, &g.SpeedUpgradeSum, &g.IncomeUpgradeSum})
        EXPECT_EQ(price->Value(), 10);
    EXPECT_TRUE(g.KorvathData.Value().IsCharacterAvailable);
    // Korvath is left out because he is the one hero available from the start.
    for (const auto* hero : {&g.DuskrenData, &g.GromakData, &g.BalgrimData, &g.TessaroData,
                             &g.MirelleData, &g.NyssraData})
        EXPECT_FALSE(hero->Value().IsCharacterAvailable);
    EXPECT_EQ(g.NyssraData.Value().ADSkinCountToWatch, 2);
    EXPECT_EQ(g.NyssraData.Value().DiamondCost, 200);
    EXPECT_TRUE(w.data().Settings.SoundEnabled.Value());
    EXPECT_TRUE(w.data().Settings.VibrationEnabled.Value());
    EXPECT_TRUE(w.data().TutorialData.Passed.Value().empty());
    EXPECT_TRUE(w.writes.empty());
    // The store is asked as well as the trace, so a write that went unannounced would be seen.
    EXPECT_FALSE(profile.prefs().HasKey("Data"));
}

TEST(SaveLoadSystem, ReadsTheStoredRecordBeforeAnyoneAsksAndSurvivesSceneChanges) {
    test::ScratchProfile profile;
    game::SaveLoadData saved;
    saved.Game.Level.Load(5);
    // This has to come before the world is built, because the component reads its record when it
    // is created.
    ASSERT_TRUE(profile.prefs().SetString("Data", game::SaveDocument::Serialize(saved)));
    SaveWorld w(profile.prefs());
    ASSERT_NE(SLS::Data(), nullptr); // at creation, before the first frame
    EXPECT_EQ(w.data().Game.Level.Value(), 5);
    EXPECT_EQ(w.system->gameObject().scene(), &w.rt.persistentScene());
    w.rt.Run(2);
    EXPECT_TRUE(w.writes.empty()); // loading writes nothing back
}

TEST(SaveLoadSystem, SameValueIsNoChange) {
    test::ScratchProfile profile;
    SaveWorld w(profile.prefs());
    int changes = 0;
    w.data().Game.Coins.OnValueChanged.Add([&](int) { ++changes; });
    // Value with an argument sets the cell and without one reads it. Coins already holds 0, so
    // neither the listener nor a save may follow.
    w.data().Game.Coins.Value(0);
    auto& passed = w.data().TutorialData.Passed;
    // The argument refers to the cell's own list, so the setter must cope with a source and a
    // target that are the same object.
    passed.Value(passed.Value()); // a list written back onto itself
    w.rt.Run(2);
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(w.writes.empty());
}

TEST(SaveLoadSystem, FiveQuickChangesGiveOneWriteNowAndOneASecondLater) {
    test::ScratchProfile profile;
    SaveWorld w(profile.prefs());
    w.rt.Run(120); // a quiet period
    std::vector<int> seen;
    w.data().Game.Coins.OnValueChanged.Add([&](int v) { seen.push_back(v); });
    // Changes at frames 121, 124, 127, 130, 133: within 0.2 s at 1/60 s frames.
    for (int i = 1; i <= 5; ++i) {
        // The first change finds no recent write and is saved at once. The other four fall inside
        // the second that this write opens.
        w.data().Game.Coins.Value(i * 10);
        w.rt.Run(3);
    }
    // Fifteen frames have passed and the last four changes are still held back.
    ASSERT_EQ(w.writes.size(), 1u);
    EXPECT_EQ(w.writes[0], 120); // written in the frame of the change (between frames 120 and 121)
    EXPECT_EQ(Stored(profile.prefs()).Game.Coins.Value(), 10);
    w.rt.Run(120);
    // The 120 frames cover two seconds, so a needless third write would also show. The second one
    // carries only the latest value, 50, and 20, 30 and 40 never reach the store.
    ASSERT_EQ(w.writes.size(), 2u);
    // One second is 60 frames at 1/60 s, with a frame of tolerance for rounding in the summed
    // time.
    EXPECT_NEAR(static_cast<double>(w.writes[1] - w.writes[0]), 60.0, 1.0);
    EXPECT_EQ(Stored(profile.prefs()).Game.Coins.Value(), 50);
    // Only the writing is throttled: listeners hear each value when it is set.
    EXPECT_EQ(seen, (std::vector<int>{10, 20, 30, 40, 50}));
}

TEST(SaveLoadSystem, ChangeAfterAQuietSecondIsWrittenAtOnce) {
    test::ScratchProfile profile;
    SaveWorld w(profile.prefs());
    w.data().Game.Level.Value(1);
    // 90 frames are 1.5 seconds, so the window of the first write is over. No frame is stepped
    // after the next change, which shows that the write happens inside the call.
    w.rt.Run(90);
    w.data().Game.Level.Value(2);
    ASSERT_EQ(w.writes.size(), 2u);
    EXPECT_EQ(Stored(profile.prefs()).Game.Level.Value(), 2);
}

TEST(SaveLoadSystem, SaveInsideAWindowWritesAtOnce) {
    test::ScratchProfile profile;
    SaveWorld w(profile.prefs());
    w.data().Game.Coins.Value(1);
    // 10 frames are a sixth of a second, well inside the window.
    w.rt.Run(10);
    w.data().Game.Coins.Value(2); // throttled
    EXPECT_EQ(w.writes.size(), 1u);
    // An explicit save does not wait for the window to end, unlike a changed value.
    SLS::Save();
    EXPECT_EQ(w.writes.size(), 2u);
    EXPECT_EQ(Stored(profile.prefs()).Game.Coins.Value(), 2);
}

TEST(SaveLoadSystem, InPlaceEditWaitsForTheNextSave) {
    test::ScratchProfile profile;
    SaveWorld w(profile.prefs());
    // The list is edited through the reference, past the setter, so the component is not told and
    // no save is asked for, however long the game runs.
    w.data().TutorialData.Passed.Value().push_back(3);
    w.rt.Run(90);
    EXPECT_TRUE(w.writes.empty());
    EXPECT_FALSE(profile.prefs().HasKey("Data"));
    // This is the first save, so it is written at once, and the whole record goes out with the
    // list in its present state.
    w.data().Game.Coins.Value(5); // some other change saves the whole record
    EXPECT_EQ(Stored(profile.prefs()).TutorialData.Passed.Value(), std::vector<int>{3});
}

TEST(SaveLoadSystem, EachWriteKeepsThePreviousDocument) {
    test::ScratchProfile profile;
    SaveWorld w(profile.prefs());
    w.data().Game.Level.Value(1);
    EXPECT_FALSE(profile.prefs().HasKey("Data.previous")); // nothing good came before
    // Copying an unchanged document to the previous key would replace the older good one with a
    // duplicate, and the way back would be lost.
    SLS::Save();                                           // the same document again
    EXPECT_FALSE(profile.prefs().HasKey("Data.previous"));
    w.data().Game.Level.Value(2);
    // The change to 2 falls inside the window of the first write, so the explicit save brings it
    // to the store. The document with level 1 moves to the previous key.
    SLS::Save();
    EXPECT_EQ(Stored(profile.prefs(), "Data.previous").Game.Level.Value(), 1);
    EXPECT_EQ(Stored(profile.prefs()).Game.Level.Value(), 2);
}

TEST(SaveLoadSystem, ABatchHoldsItsSavesAndWritesThemAsOne) {
    test::ScratchProfile profile;
    SaveWorld w(profile.prefs());
    {
        // The batch lasts as long as this object, so the closing brace of the block is where the
        // held saves are written.
        const game::SaveBatch purchase;
        w.data().Game.Coins.Value(40); // a throttled save
        SLS::Save();                   // an immediate one
        {
            // Batches nest, and only the end of the outermost one may write. Otherwise the store
            // would hold the upgrade's level without its new price.
            const game::SaveBatch inner;
            w.data().Game.SpeedUpgradeLVL.Value(1);
        }
        EXPECT_TRUE(w.writes.empty()) << "an inner batch ending writes nothing";
        w.data().Game.SpeedUpgradeSum.Value(20);
        EXPECT_FALSE(profile.prefs().HasKey("Data"));
    }
    // An immediate save was asked for inside the batch, so its end writes at once, and one
    // document holds all three values.
    ASSERT_EQ(w.writes.size(), 1u);
    const auto stored = Stored(profile.prefs()).Game;
    EXPECT_EQ(stored.Coins.Value(), 40);
    EXPECT_EQ(stored.SpeedUpgradeLVL.Value(), 1);
    EXPECT_EQ(stored.SpeedUpgradeSum.Value(), 20);

    // Inside the window that write opened, a batch of throttled saves waits for its end.
    {
        const game::SaveBatch later;
        w.data().Game.Coins.Value(30);
    }
    // This batch held no explicit save, so its end does not force a write past the throttle. The
    // change goes out when the window closes, within the 90 frames below.
    EXPECT_EQ(w.writes.size(), 1u);
    w.rt.Run(90);
    EXPECT_EQ(w.writes.size(), 2u);
    EXPECT_EQ(Stored(profile.prefs()).Game.Coins.Value(), 30);
}

TEST(SaveLoadSystem, WritesSurviveARestart) {
    test::ScratchProfile profile;
    {
        // The inner block destroys the first world before the profile is reopened, as quitting the
        // game would.
        SaveWorld w(profile.prefs());
        w.data().Game.Coins.Value(77);
        w.data().Settings.SoundEnabled.Value(false);
        // The sound setting changes right after the coins, inside the window of their write, so it
        // needs this save to be stored before the world ends.
        SLS::Save();
    }
    // The destroyed component no longer counts as the instance, which lets the next world's
    // component take its place.
    EXPECT_EQ(SaveLoadSystem::Instance(), nullptr);
    profile.Reopen();
    SaveWorld again(profile.prefs());
    EXPECT_EQ(again.data().Game.Coins.Value(), 77);
    EXPECT_FALSE(again.data().Settings.SoundEnabled.Value());
}

// No value for previous means that the key is never set, which is a different case from a key
// holding unreadable text.
struct DamagedCase {
    const char* name;
    std::optional<std::string> previous; // "Data.previous" before the run
    int expectedLevel;                   // what the record starts with
};

class DamagedRecord : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedRecord, IsKeptAsideAndRecoveredOrStartedFresh) {
    test::ScratchProfile profile;
    // The text breaks off inside a key, like a write that was cut short, so it cannot be parsed at
    // all.
    const std::string damaged = "{\"Game\":{\"Level\":{\"Val";
    ASSERT_TRUE(profile.prefs().SetString("Data", damaged));
    if (GetParam().previous) {
        ASSERT_TRUE(profile.prefs().SetString("Data.previous", *GetParam().previous));
    }
    // The capture has to start before the world, since the damage is found and logged while the
    // component is being created.
    engine::log::Capture capture;
    SaveWorld w(profile.prefs());
    EXPECT_EQ(w.data().Game.Level.Value(), GetParam().expectedLevel);
    EXPECT_EQ(profile.prefs().GetString("Data.corrupt"), damaged);
    EXPECT_TRUE(capture.Contains("Data.corrupt"));
    // Nothing is written until the game changes something; then the unreadable text stays put.
    EXPECT_EQ(profile.prefs().GetString("Data"), damaged);
    // This first save replaces the damaged text with the recovered record, so the level must still
    // be the expected one. The copy set aside has to survive that write.
    w.data().Game.Coins.Value(1);
    EXPECT_EQ(Stored(profile.prefs()).Game.Level.Value(), GetParam().expectedLevel);
    EXPECT_EQ(profile.prefs().GetString("Data.corrupt"), damaged);
}

// A previous document with nothing but a level is good enough to recover from, and its other cells
// take their defaults. When both documents are damaged the record starts at level 0.
INSTANTIATE_TEST_SUITE_P(Cases, DamagedRecord,
                         ::testing::Values(DamagedCase{"NoPreviousStartsFresh", std::nullopt, 0},
                                           DamagedCase{"GoodPreviousIsRecovered",
                                                       R"({"Game":{"Level":{"Value":6}}})", 6},
                                           DamagedCase{"DamagedPreviousStartsFresh", "[[[", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SaveLoadSystem, WrongTypesKeepDefaultsAndAreLogged) {
    test::ScratchProfile profile;
    ASSERT_TRUE(profile.prefs().SetString(
        "Data", R"({"Game":{"Level":{"Value":"two"},"Coins":{"Value":9}}})"));
    engine::log::Capture capture;
    SaveWorld w(profile.prefs());
    EXPECT_EQ(w.data().Game.Level.Value(), 0);
    EXPECT_EQ(w.data().Game.Coins.Value(), 9);
    // The log names the full path of the rejected cell, so the bad value can be found in the
    // document.
    EXPECT_TRUE(capture.Contains("Game.Level.Value"));
    // A document that can be read is not treated as damaged: only the single value is dropped, and
    // no copy is set aside.
    EXPECT_FALSE(profile.prefs().HasKey("Data.corrupt"));
}

TEST(SaveLoadSystem, SecondSaveComponentLeavesTheFirstAsInstance) {
    test::ScratchProfile profile;
    SaveWorld w(profile.prefs());
    // The newcomer must not take over, or SLS would hand out a different record from the one the
    // game already uses.
    w.rt.CreateObject("another").AddComponent<SaveLoadSystem>(profile.prefs());
    EXPECT_EQ(SaveLoadSystem::Instance(), w.system);
}

TEST(SaveLoadSystem, AChangeIsSavedByTheComponentThatKeepsTheRecord) {
    // Two profiles, two save components: the second's change reaches the second's store, not
    // a write of the first's record.
    test::ScratchProfile first, second;
    SaveWorld w(first.prefs());
    auto& other = w.rt.CreateObject("other").AddComponent<SaveLoadSystem>(second.prefs());
    // SLS leads to the first component, so the change below is made through the second one's own
    // record. A save sent to the instance would land in the wrong profile.
    ASSERT_EQ(SaveLoadSystem::Instance(), w.system);
    other.Data()->Game.Coins.Value(7);
    EXPECT_EQ(Stored(second.prefs()).Game.Coins.Value(), 7);
    EXPECT_FALSE(first.prefs().HasKey("Data"));

    // A record no component keeps (a parsed document, a copy) saves nothing when changed.
    game::SaveLoadData loose = Stored(second.prefs());
    loose.Game.Coins.Value(8);
    // The loose record holds 8 while the store still holds 7: reading a document does not tie the
    // result to the store it came from.
    EXPECT_EQ(Stored(second.prefs()).Game.Coins.Value(), 7);
}

TEST(SLS, WithoutASaveComponentLogsAndDoesNothing) {
    engine::log::Capture capture;
    // This relies on earlier worlds clearing the instance when they are destroyed. Callers get
    // null here and have to check for it, while Save() only logs.
    EXPECT_EQ(SLS::Data(), nullptr);
    SLS::Save();
    EXPECT_TRUE(capture.Contains("no save component"));
}

} // namespace
