// The loading cover: opaque and catching every press from a level load's start until 0.4 s
// after the level is in; clear by then. A load that starts while it fades keeps it up.

#include "hud_world.hpp"

namespace {

struct Cover : ::testing::Test {
    test::HudWorld h;

    float Alpha() const { return h.menu().blackImage->alpha(); }
    bool Blocks() {
        const engine::GameObject* hit = h.ui().Raycast(h.ui().screenSize() * 0.5f);
        return hit && hit->name() == "blackImage";
    }
    // Frames from now until the level loader reports the level in.
    int UntilLoaded() {
        const int before = LoadedCount();
        int frames = 0;
        while (LoadedCount() == before && frames < 120) {
            h.w.rt.Step();
            ++frames;
        }
        return frames;
    }
    int LoadedCount() const {
        int n = 0;
        for (const auto& r : h.w.trace)
            n += r["type"] == "event" && r["name"] == "OnLevelLoaded" ? 1 : 0;
        return n;
    }
};

TEST_F(Cover, IsOpaqueAndBlocksUntilFourTenthsAfterTheLoad) {
    h.game().RestartLevel();
    EXPECT_EQ(Alpha(), 1.0f);
    EXPECT_TRUE(Blocks());
    EXPECT_FALSE(h.menu().restartButton->IsInteractable());
    UntilLoaded();
    EXPECT_EQ(Alpha(), 1.0f);
    h.Seconds(0.15f);
    EXPECT_EQ(Alpha(), 1.0f) << "0.2 s before it starts fading";
    EXPECT_TRUE(Blocks());
    h.Seconds(0.15f); // 0.3 s: fading
    EXPECT_GT(Alpha(), 0.0f);
    EXPECT_LT(Alpha(), 1.0f);
    EXPECT_TRUE(Blocks());
    EXPECT_TRUE(h.menu().restartButton->IsInteractable());
    h.Seconds(0.12f); // 0.42 s
    EXPECT_EQ(Alpha(), 0.0f);
    EXPECT_FALSE(Blocks());
}

TEST_F(Cover, APressWhileTheLevelLoadsDoesNotStartTheRun) {
    h.game().RestartLevel();
    h.Touch();
    UntilLoaded();
    h.Touch();
    EXPECT_EQ(h.w.CountEvent("OnGameStart"), 0);
    ASSERT_TRUE(h.w.Playable());
    h.Touch();
    EXPECT_EQ(h.w.CountEvent("OnGameStart"), 1);
}

TEST_F(Cover, ALoadStartingWhileItFadesKeepsItUp) {
    h.game().RestartLevel();
    UntilLoaded();
    h.Seconds(0.3f); // fading
    ASSERT_LT(Alpha(), 1.0f);
    h.game().RestartLevel(); // the store's exit or the testers' console could do it now
    EXPECT_EQ(Alpha(), 1.0f);
    EXPECT_TRUE(Blocks());
    h.Seconds(0.3f); // the first load's timers would have cleared it by now
    EXPECT_TRUE(Blocks());
    EXPECT_GT(Alpha(), 0.0f);
    ASSERT_TRUE(h.w.Playable());
    EXPECT_EQ(Alpha(), 0.0f);
}

} // namespace
