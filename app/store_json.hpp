#pragma once
// A profile's preference store as one JSON object, keys in byte order, ints as numbers and
// strings as strings: what `suitup prefs` prints and what a recording's `prefs` line holds.

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {
class Preferences;
}

namespace app {

nlohmann::ordered_json StoreToJson(const engine::Preferences& prefs);
// The object on one line; text that is not UTF-8 is replaced, never thrown on.
std::string DumpStore(const nlohmann::ordered_json& json);

// Reads `text` as a store: an object whose values are whole numbers that fit in 32 bits or
// strings. Empty `error` when it is one.
struct StoreParse {
    nlohmann::ordered_json store;
    std::string error;
};
StoreParse ParseStoreJson(std::string_view text);

// Writes every key of `store` (as ParseStoreJson gives it); false when a write failed.
bool WriteStore(const nlohmann::ordered_json& store, engine::Preferences& prefs);

} // namespace app
