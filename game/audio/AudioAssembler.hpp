#pragma once
// The audio subsystem's assembler, for the main scene: "GameSounds", which plays the game's
// sounds and vibrations and follows the saved sound and vibration settings. It comes after the
// game controller, whose events it subscribes to on its first frame.

namespace engine {
class Scene;
class Haptics;
namespace audio {
class AudioService;
}
} // namespace engine

namespace game {

class GameSounds;

GameSounds& AssembleAudio(engine::Scene& main, engine::audio::AudioService& audio,
                          engine::Haptics& haptics);

} // namespace game
