/*
 * Turns game events into calls on the audio and haptics services. Awake claims the shared slot,
 * defines the effects and applies the settings; Start then subscribes to the clicks and the game
 * controller. The handlers end in Play, apart from those that pass on a setting or reset the two
 * flags that keep a repeated event from sounding again.
 */
#include "game/audio/GameSounds.hpp"

#include "engine/platform/audio/audio_service.hpp"
#include "engine/platform/services/haptics.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/ui/interface.hpp"
#include "game/core/GameC.hpp"
#include "game/save/SLS.hpp"
#include "game/save/SaveLoadData.hpp"

#include <string>

namespace game {

GameSounds::GameSounds(engine::audio::AudioService& audio, engine::Haptics& haptics)
    : audio_(audio), haptics_(haptics) {}

void GameSounds::Awake() {
    // A later instance stops here, so it neither defines the effects again nor follows the
    // settings.
    if (!instance_.Claim(*this)) return;
    for (const GameSoundInfo& info : AllGameSounds())
        audio_.Define(std::string(info.name), GameSoundEffect(info.sound));
    // Before anything can play: a player who turned sound off hears nothing from the start.
    FollowSettings();
}

void GameSounds::FollowSettings() {
    SaveLoadData* data = SLS::Data();
    if (!data) return; // no saved record: the services' own switches stay as they are
    audio_.SetEnabled(data->Settings.SoundEnabled.Value());
    haptics_.SetEnabled(data->Settings.VibrationEnabled.Value());
    // The current values were applied just above; these subscriptions carry the later changes.
    subscriptions_
        .Add(data->Settings.SoundEnabled.OnValueChanged, this, &GameSounds::OnSoundSetting)
        .Add(data->Settings.VibrationEnabled.OnValueChanged, this, &GameSounds::OnVibrationSetting);
}

void GameSounds::Start() {
    // Only the slot's holder listens, otherwise each event would play its sound twice.
    if (Instance() != this) return;
    // Subscribed before the game controller is looked up, so buttons still sound in a scene
    // without one.
    subscriptions_.Add(runtime().Module<engine::ui::Interface>().buttonClicked, this,
                       &GameSounds::OnButtonClicked);
    GameC* game = GameC::Instance();
    if (!game) return;
    subscriptions_.Add(game->OnLevelStart, this, &GameSounds::OnLevelStart)
        .Add(game->OnAllFilled, this, &GameSounds::OnAllFilled)
        .Add(game->OnAllDisfilled, this, &GameSounds::OnAllDisfilled)
        .Add(game->OnFinish, this, &GameSounds::OnFinish)
        .Add(game->OnPunch, this, &GameSounds::OnPunch)
        .Add(game->OnEnemyPunch, this, &GameSounds::OnEnemyPunch)
        .Add(game->OnFinalPunch, this, &GameSounds::OnFinalPunch)
        .Add(game->OnLevelEnd, this, &GameSounds::OnLevelEnd);
}

// Drops the subscriptions so that no event calls a destroyed component.
void GameSounds::OnDestroy() {
    subscriptions_.Clear();
}

void GameSounds::Play(GameSound sound) {
    const GameSoundInfo& info = InfoOf(sound);
    audio_.Play(info.name);
    // Sounds without a vibration, such as "gate", skip this.
    if (info.vibration) haptics_.Vibrate(info.name, *info.vibration);
}

void GameSounds::OnSoundSetting(bool enabled) {
    audio_.SetEnabled(enabled);
}

void GameSounds::OnVibrationSetting(bool enabled) {
    haptics_.SetEnabled(enabled);
}

// Both flags start afresh, so each level can play its costume and knockout sounds.
void GameSounds::OnLevelStart(int /*level*/) {
    costumeComplete_ = false;
    knockedOut_ = false;
}

// Two raises in a row play one sound; after OnAllDisfilled the next raise plays again.
void GameSounds::OnAllFilled() {
    if (costumeComplete_) return;
    costumeComplete_ = true;
    Play(GameSound::Costume);
}

void GameSounds::OnAllDisfilled() {
    // Raised for a piece arriving while others are missing as well as for one lost: the piece's
    // own sound is played where it arrives or is knocked off.
    costumeComplete_ = false;
}

void GameSounds::OnFinish() {
    Play(GameSound::Fight);
}

void GameSounds::OnPunch() {
    Play(GameSound::Punch);
}

void GameSounds::OnEnemyPunch() {
    Play(GameSound::Hit);
}

// Unlike the costume flag, this one is cleared only by the next level start.
void GameSounds::OnFinalPunch() {
    if (knockedOut_) return;
    knockedOut_ = true;
    Play(GameSound::Knockout);
}

void GameSounds::OnLevelEnd(bool playerWin) {
    Play(playerWin ? GameSound::Win : GameSound::Lose);
}

void GameSounds::OnButtonClicked(const engine::ui::Button& /*button*/) {
    Play(GameSound::Button);
}

void PlaySound(GameSound sound) {
    if (GameSounds* sounds = GameSounds::Instance()) sounds->Play(sound);
}

} // namespace game
