// Sound in the real program: a headless run never loads the audio library (the dynamic loader's
// own account, LD_DEBUG=files, lists every library the process loads), a windowed run opens
// the sound device through it, and a window without a sound device runs on, saying so once.
// Windowed runs use SDL's offscreen video driver and are skipped where no window can be opened.

#include "suitup_process.hpp"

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
