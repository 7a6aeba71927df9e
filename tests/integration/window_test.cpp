// The game in a window, as a player sees its frames. SDL's offscreen video driver gives the
// program a real window and OpenGL context without a display; where it has none the program
// falls back to headless and these tests are skipped.

#include "suitup_process.hpp"

#include <optional>
#include <regex>

namespace integration {
namespace {

class WindowRun : public SuitupTest {
  protected:
    // A windowed run of `frames` frames of fixed duration in a fresh profile; false (and the
    // test skipped) when no window could be opened.
    bool Play(int frames, const std::string& shot, std::vector<std::string> extra = {}) {
        std::vector<std::string> args = {
            "--profile", "p" + std::to_string(++runs_), "--dt",         "0.0166667",
            "--frames",  std::to_string(frames),        "--screenshot", shot};
        args.insert(args.end(), extra.begin(), extra.end());
        const auto run = Run(args, {"SDL_VIDEODRIVER=offscreen"});
        if (run.output.find("no display: running headless") != std::string::npos) return false;
        EXPECT_EQ(run.status, 0) << run.output;
        return run.status == 0;
    }

    // How many distinct colours a screenshot holds.
    std::optional<long> Colours(const std::string& shot) const {
        const auto run = RunProgram(PNG_COLORS_BINARY, {shot, "1"});
        std::smatch m;
        if (!std::regex_search(run.output, m, std::regex(R"((\d+) distinct colours)")))
            return std::nullopt;
        return std::stol(m[1]);
    }

  private:
    int runs_ = 0;
};

TEST_F(WindowRun, ALevelLoadsUnderTheLoadingCoverAndShowsOnceItLifts) {
    if (!Play(10, "probe.png", {"--trace", "t.jsonl"})) GTEST_SKIP() << "no window here";
    int loaded = -1; // the frame whose last step loads the first level's scene
    for (const auto& r : Records("t.jsonl"))
        if (r["type"] == "scene" && r["op"] == "load" && r["index"] == 1) loaded = r["frame"];
    ASSERT_GT(loaded, 1);

    ASSERT_TRUE(Play(loaded - 1, "before.png"));
    ASSERT_TRUE(Play(loaded, "loading.png"));
    ASSERT_TRUE(Play(loaded + 1, "after.png"));
    ASSERT_TRUE(Play(loaded + 40, "shown.png"));
    const auto before = Colours("before.png"), loading = Colours("loading.png"),
               after = Colours("after.png"), shown = Colours("shown.png");
    ASSERT_TRUE(before && loading && after && shown);
    // No half-made level is ever seen: the cover is opaque from the start until 0.2 s after the
    // level is in (then it fades), so the frames around the load are all the cover's black.
    EXPECT_LE(*before, 8) << "the cover before the load";
    EXPECT_LE(*loading, 8) << "the cover while the level loads";
    EXPECT_LE(*after, 8) << "the cover the frame after";
    EXPECT_GT(*shown, *after + 100) << "the level in full once the cover has lifted";
}

} // namespace
} // namespace integration
