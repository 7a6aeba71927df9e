/*
 * Copies a preference store to JSON by each key's kind, and back by each value's JSON type.
 */
#include "store_json.hpp"

#include "engine/platform/prefs/preferences.hpp"

namespace app {

nlohmann::ordered_json StoreToJson(const engine::Preferences& prefs) {
    nlohmann::ordered_json all = nlohmann::ordered_json::object();
    for (const auto& key : prefs.Keys()) {
        if (prefs.KindOf(key) == engine::PrefKind::Int) {
            all[key] = prefs.GetInt(key);
        } else {
            all[key] = prefs.GetString(key);
        }
    }
    return all;
}

std::string DumpStore(const nlohmann::ordered_json& json) {
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

bool WriteStore(const nlohmann::ordered_json& store, engine::Preferences& prefs) {
    for (const auto& [key, value] : store.items()) {
        // ParseStoreJson lets through only strings and whole numbers within int's range, so what
        // isn't a string here can be read as an int unchanged.
        const bool written = value.is_string()
                                 ? prefs.SetString(key, value.get_ref<const std::string&>())
                                 : prefs.SetInt(key, value.get<int>());
        // Keys before the failing one have already been set, and nothing here undoes them.
        if (!written) return false;
    }
    return true;
}

} // namespace app
