// The settings panel: the gear's fades, the toggles saved and read back by the next run, the
// haptics switch following the saved vibration setting.

#include "game/ui/SettingsUI.hpp"
#include "hud_world.hpp"

namespace {

// Runs the panel inside a full HUD world: the tests click it by object name or call its methods
// directly, let game time pass at 60 frames a second, then read alphas, sprites and the stored
// document. Each fixture test gets a fresh world in which the panel starts closed. A whole fade
// lasts 0.2 s, so a wait of 0.25 s finds it finished. The next-run test builds its own world,
// since saved data has to go in through the constructor.
struct Settings : ::testing::Test {
    test::HudWorld h;

    game::SettingsUI& panel() const { return *h.menu().settingsUI; }
    float Alpha() const { return panel().underlayImage->alpha(); }
    std::vector<float> Alphas() const {
        return {panel().sound->alpha(), panel().vibration->alpha(),
                panel().soundButton->GetComponent<engine::ui::Image>()->alpha(),
                panel().vibrationButton->GetComponent<engine::ui::Image>()->alpha(), Alpha()};
    }
    // Looked at apart from the alphas because a closed panel must have its buttons switched off,
    // not merely transparent.
    bool VibrationShown() const {
        return panel().vibrationButton->gameObject().activeInHierarchy();
    }
};

TEST_F(Settings, TheGearFadesThePanelInAndOutInATwoTenthsOfASecond) {
    EXPECT_EQ(Alphas(), std::vector<float>(5, 0.0f));
    EXPECT_FALSE(VibrationShown());
    EXPECT_EQ(h.Click("settings"), ""); // the click and the first step of the fade
    EXPECT_TRUE(VibrationShown());
    EXPECT_GT(Alpha(), 0.0f);
    // The click has already started the fade, so six more frames put it a little past half way;
    // the bounds leave room for a frame more or less.
    h.Seconds(0.1f);
    EXPECT_GT(Alpha(), 0.4f);
    EXPECT_LT(Alpha(), 0.9f);
    h.Seconds(0.15f);
    EXPECT_EQ(Alphas(), std::vector<float>(5, 1.0f));
    EXPECT_TRUE(panel().isOpen());
    EXPECT_EQ(h.Click("settings"), "");
    h.Seconds(0.25f);
    EXPECT_EQ(Alphas(), std::vector<float>(5, 0.0f));
    EXPECT_FALSE(VibrationShown());
}

TEST_F(Settings, ASecondQuickClickStartsTheOtherFadeFromItsOwnStart) {
    panel().OnClickOnSettings();
    h.Seconds(0.05f);
    ASSERT_LT(Alpha(), 0.5f);
    panel().OnClickOnSettings(); // closing runs from 1, not from where the opening was
    // The call itself takes the first step: one frame is 1/12 of 0.2 s, so alpha is about 0.917
    // with no frame run since the click.
    EXPECT_NEAR(Alpha(), 1.0f - (1.0f / 60.0f) / 0.2f, 1e-3f);
}

TEST_F(Settings, AClosedPanelsTogglesCannotBePressed) {
    // The point is worked out while the panel is closed and used again once it is open, so both
    // raycasts test the same spot on the screen.
    const auto at = h.ui().GeometryOf(panel().soundButton->gameObject());
    ASSERT_TRUE(at);
    const engine::Vec2 centre = at->ToScreen(at->local.Center());
    EXPECT_EQ(h.ui().Raycast(centre)->name(), "InputSystem");
    EXPECT_NE(h.Click("soundButton"), "");
    panel().OnClickOnSettings();
    h.Seconds(0.25f);
    EXPECT_EQ(h.ui().Raycast(centre)->name(), "soundButton");
}

TEST_F(Settings, TogglesFlipTheSavedSettingsAndTheirIcons) {
    panel().OnClickOnSettings();
    h.Seconds(0.25f);
    EXPECT_EQ(h.Click("soundButton"), "");
    EXPECT_FALSE(h.data().Settings.SoundEnabled.Value());
    EXPECT_EQ(panel().sound->sprite(), panel().soundOff);
    EXPECT_EQ(h.Click("soundButton"), "");
    EXPECT_TRUE(h.data().Settings.SoundEnabled.Value());
    EXPECT_EQ(panel().sound->sprite(), panel().soundOn);

    // Haptics begin enabled, so the false read further down comes from the click.
    EXPECT_TRUE(h.w.fakes.haptics.Enabled());
    EXPECT_EQ(h.Click("vibrationButton"), "");
    EXPECT_FALSE(h.data().Settings.VibrationEnabled.Value());
    EXPECT_EQ(panel().vibration->sprite(), panel().vibrationOff);
    EXPECT_FALSE(h.w.fakes.haptics.Enabled());
    h.Seconds(1.1f); // the save's window
    EXPECT_FALSE(h.Stored().Settings.VibrationEnabled.Value());
}

TEST(SettingsNextRun, TheSavedSettingsShowAndSetTheHapticsSwitchAtStart) {
    test::HudWorld h(
        0, R"({"Settings":{"SoundEnabled":{"Value":false},"VibrationEnabled":{"Value":false}}})");
    game::SettingsUI& panel = *h.menu().settingsUI;
    EXPECT_EQ(panel.sound->sprite(), panel.soundOff);
    EXPECT_EQ(panel.vibration->sprite(), panel.vibrationOff);
    EXPECT_FALSE(h.w.fakes.haptics.Enabled()) << "vibration turned off stays off";
}

TEST_F(Settings, HidingTheGearClosesThePanelButKeepsItCountedOpen) {
    panel().OnClickOnSettings();
    h.Seconds(0.25f);
    panel().HideSettingsButton();
    EXPECT_FALSE(h.Shown("settings"));
    h.Seconds(0.25f);
    EXPECT_EQ(Alpha(), 0.0f);
    // Hiding fades the panel without touching the open flag, so the next gear click counts as a
    // close.
    EXPECT_TRUE(panel().isOpen());
    panel().ShowSettingsButton();
    EXPECT_TRUE(h.Shown("settings"));
    panel().OnClickOnSettings(); // the flag flips to closed: another closing fade, from 1
    // The call's own step and six frames make 7/60 s of 0.2 s, which leaves an even fade at about
    // 0.42.
    h.Seconds(0.1f);
    EXPECT_GT(Alpha(), 0.3f);
    EXPECT_LT(Alpha(), 0.6f);
    h.Seconds(0.15f);
    EXPECT_EQ(Alpha(), 0.0f);
    EXPECT_FALSE(panel().isOpen());
}

} // namespace
