/*
 * Gathers the preferences and the runtime's platform services into one struct of references,
 * filled in field order; it owns none.
 */
#include "game/services/GameServices.hpp"

#include "engine/platform/services/services.hpp"

namespace game {

GameServices GameServices::From(engine::Services& services, engine::Preferences& prefs) {
    return GameServices{
        prefs,          services.ads(),     services.analytics(), services.attribution(),
        services.web(), services.console(), services.haptics(),   services.audio()};
}

} // namespace game
