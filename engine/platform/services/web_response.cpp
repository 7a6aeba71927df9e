/*
 * Looks up a response header by a linear, case-blind scan, so the first of several equal names
 * wins.
 */
#include "engine/platform/services/web_request.hpp"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {
bool SameLetters(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        // The casts matter: std::tolower is undefined for negative values, which a plain char can
        // hold.
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}
} // namespace

std::optional<std::string> WebResponse::Header(std::string_view name) const {
    for (const auto& [key, value] : headers)
        if (SameLetters(key, name)) return value;
    return std::nullopt;
}

} // namespace engine
