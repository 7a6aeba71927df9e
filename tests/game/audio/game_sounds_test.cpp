// GameSounds in the main scene: which sound (and vibration) each game event plays, and the
// saved sound and vibration settings switching them, from the start and on every change.

#include "engine/scene/game_object.hpp"
#include "engine/ui/button.hpp"
#include "game/audio/GameSounds.hpp"
#include "game/core/GameC.hpp"
#include "game/save/SLS.hpp"
#include "game/save/SaveLoadData.hpp"
#include "game/scenes/MainScene.hpp"
#include "tests/game/support/fake_services.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

// The main scene on fake services, started (GameC has raised its first OnLevelStart).
struct SoundWorld {
    // Declared before the runtime because the scene is built on these services: they must exist
    // first and, as members are destroyed in reverse order, outlast it.
    test::FakeServices fakes;
    engine::Runtime rt;

    explicit SoundWorld(const std::string& saved = "") {
        // The save has to be in the preferences before the scene loads, or the first frame would
        // run on default settings. An empty argument leaves the key unset.
        if (!saved.empty()) fakes.profile.prefs().SetString("Data", saved);
        rt.AddSceneToBuild(std::string(game::kMainSceneName),
                           game::MainSceneBuilder(fakes.services(), {.networkTime = false}));
        rt.LoadSceneNow(0);
        rt.Run(3);
    }
    // Dereferences the instance unchecked, so it is for use after the constructor has loaded the
    // scene.
    game::GameC& game() { return *game::GameC::Instance(); }
};

// Both lists are compared in full and in order, so an extra sound fails a case just as a missing
// one does.
struct EventCase {
    const char* name;
    std::function<void(SoundWorld&)> happen;
    Names sounds;
    Names vibrations;
};

class GameSoundsPlay : public ::testing::TestWithParam<EventCase> {};

TEST_P(GameSoundsPlay, TheSoundOfEachEvent) {
    SoundWorld w;
    // Also a precondition: a sound made while starting would otherwise be counted as the event's
    // own.
    ASSERT_TRUE(w.fakes.sounds.empty()) << "starting up is silent";
    GetParam().happen(w);
    EXPECT_EQ(w.fakes.sounds, GetParam().sounds);
    EXPECT_EQ(w.fakes.vibrations, GetParam().vibrations);
}

