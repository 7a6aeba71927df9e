/*
 * Keeps one constant table that ties each sound to its name and optional vibration, and hands it
 * out whole or by entry. Both functions refer to the table itself, so their results stay valid for
 * the whole run.
 */
#include "game/audio/GameSound.hpp"

#include <array>

namespace game {
namespace {

using engine::HapticPulse;

// Pickups are a light tick, hits a firmer knock, the knockout a long rumble.
constexpr std::array kSounds{
    GameSoundInfo{GameSound::Piece, "piece", HapticPulse{0.25f, 20}},
    GameSoundInfo{GameSound::Costume, "costume", HapticPulse{0.5f, 90}},
    GameSoundInfo{GameSound::PieceLost, "piece-lost", HapticPulse{0.7f, 80}},
    GameSoundInfo{GameSound::Diamond, "diamond", HapticPulse{0.2f, 15}},
    GameSoundInfo{GameSound::Gate, "gate", std::nullopt},
    GameSoundInfo{GameSound::Punch, "punch", HapticPulse{0.55f, 35}},
    GameSoundInfo{GameSound::Hit, "hit", HapticPulse{0.85f, 90}},
    GameSoundInfo{GameSound::Knockout, "knockout", HapticPulse{1.0f, 300}},
    GameSoundInfo{GameSound::Win, "win", std::nullopt},
    GameSoundInfo{GameSound::Lose, "lose", std::nullopt},
    GameSoundInfo{GameSound::Button, "button", std::nullopt},
    GameSoundInfo{GameSound::Fight, "fight", std::nullopt},
};

} // namespace

std::span<const GameSoundInfo> AllGameSounds() {
    return kSounds;
}

// The enum's value is the index, unchecked, so the table must keep the enum's order: Diamond is 3
// and finds the fourth entry, "diamond".
const GameSoundInfo& InfoOf(GameSound sound) {
    return kSounds[static_cast<std::size_t>(sound)];
}

} // namespace game
