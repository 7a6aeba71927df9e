/*
 * Drives the settings panel from three clicks. The gear flips the open flag and starts a fade
 * routine, which also decides when the toggles take presses; a toggle flips its value in the save
 * data and then swaps its own icon. Each fade is started right after StopAllRoutines, so one at
 * most is running. Empty image and button references are skipped throughout.
 */
#include "game/ui/SettingsUI.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "game/save/SLS.hpp"
#include "game/save/SaveLoadData.hpp"

namespace game {

namespace {
// Null when the reference is empty or the button's object has no Image; the callers test for it.
engine::ui::Image* ImageOf(const engine::Ref<engine::ui::Button>& button) {
    engine::ui::Button* b = button.Get();
    return b ? b->GetComponent<engine::ui::Image>() : nullptr;
}
void Show(const engine::Ref<engine::ui::Image>& image, const engine::Sprite& sprite) {
    if (engine::ui::Image* i = image.Get()) i->SetSprite(sprite);
}
} // namespace

void SettingsUI::Start() {
    Init();
    // The toggles are built transparent but could still catch taps, so their raycasts are matched
    // to the closed state here.
    SetTogglesTakePresses(settingsOpened);
}

void SettingsUI::Init() {
    const SaveLoadData* data = SLS::Data();
    if (!data) return;
    Show(sound, data->Settings.SoundEnabled.Value() ? soundOn : soundOff);
    Show(vibration, data->Settings.VibrationEnabled.Value() ? vibrationOn : vibrationOff);
}

void SettingsUI::OnClickOnSettings() {
    settingsOpened = !settingsOpened;
    // A fade still running would write opposing alphas in the same frames. The new one takes its
    // full time from its own starting alpha, wherever the old one stopped.
    StopAllRoutines();
    StartRoutine(OpenClose(settingsOpened));
}

void SettingsUI::SetAlpha(float alpha) {
    for (engine::ui::Image* image : {sound.Get(), vibration.Get(), ImageOf(soundButton),
                                     ImageOf(vibrationButton), underlayImage.Get()})
        if (image) image->SetAlpha(alpha);
}

void SettingsUI::SetTogglesTakePresses(bool on) {
    for (engine::ui::Image* image :
         {ImageOf(soundButton), ImageOf(vibrationButton), underlayImage.Get()})
        if (image) image->SetRaycastTarget(on);
}

engine::Routine SettingsUI::OpenClose(bool open) {
    const float time = kFadeTime;
    float t = 0.0f;
    // Opening enables the object and the raycasts before the first faded frame. Closing does the
    // reverse after the last one, as hiding the button first would cut its fade short.
    if (open) {
        if (engine::ui::Button* b = vibrationButton.Get()) b->gameObject().SetActive(true);
        SetTogglesTakePresses(true);
    }
    // With frames of 0.05 s, opening sets alpha to about 0.25, 0.5, 0.75 and 1, and closing
    // mirrors that.
    while (t < time) {
        t += this->time().DeltaTime();
        SetAlpha(open ? t / time : 1.0f - t / time);
        co_await engine::WaitNextFrame{};
    }
    // The last step can overshoot: t = 0.25 gives a ratio of 1.25, or -0.25 when closing. This
    // sets the exact end value.
    SetAlpha(open ? 1.0f : 0.0f);
    if (!open) {
        if (engine::ui::Button* b = vibrationButton.Get()) b->gameObject().SetActive(false);
        SetTogglesTakePresses(false);
    }
}

void SettingsUI::OnSoundClick() {
    SaveLoadData* data = SLS::Data();
    if (!data) return;
    // The new state comes from the saved value, not from the icon, so the two agree after the
    // click whatever was shown before.
    const bool enabled = !data->Settings.SoundEnabled.Value();
    data->Settings.SoundEnabled.Value(enabled);
    Show(sound, enabled ? soundOn : soundOff);
}

void SettingsUI::OnVibrationClick() {
    SaveLoadData* data = SLS::Data();
    if (!data) return;
    const bool enabled = !data->Settings.VibrationEnabled.Value();
    data->Settings.VibrationEnabled.Value(enabled);
    Show(vibration, enabled ? vibrationOn : vibrationOff);
}

void SettingsUI::ShowSettingsButton() {
    if (engine::ui::Image* gear = settings.Get()) gear->gameObject().SetActive(true);
}

void SettingsUI::HideSettingsButton() {
    if (engine::ui::Image* gear = settings.Get()) gear->gameObject().SetActive(false);
    StopAllRoutines();
    StartRoutine(OpenClose(false));
}

} // namespace game
