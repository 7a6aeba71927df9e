// Sound in the real program: a headless run never loads the audio library (the dynamic loader's
// own account, LD_DEBUG=files, lists every library the process loads), a windowed run opens
// the sound device through it, and a window without a sound device runs on, saying so once.
// Windowed runs use SDL's offscreen video driver and are skipped where no window can be opened.
// The first level's run, headless, traces its sounds and vibrations as the saved settings say.

#include "suitup_process.hpp"

#include <map>
#include <optional>
#include <sstream>

namespace integration {
namespace {

constexpr const char* kMixer = "libSDL2_mixer";

class SoundRun : public SuitupTest {
  protected:
    // A windowed run of a few frames; nullopt (the test is skipped) without a window.
    std::optional<Finished> Window(std::vector<std::string> env) {
        env.push_back("SDL_VIDEODRIVER=offscreen");
        auto run = Run({"--profile", "p", "--frames", "5", "--dt", "0.0166667"}, env);
        if (run.output.find("no display: running headless") != std::string::npos)
            return std::nullopt;
        EXPECT_EQ(run.status, 0) << run.err;
        return run;
    }

    // Sound and vibration records of the first level's run, counted as "type:name".
    std::map<std::string, int> FirstLevelFeedback(bool sound, bool vibration) {
        // A saved setting is kept as {"Value": ...}.
        const nlohmann::json settings{{"SoundEnabled", {{"Value", sound}}},
                                      {"VibrationEnabled", {{"Value", vibration}}}};
        const auto set = Run({"prefs", "--profile", "p", "--set",
                              "Data=" + nlohmann::json{{"Settings", settings}}.dump()});
        EXPECT_EQ(set.status, 0) << set.output;
        const auto script = std::filesystem::path(SUITUP_SOURCE_DIR) / "tests" / "integration" /
                            "first_level_line.txt";
        const auto run =
            Run({"--headless", "--profile", "p", "--script", script.string(), "--trace", "t"});
        EXPECT_EQ(run.status, 0) << run.output;
        std::map<std::string, int> counts;
        for (const auto& r : Records("t"))
            if (r["type"] == "sound" || r["type"] == "haptic")
                ++counts[r["type"].get<std::string>() + ":" + r["name"].get<std::string>()];
        return counts;
    }

    static int LinesWith(const std::string& text, const std::string& what) {
        std::istringstream in(text);
        int n = 0;
        for (std::string line; std::getline(in, line);)
            n += line.find(what) != std::string::npos ? 1 : 0;
        return n;
    }
};

TEST_F(SoundRun, HeadlessLoadsNoAudioLibrary) {
    const auto run = Run({"--headless", "--profile", "p", "--frames", "30"}, {"LD_DEBUG=files"});
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_NE(run.err.find("libc.so"), std::string::npos) << "the loader gave no account";
    EXPECT_EQ(run.err.find(kMixer), std::string::npos);
}

TEST_F(SoundRun, TheFirstLevelsFeedbackFollowsTheSavedSettings) {
    // Along the line: fourteen pieces, the costume once, twenty-one diamonds, one gate, no piece
    // knocked off (the line takes the free lanes), the fight.
    const std::map<std::string, int> sounds{{"sound:piece", 14},
                                            {"sound:costume", 1},
                                            {"sound:diamond", 21},
                                            {"sound:gate", 1},
                                            {"sound:fight", 1}};
    const std::map<std::string, int> vibrations{
        {"haptic:piece", 14}, {"haptic:costume", 1}, {"haptic:diamond", 21}};
    auto both = sounds;
    both.insert(vibrations.begin(), vibrations.end());
    EXPECT_EQ(FirstLevelFeedback(true, true), both);
    EXPECT_EQ(FirstLevelFeedback(true, false), sounds);
    EXPECT_EQ(FirstLevelFeedback(false, true), vibrations);
    EXPECT_TRUE(FirstLevelFeedback(false, false).empty());
}

TEST_F(SoundRun, AWindowOpensTheSoundDeviceThroughTheMixer) {
    const auto run = Window({"LD_DEBUG=files", "SDL_AUDIODRIVER=dummy"});
    if (!run) GTEST_SKIP() << "no window here";
    EXPECT_NE(run->err.find(kMixer), std::string::npos);
    EXPECT_EQ(LinesWith(run->err, "suitup: audio: 48000 Hz, 4 mixer channels (dummy)"), 1)
        << run->err;
}

TEST_F(SoundRun, AWindowWithoutASoundDeviceRunsOnSayingSoOnce) {
    const auto run = Window({"SDL_AUDIODRIVER=no-such-driver"});
    if (!run) GTEST_SKIP() << "no window here";
    EXPECT_EQ(LinesWith(run->err, "audio: no sound device"), 1) << run->err;
    EXPECT_EQ(LinesWith(run->err, "suitup: "), LinesWith(run->err, "")) << run->err;
}

} // namespace
} // namespace integration
