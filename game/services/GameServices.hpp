#pragma once
// The platform services the game's components are handed when the main scene is built: who
// depends on what is visible in each constructor, and a test hands in fakes the same way.

namespace engine {
class Preferences;
class AdService;
class AnalyticsService;
class AttributionService;
class Haptics;
class WebRequest;
class LogConsole;
class Services;
namespace audio {
class AudioService;
}
} // namespace engine

namespace game {

struct GameServices {
    engine::Preferences& prefs;
    engine::AdService& ads;
    engine::AnalyticsService& analytics;
    engine::AttributionService& attribution;
    engine::WebRequest& web;
    // The on-screen log console of the advertising and analytics fronts.
    engine::LogConsole& console;
    // The global vibration switch, which the settings panel follows, and the vibrations.
    engine::Haptics& haptics;
    // Sound effects by name, switched by the sound setting.
    engine::audio::AudioService& audio;

    // The runtime's platform services with the player's preference store.
    static GameServices From(engine::Services& services, engine::Preferences& prefs);
};

} // namespace game
