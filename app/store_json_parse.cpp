// Reading a store from text needs only the JSON library, so the script reader (and its fuzz
// target) can use it without the preference store behind it.
#include "store_json.hpp"

#include <cstdint>
#include <limits>

namespace app {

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

} // namespace app
