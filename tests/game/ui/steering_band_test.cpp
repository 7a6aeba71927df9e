// The middle of the screen stays free for steering: a press at x 0.5, y 0.3 to 0.7 reaches the
// touch input in every phase of a level that takes touches, on the first level and on later
// ones (with the upgrade panel and the store button shown), on a 9:16 and a 9:21 screen.

#include "game/core/CharacterType.hpp"
#include "hud_world.hpp"

namespace {

struct Band {
    const char* name;
    int savedLevel;
    engine::Vec2 screen;
};

class SteeringBand : public ::testing::TestWithParam<Band> {
  protected:
    void ExpectFree(test::HudWorld& h, const char* phase) {
        auto& ui = h.ui();
        for (float y = 0.3f; y <= 0.7001f; y += 0.05f) {
            const engine::GameObject* hit =
                ui.Raycast({0.5f * ui.screenSize().x, y * ui.screenSize().y});
            EXPECT_TRUE(hit && hit->name() == "InputSystem")
                << phase << ": y " << y << " is taken by " << (hit ? hit->name() : "nothing");
        }
    }
};

TEST_P(SteeringBand, ReachesTheTouchInput) {
    test::HudWorld h(GetParam().savedLevel);
    h.ui().SetScreenSize(GetParam().screen);
    h.w.rt.Step();
    if (GetParam().savedLevel > 0) {
        ASSERT_TRUE(h.Shown("UpgradesOBJ") && h.Shown("StoreButton"));
    }
    ExpectFree(h, "waiting for the first touch");
    h.Touch();
    h.menu().SetRefference(game::CharacterType::Balgrim);
    ExpectFree(h, "running");
    h.game().OnFinish.Raise();
    h.menu().UpdateFightProgressBar(0.4f);
    ExpectFree(h, "fighting");
}

INSTANTIATE_TEST_SUITE_P(Screens, SteeringBand,
                         ::testing::Values(Band{"FirstLevel", 0, {720, 1280}},
                                           Band{"LaterLevel", 3, {720, 1280}},
                                           Band{"TallPhone", 3, {1080, 2520}},
                                           Band{"WindowOfAnySize", 3, {600, 1000}}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