INSTANTIATE_TEST_SUITE_P(
    Events, GameSoundsPlay,
    ::testing::Values(
        EventCase{"BattleStart", [](SoundWorld& w) { w.game().OnFinish.Raise(); }, {"fight"}, {}},
        EventCase{"TheHerosPunchLands",
                  [](SoundWorld& w) { w.game().OnPunch.Raise(); },
                  {"punch"},
                  {"punch"}},
        EventCase{"ATapAloneIsSilent",
                  [](SoundWorld& w) { w.game().OnPlayerInputPunch.Raise(); },
                  {},
                  {}},
        EventCase{"TheEnemysPunchLands",
                  [](SoundWorld& w) { w.game().OnEnemyPunch.Raise(); },
                  {"hit"},
                  {"hit"}},
        EventCase{"TheKnockoutOncePerLevel",
                  [](SoundWorld& w) {
                      // Three raises within one level give one knockout. RestartLevel arms it
                      // again, so the raise after it gives the second, and two are expected from
                      // four raises.
                      for (int i = 0; i < 3; ++i)
                          w.game().OnFinalPunch.Raise();
                      w.game().RestartLevel();
                      w.game().OnFinalPunch.Raise();
                  },
                  {"knockout", "knockout"},
                  {"knockout", "knockout"}},
        EventCase{"AWin", [](SoundWorld& w) { w.game().LevelEnd(true); }, {"win"}, {}},
        EventCase{"ALoss", [](SoundWorld& w) { w.game().LevelEnd(false); }, {"lose"}, {}},
        // Every piece into a complete costume raises OnAllFilled again; only completing it is
        // heard, again after a loss broke it and on every level.
        EventCase{"TheCostumeCompleted",
                  [](SoundWorld& w) {
                      auto& g = w.game();
                      // Traced through: the first fill sounds, the second is a repeat and silent,
                      // the loss arms it and the third fill sounds, then the restart arms it and
                      // the fourth sounds. Four fills give three sounds.
                      g.OnAllDisfilled.Raise();
                      g.OnAllFilled.Raise();
                      g.OnAllFilled.Raise();
                      g.OnAllDisfilled.Raise();
                      g.OnAllFilled.Raise();
                      g.RestartLevel();
                      g.OnAllFilled.Raise();
                  },
                  {"costume", "costume", "costume"},
                  {"costume", "costume", "costume"}},
        EventCase{"AButtonClicked",
                  [](SoundWorld& w) {
                      // The button is created after the scene has started, so its click is heard
                      // without the scene having known of it beforehand.
                      auto& button =
                          w.rt.CreateObject("restartButton").AddComponent<engine::ui::Button>();
                      button.Press();
                      // The second press comes while the button can't be used and must add
                      // nothing, which leaves one sound for two presses.
                      button.SetInteractable(false);
                      button.Press();
                  },
                  {"button"},
                  {}},
        EventCase{"ARunComponentsOwnSounds",
                  [](SoundWorld&) {
                      // These go through the free function rather than a game event. The gate is
                      // the one of the four without a vibration, hence four sounds and three
                      // vibrations.
                      game::PlaySound(game::GameSound::Piece);
                      game::PlaySound(game::GameSound::Diamond);
                      game::PlaySound(game::GameSound::PieceLost);
                      game::PlaySound(game::GameSound::Gate);
                  },
                  {"piece", "diamond", "piece-lost", "gate"},
                  {"piece", "diamond", "piece-lost"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GameSounds, PlaySoundWithoutTheMainSceneDoesNothing) {
    // No SoundWorld is made here, so the instance must be null. Worlds made by earlier tests in
    // the same process must therefore have cleared it when they were destroyed.
    EXPECT_EQ(game::GameSounds::Instance(), nullptr);
    game::PlaySound(game::GameSound::Win); // a level scene tested on its own has no main scene
}

struct SettingsCase {
    const char* name;
    bool sound;
    bool vibration;
};

class GameSoundsSettings : public ::testing::TestWithParam<SettingsCase> {};

// The saved settings hold from the first frame, and a change of them (whoever makes it: the
// settings panel's toggles write these values) holds from then on.
TEST_P(GameSoundsSettings, SwitchSoundAndVibration) {
    const SettingsCase& c = GetParam();
    // Doubled braces are fmt's escape for a literal one, and a bool prints as true or false. With
    // sound off and vibration on the text is
    // {"Settings":{"SoundEnabled":{"Value":false},"VibrationEnabled":{"Value":true}}}.
    SoundWorld w(fmt::format(R"({{"Settings":{{"SoundEnabled":{{"Value":{}}},)"
                             R"("VibrationEnabled":{{"Value":{}}}}}}})",
                             c.sound, c.vibration));
    // The services themselves are checked before an event is raised, so the saved values must have
    // reached them during start-up.
    EXPECT_EQ(w.fakes.audio.Enabled(), c.sound);
    EXPECT_EQ(w.fakes.haptics.Enabled(), c.vibration);
    w.game().OnEnemyPunch.Raise();
    EXPECT_EQ(w.fakes.sounds, c.sound ? Names{"hit"} : Names{});
    EXPECT_EQ(w.fakes.vibrations, c.vibration ? Names{"hit"} : Names{});

    // A reference to the live settings, not a copy: writing through it is what has to reach the
    // services, with no reload or restart.
    game::SettingsData& settings = game::SLS::Data()->Settings;
    settings.SoundEnabled.Value(!c.sound);
    settings.VibrationEnabled.Value(!c.vibration);
    // Clearing both records lets the second half compare whole lists again. Without it the first
    // punch's "hit" would still be there whenever a setting began switched on.
    w.fakes.sounds.clear();
    w.fakes.vibrations.clear();
    w.game().OnEnemyPunch.Raise();
    EXPECT_EQ(w.fakes.sounds, !c.sound ? Names{"hit"} : Names{});
    EXPECT_EQ(w.fakes.vibrations, !c.vibration ? Names{"hit"} : Names{});
    EXPECT_EQ(w.fakes.haptics.Enabled(), !c.vibration);
}

// All four combinations are saved, and the test then flips both values, so each setting is
// switched in both directions.
INSTANTIATE_TEST_SUITE_P(Saved, GameSoundsSettings,
                         ::testing::Values(SettingsCase{"BothOn", true, true},
                                           SettingsCase{"SoundOff", false, true},
                                           SettingsCase{"VibrationOff", true, false},
                                           SettingsCase{"BothOff", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
