#pragma once
// The settings panel: the gear opens and closes it (its graphics fade over 0.2 s), and its two
// toggles flip the saved sound and vibration settings and show an on or off icon. The
// vibration setting drives the haptics switch, set from the saved value on the first frame too
// (so vibration turned off stays off after a restart of the game).
//
// While the panel is closed its toggles take no presses: a toggle that cannot be seen cannot
// be pressed by a tap near the gear.

#include "engine/core/ref.hpp"
#include "engine/core/sprite.hpp"
#include "engine/routines/routine.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class Haptics;
namespace ui {
class Button;
class Image;
} // namespace ui
} // namespace engine

namespace game {

class SettingsUI : public engine::Component {
  public:
    static constexpr float kFadeTime = 0.2f;

    explicit SettingsUI(engine::Haptics& haptics) : haptics_(haptics) {}

    void Start() override;

    // Shows the saved state on the toggles and sets the haptics switch from it.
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

    engine::Haptics& haptics_;
    bool settingsOpened = false;
};

} // namespace game
