// The steered hero stays well inside the view through the whole run of a shipped level, bends
// included, as the built-in player plays it (the real game, headless, on a portrait phone screen).

#include "auto_player.hpp"
#include "engine/camera/camera.hpp"
#include "engine/camera/camera_rig.hpp"
#include "engine/platform/trace/trace.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/runtime.hpp"
#include "game/run/PointerController.hpp"
#include "level_validation.hpp"
#include "session.hpp"
#include "tests/support/source_assets.hpp"
#include "tests/support/temp_folder.hpp"

#include <algorithm>
#include <cstdlib>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <string>

namespace app {
namespace {

// How far the hero may be from the middle of the screen, in halves of the screen: 0.8 keeps
// its feet and head a tenth of the screen inside every edge.
constexpr float kMargin = 0.8f;
constexpr float kHeroHeight = 2.0f;

struct ViewOfHero {
    int frames = 0;      // run frames looked at
    float worst = 0.0f;  // largest distance from the middle, in half screens
    long worstFrame = 0; // where it was
    std::string where;
};

// Plays the level of build position `index` and measures where the hero was drawn on every frame
// of the run, from the first touch to the finish cinematic.
ViewOfHero PlayAndWatch(const std::filesystem::path& profile, int index) {
    RunOptions options;
    options.headless = true;
    options.dt = 1.0 / 60.0;
    options.profile = profile;
    auto made = Session::Create(options, false, StartAtLevel(index));
    if (auto* why = std::get_if<std::string>(&made)) {
        ADD_FAILURE() << *why;
        return {};
    }
    Session& session = *std::get<std::unique_ptr<Session>>(made);
    engine::Runtime& rt = session.runtime();

    AutoPlaySettings settings;
    settings.takeVideo = false;
    settings.summaries = nullptr;
    AutoPlayer player(rt, session.ui(), settings);
    bool running = false;
    bool finished = false;
    session.trace().SetListener([&](const engine::Trace::Record& r) {
        player.OnTrace(r);
        if (r["type"] != "event") return;
        if (r["name"] == "OnGameStart") running = true;
        if (r["name"] == "OnShowCinematick" || r["name"] == "OnFinish") finished = true;
    });

    ViewOfHero view;
    while (!finished && player.BeforeFrame() == AutoPlayer::State::Running) {
        rt.Step();
        player.AfterFrame();
        if (!running || finished) continue;
        const auto* pointer = game::PointerController::Instance();
        const engine::GameObject* hero = pointer ? pointer->Mover.Get() : nullptr;
        const auto* camera = engine::camera::Camera::Main(rt);
        if (!hero || !camera) continue;
        const engine::Vec2 screen = rt.Module<engine::camera::CameraRig>().screenSize();
        const engine::Transform& t = hero->transform();
        for (const engine::Vec3 at : {t.position(), t.position() + t.up() * kHeroHeight}) {
            const engine::Vec3 p = camera->WorldToScreenPoint(at, screen);
            float off = std::max(std::abs(p.x / screen.x * 2.0f - 1.0f),
                                 std::abs(p.y / screen.y * 2.0f - 1.0f));
            if (p.z <= 0.0f) off = 99.0f; // behind the camera
            if (off > view.worst) {
                view.worst = off;
                view.worstFrame = rt.time().FrameCount();
                view.where = fmt::format("screen ({:.0f}, {:.0f}) at hero ({:.1f}, {:.1f}, {:.1f})",
                                         p.x, p.y, at.x, at.y, at.z);
            }
        }
        ++view.frames;
    }
    session.trace().SetListener({});
    EXPECT_TRUE(finished) << "the run did not reach the finish: " << player.error();
    return view;
}

class HeroInView : public support::TempFolderTest, public testing::WithParamInterface<int> {
  protected:
    HeroInView() : TempFolderTest("suitup_hero_in_view") {}
    void SetUp() override {
        TempFolderTest::SetUp();
        support::UseSourceAssets();
    }
};

TEST_P(HeroInView, ThroughEveryBendOfTheRun) {
    const ViewOfHero view = PlayAndWatch(folder() / "profile", GetParam());
    EXPECT_GT(view.frames, 600);
    EXPECT_LE(view.worst, kMargin) << "frame " << view.worstFrame << ": " << view.where;
}

// Level 2 bends right and then left within its first half; level 12 bends three times, by up to
// 23 degrees. (Every one of the twenty levels passes; two keep the test short.)
INSTANTIATE_TEST_SUITE_P(ShippedLevels, HeroInView, testing::Values(1, 11),
                         [](const testing::TestParamInfo<int>& info) {
                             return fmt::format("Level{:02}", info.param + 1);
                         });

} // namespace
} // namespace app
