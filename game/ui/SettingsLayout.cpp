// The settings panel in the top-left corner: the gear, and under it the sound and vibration
// toggles on a shared underlay that fades in and out with them.
#include "engine/scene/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "game/ui/HudLayout.hpp"
#include "game/ui/SettingsUI.hpp"
#include "game/ui/UiKit.hpp"

namespace game {

using namespace ui_kit;

// Builds the panel under `hud` and returns its component with references and click handlers set.
// The saved icons and the toggles' raycast state are left to SettingsUI::Start.
SettingsUI& BuildSettingsPanel(engine::GameObject& hud) {
    const engine::Vec2 topLeft{0.0f, 1.0f};
    engine::GameObject& panel = Element(hud, "settingsUI", Fill());
    auto& settings = panel.AddComponent<SettingsUI>();
    settings.soundOn = engine::Sprite::Icon("speaker", 96);
    settings.soundOff = engine::Sprite::Icon("mute", 96);
    settings.vibrationOn = engine::Sprite::Icon("vibrate", 96);
    settings.vibrationOff = engine::Sprite::Icon("vibrate_off", 96);

    // Closed: the five fading graphics start clear and the vibration toggle hidden.
    const engine::Color clear = engine::Color::White().WithAlpha(0.0f);
    // Its y of -236 is midway between the toggles' -180 and -292, so moving either toggle means
    // moving this too.
    engine::ui::Image& underlay =
        Picture(panel, "underlayImage", At(topLeft, {62.0f, -236.0f}, {104.0f, 232.0f}),
                Rounded(40), colors::kShade.WithAlpha(0.0f), true);
    settings.underlayImage = &underlay;

    // Builds one toggle: a circle that carries the button, with the icon as its child. Both start
    // at alpha 0, since SettingsUI::SetAlpha fades circle and icon as separate images.
    const auto toggle = [&](const char* name, const char* icon, float y) {
        engine::ui::Image& image =
            Picture(panel, name, At(topLeft, {62.0f, y}, {84.0f, 84.0f}),
                    engine::Sprite::Circle(128), colors::kBlue.WithAlpha(0.0f), true);
        auto& button = image.gameObject().AddComponent<engine::ui::Button>();
        // Both toggles start with the speaker sprite; SettingsUI::Init replaces it with the icon
        // of the saved state once save data is there.
        engine::ui::Image& state = Picture(image.gameObject(), icon, Fill({18, 18, 18, 18}),
                                           engine::Sprite::Icon("speaker", 96), clear);
        return std::pair{&button, &state};
    };
    auto [sound, soundIcon] = toggle("soundButton", "sound", -180.0f);
    auto [vibration, vibrationIcon] = toggle("vibrationButton", "vibration", -292.0f);
    settings.soundButton = sound;
    settings.vibrationButton = vibration;
    settings.sound = soundIcon;
    settings.vibration = vibrationIcon;
    sound->onClick.Add(&settings, &SettingsUI::OnSoundClick);
    vibration->onClick.Add(&settings, &SettingsUI::OnVibrationClick);
    // Matches the state in which OpenClose(false) ends: the vibration button's object is off,
    // while the sound button's stays active at alpha 0.
    vibration->gameObject().SetActive(false);

    const RaisedButton gear = RoundIcon(
        panel, "settings", At(topLeft, {62.0f, -70.0f}, {88.0f, 88.0f}), colors::kBlue, "gear");
    // ShowSettingsButton and HideSettingsButton reach the gear's object through this image.
    // SetAlpha does not include it, so the gear stays visible while the panel is closed.
    settings.settings = gear.button->GetComponent<engine::ui::Image>();
    gear.button->onClick.Add(&settings, &SettingsUI::OnClickOnSettings);
    return settings;
}

} // namespace game
