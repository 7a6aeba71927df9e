/*
 * Creates the object and its component together; the scene owns both, and the caller gets only a
 * reference to the component.
 */
#include "game/audio/AudioAssembler.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "game/audio/GameSounds.hpp"

namespace game {

GameSounds& AssembleAudio(engine::Scene& main, engine::audio::AudioService& audio,
                          engine::Haptics& haptics) {
    return main.CreateObject("GameSounds").AddComponent<GameSounds>(audio, haptics);
}

} // namespace game
