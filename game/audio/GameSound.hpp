#pragma once
// The game's sound effects and the vibrations that go with the hits and pickups among them.
// Each has a name, which the audio service plays it by and the trace records
// ({"type":"sound","name":"diamond"}, {"type":"haptic","name":"diamond"}).

#include "engine/platform/audio/synth.hpp"
#include "engine/platform/services/haptics.hpp"

#include <optional>
#include <span>
#include <string_view>

namespace game {

enum class GameSound {
    Piece,     // a costume piece arrives in its slot
    Costume,   // the costume is complete
    PieceLost, // an obstacle knocks a piece off
    Diamond,   // a diamond reaches the hero
    Gate,      // a gate switches the hero
    Punch,     // the hero's punch lands
    Hit,       // the enemy's punch lands on the hero
    Knockout,  // the final punch
    Win,
    Lose,
    Button, // an interface button is clicked
    Fight,  // the battle starts
};

struct GameSoundInfo {
    GameSound sound;
    std::string_view name;
    std::optional<engine::HapticPulse> vibration; // hits and pickups vibrate
};

// Every sound, in the order above.
std::span<const GameSoundInfo> AllGameSounds();
const GameSoundInfo& InfoOf(GameSound sound);

// How the sound is made (game/audio/GameSoundEffects.cpp).
engine::audio::Effect GameSoundEffect(GameSound sound);

} // namespace game
