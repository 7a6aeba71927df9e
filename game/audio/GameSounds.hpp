#pragma once
// The game's sound and touch feedback, in the main scene: defines the game's effects in the
// audio service, plays them on the game-wide events, vibrates on hits and pickups, and follows
// the player's saved sound and vibration settings (read at start, then every change of the
// saved values, whoever makes it).
//
// Played here, on the game controller's events and the interface's clicks:
//   OnAllFilled (the costume becoming complete)  -> costume
//   OnFinish (the battle starts)                 -> fight
//   OnPunch (the hero's punch lands)             -> punch
//   OnEnemyPunch (the enemy's punch lands)       -> hit
//   OnFinalPunch (the first of a level)          -> knockout
//   OnLevelEnd(true) / OnLevelEnd(false)         -> win / lose
//   any interface button clicked                 -> button
// Sounds of events that are not game-wide are played by the component they happen to, in one
// line (docs/sound.md):
//   PlaySound(GameSound::Piece);      // a piece arriving in its slot
//   PlaySound(GameSound::PieceLost);  // a piece knocked off
//   PlaySound(GameSound::Diamond);    // a diamond reaching the hero
//   PlaySound(GameSound::Gate);       // a gate switching the hero

#include "engine/events/subscriptions.hpp"
#include "engine/scene/component.hpp"
#include "game/audio/GameSound.hpp"
#include "game/core/InstanceSlot.hpp"

namespace engine {
class Haptics;
namespace audio {
class AudioService;
}
namespace ui {
class Button;
}
} // namespace engine

namespace game {

class GameSounds : public engine::Component {
  public:
    GameSounds(engine::audio::AudioService& audio, engine::Haptics& haptics);

    // The first one created; a later one lives on without the slot.
    static GameSounds* Instance() { return instance_.Get(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The sound, and its vibration for hits and pickups; each only while its setting is on.
    void Play(GameSound sound);

  private:
    void FollowSettings();
    void OnSoundSetting(bool enabled);
    void OnVibrationSetting(bool enabled);
    void OnLevelStart(int level);
    void OnAllFilled();
    void OnAllDisfilled();
    void OnFinish();
    void OnPunch();
    void OnEnemyPunch();
    void OnFinalPunch();
    void OnLevelEnd(bool playerWin);
    void OnButtonClicked(const engine::ui::Button& button);

    static inline InstanceSlot<GameSounds, InstancePolicy::KeepFirst> instance_;

    engine::audio::AudioService& audio_;
    engine::Haptics& haptics_;
    engine::Subscriptions subscriptions_;
    bool costumeComplete_ = false; // OnAllFilled is raised again for every piece after that
    bool knockedOut_ = false;      // OnFinalPunch is raised for every tap after the first
};

// Plays a sound (and its vibration) through the main scene's GameSounds; nothing without one.
void PlaySound(GameSound sound);

} // namespace game
