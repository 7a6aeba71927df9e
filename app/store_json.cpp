#include "store_json.hpp"

#include "engine/platform/prefs/preferences.hpp"

#include <limits>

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

StoreParse ParseStoreJson(std::string_view text) {
    StoreParse out;
    out.store = nlohmann::ordered_json::parse(text, nullptr, false);
    if (out.store.is_discarded()) return {{}, "not valid JSON"};
    if (!out.store.is_object()) return {{}, "not a JSON object"};
    for (const auto& [key, value] : out.store.items()) {
        if (value.is_string()) continue;
        const bool whole = value.is_number_integer() &&
                           value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                           value.get<std::int64_t>() <= std::numeric_limits<int>::max() &&
                           !(value.is_number_unsigned() &&
                             value.get<std::uint64_t>() >
                                 static_cast<std::uint64_t>(std::numeric_limits<int>::max()));
        if (!whole)
            return {{},
                    "'" + key + "' is neither a string nor a whole number that fits in 32 bits"};
    }
    return out;
}

bool WriteStore(const nlohmann::ordered_json& store, engine::Preferences& prefs) {
    for (const auto& [key, value] : store.items()) {
        const bool written = value.is_string()
                                 ? prefs.SetString(key, value.get_ref<const std::string&>())
                                 : prefs.SetInt(key, value.get<int>());
        if (!written) return false;
    }
    return true;
}

} // namespace app
