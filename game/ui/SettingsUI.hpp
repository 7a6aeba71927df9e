#pragma once
// The settings panel: the gear opens and closes it (its graphics fade over 0.2 s), and its two
// toggles flip the saved sound and vibration settings and show an on or off icon. The sound
// and haptics switches follow the saved settings through GameSounds, their one owner.
//
// While the panel is closed its toggles take no presses: a toggle that cannot be seen cannot
// be pressed by a tap near the gear.

#include "engine/core/ref.hpp"
#include "engine/core/sprite.hpp"
#include "engine/routines/routine.hpp"
#include "engine/scene/component.hpp"

namespace engine {
namespace ui {
class Button;
class Image;
} // namespace ui
} // namespace engine

namespace game {

class SettingsUI : public engine::Component {
  public:
    static constexpr float kFadeTime = 0.2f;

    void Start() override;

    // Shows the saved state on the toggles.
    void Init();
    void OnClickOnSettings();
    void OnSoundClick();
    void OnVibrationClick();
    void ShowSettingsButton();
    void HideSettingsButton();

    bool isOpen() const { return settingsOpened; }

    engine::Sprite soundOn;
    engine::Sprite soundOff;
    engine::Sprite vibrationOn;
    engine::Sprite vibrationOff;
    engine::Ref<engine::ui::Button> soundButton;
    engine::Ref<engine::ui::Button> vibrationButton;
    engine::Ref<engine::ui::Image> underlayImage;
    engine::Ref<engine::ui::Image> settings;
    engine::Ref<engine::ui::Image> sound;
    engine::Ref<engine::ui::Image> vibration;

  private:
    engine::Routine OpenClose(bool open);
    void SetAlpha(float alpha);
    void SetTogglesTakePresses(bool on);

    bool settingsOpened = false;
};

} // namespace game
