#pragma once
// The platform services the game's components are handed when the main scene is built: who
// depends on what is visible in each constructor, and a test hands in fakes the same way.

namespace engine {
class Preferences;
class AdService;
class AnalyticsService;
class AttributionService;
class WebRequest;
class LogConsole;
class Services;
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

    // The runtime's platform services with the player's preference store.
    static GameServices From(engine::Services& services, engine::Preferences& prefs);
};

} // namespace game
