/*
 * Tests how a shown ad takes over drawing and pointer input, and where banners are placed. A
 * fixture steps the runtime until the simulated network has a video, then the same network object
 * decides both what is drawn and whether a pointer belongs to the ad. The banner tests need no
 * runtime: they compare computed rectangles, whose y grows upwards from the bottom edge.
 */
#include "ad_overlay_view.hpp"
#include "engine/platform/services/simulated_ad_network.hpp"
#include "engine/scene/runtime.hpp"

#include <gtest/gtest.h>

namespace app {
namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 1280;

engine::PointerEvent Press(engine::Vec2 at) {
    return {engine::PointerEvent::Phase::Down, 0, at};
}

engine::Vec2 Centre(const engine::render::Rect& r) {
    return {r.x + r.width / 2.0f, r.y + r.height / 2.0f};
}

struct OverlayTest : ::testing::Test {
    engine::Runtime rt;
    engine::SimulatedAdNetwork net{rt};
    std::vector<std::string> notes;

    void SetUp() override {
        net.rewardedVideoClosed.Add([this](const std::string&) { notes.push_back("closed"); });
        net.rewardedVideoClicked.Add([this](const std::string&) { notes.push_back("clicked"); });
        net.rewardedVideoRewarded.Add(
            [this](const engine::AdReward&) { notes.push_back("rewarded"); });
        // The video only becomes available after some frames. The limit of 120 turns a network
        // that never loads one into a failed assertion instead of an endless loop.
        for (int i = 0; i < 120 && !net.IsRewardedVideoAvailable(); ++i)
            rt.Step();
        ASSERT_TRUE(net.IsRewardedVideoAvailable());
    }
    // Draws into a fresh list, so the count is the overlay's own and 0 means it drew nothing.
    std::size_t Items() {
        engine::render::CanvasDrawList list;
        AppendAdOverlay(net, kWidth, kHeight, list);
        return list.Size();
    }
};

TEST_F(OverlayTest, TheShownVideoTakesEveryPointerAndItsCloseControlClosesIt) {
    const auto layout = LayoutAdOverlay(kWidth, kHeight);
    EXPECT_FALSE(RouteToAdOverlay(net, Press(Centre(layout.panel)), kWidth, kHeight))
        << "nothing shown";
    EXPECT_EQ(Items(), 0u);

    net.ShowRewardedVideo();
    EXPECT_GT(Items(), 0u);
    EXPECT_TRUE(RouteToAdOverlay(net, Press(Centre(layout.panel)), kWidth, kHeight));
    EXPECT_TRUE(RouteToAdOverlay(net, {engine::PointerEvent::Phase::Up, 0, Centre(layout.panel)},
                                 kWidth, kHeight));
    EXPECT_TRUE(RouteToAdOverlay(net, Press(Centre(layout.closeButton)), kWidth, kHeight));
    // The overlay is gone as soon as the press returns, while the notes are compared only after
    // one more step.
    EXPECT_FALSE(net.overlay());
    rt.Step();
    EXPECT_EQ(notes, (std::vector<std::string>{"clicked", "closed"})) << "closed early: no reward";
    EXPECT_EQ(Items(), 0u);
}

TEST(BannerLayout, StandardSizesOnTheRequestedEdge) {
    struct Case {
        engine::BannerSize size;
        engine::BannerPosition position;
        engine::render::Rect expected;
    };
    // One unit is 1280 / 640 = 2 pixels here. Standard is 320 x 50 units, so 640 x 100 pixels with
    // x = (720 - 640) / 2 = 40. A top banner starts at 1280 minus its height, which is 780 for
    // Rectangle.
    const Case cases[] = {
        {engine::BannerSize::Standard, engine::BannerPosition::Bottom, {40, 0, 640, 100}},
        {engine::BannerSize::Large, engine::BannerPosition::Bottom, {40, 0, 640, 200}},
        {engine::BannerSize::Rectangle, engine::BannerPosition::Top, {60, 780, 600, 500}},
        {engine::BannerSize::Smart, engine::BannerPosition::Top, {0, 1180, 720, 100}},
    };
    for (const auto& c : cases) {
        engine::BannerRequest request;
        request.size = c.size;
        request.position = c.position;
        const auto r = BannerRect(request, kWidth, kHeight);
        EXPECT_FLOAT_EQ(r.x, c.expected.x);
        EXPECT_FLOAT_EQ(r.y, c.expected.y);
        EXPECT_FLOAT_EQ(r.width, c.expected.width);
        EXPECT_FLOAT_EQ(r.height, c.expected.height);
    }
}

// On a screen wider than a phone's the interface is scaled by the height, and so is the banner:
// it must not grow over the controls above the strip the interface leaves for it.
TEST(BannerLayout, AWideScreenScalesTheBannerByItsHeight) {
    engine::BannerRequest request;
    request.position = engine::BannerPosition::Bottom;
    // The scale is 720 / 640 = 1.125, which gives 360 x 56.25 pixels at x = 460.
    const auto r = BannerRect(request, 1280, 720);
    EXPECT_FLOAT_EQ(r.height, 50.0f * 720.0f / 640.0f); // 100 units of the 1280-high reference
    EXPECT_FLOAT_EQ(r.width, 320.0f * 720.0f / 640.0f);
    EXPECT_FLOAT_EQ(r.x, (1280.0f - r.width) / 2.0f);
}

} // namespace
} // namespace app
