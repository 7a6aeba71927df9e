// The win screen as a 720 x 1280 phone shows it, drawn by the renderer offscreen: the counted
// earnings, the unlock card with the next hero, the multiplier gauge with its arrow and both
// buttons leave their ink where they are laid out. Skipped where no offscreen OpenGL exists.

#include "engine/render/gl/headless_renderer.hpp"
#include "engine/render/render_frame.hpp"
#include "engine/render_scene/scene_renderer.hpp"
#include "game/battle/FingerMover.hpp"
#include "game/meta/FillCharacterController.hpp"
#include "game/ui/WinUI.hpp"
#include "hud_world.hpp"

namespace {

using engine::Color;

struct Picture {
    engine::render::Image image;

    // Pixels of the element's screen rectangle whose colour is within `tolerance` of `c`.
    int Count(const engine::ui::ElementGeometry& g, Color c, float tolerance = 0.12f) const {
        const engine::ui::Rect r = g.ScreenRect();
        int n = 0;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
                if (x < 0 || y < 0 || x >= image.width || y >= image.height) continue;
                const Color p = image.Get(x, image.height - 1 - y); // rows run from the top
                if (std::abs(p.r - c.r) < tolerance && std::abs(p.g - c.g) < tolerance &&
                    std::abs(p.b - c.b) < tolerance)
                    ++n;
            }
        return n;
    }
    int Area(const engine::ui::ElementGeometry& g) const {
        const engine::ui::Rect r = g.ScreenRect();
        return static_cast<int>(r.width * r.height);
    }
};

TEST(WinScreenPicture, ShowsTheCountTheUnlockCardTheArrowAndBothButtons) {
    test::HudWorld h;
    auto renderer = engine::render::CreateHeadlessRenderer(engine::render::HeadlessKind::Offscreen);
    if (renderer->Name() == "null") GTEST_SKIP() << "no offscreen OpenGL here";
    h.ui().SetScreenSize({720, 1280});
    h.Touch();
    h.Win(12, 3);
    h.Seconds(3.0f);
    game::WinUI& win = *h.menu().winUI;
    ASSERT_TRUE(win.getRewardButton->IsInteractable());
    ASSERT_TRUE(win.closeWithoutRewardButton->IsInteractable());
    ASSERT_EQ(h.menu().DiamondsText->text(), "36");

    engine::render::RenderFrame frame;
    h.w.rt.Module<engine::render::SceneRenderer>().Collect(frame, 720, 1280);
    renderer->Render(frame);
    const auto captured = renderer->CaptureLastFrame();
    ASSERT_TRUE(captured);
    const Picture picture{*captured};
    const auto geometry = [&](const engine::GameObject& o) {
        const auto g = h.ui().GeometryOf(o);
        EXPECT_TRUE(g) << o.name();
        return g.value_or(engine::ui::ElementGeometry{});
    };

    // The count: gold digits on their dark pill.
    const auto count = geometry(h.menu().DiamondsText->gameObject());
    EXPECT_GT(picture.Count(count, Color::Rgb(255, 200, 50)), picture.Area(count) / 30);
    // The unlock card: white, with the next hero's picture in it.
    game::FillCharacterController& unlock = *h.menu().FillCharacterController;
    const auto card = geometry(*unlock.FilleOBJ);
    EXPECT_GT(picture.Count(card, Color::White(), 0.05f), picture.Area(card) / 3);
    EXPECT_GT(
        picture.Count(geometry(unlock.BackImage->gameObject()), Color::Rgb(170, 204, 245), 0.2f),
        200)
        << "the free skin's daylight backdrop shows through the half-drawn cover";
    // The gauge: its gold middle band and the white arrow.
    const auto gauge = geometry(h.menu().X3CanvasGroup->gameObject());
    EXPECT_GT(picture.Count(gauge, Color::Rgb(255, 190, 40)), 500);
    EXPECT_GT(picture.Count(gauge, Color::White(), 0.05f), 300);
    // Both buttons, the reward one green.
    const auto reward = geometry(win.getRewardButton->gameObject());
    EXPECT_GT(picture.Count(reward, Color::Rgb(70, 200, 85), 0.15f), picture.Area(reward) / 3);
    const auto close = geometry(win.closeWithoutRewardButton->gameObject());
    EXPECT_GT(picture.Count(close, Color::White(), 0.1f), 100) << "its caption";
}

} // namespace
