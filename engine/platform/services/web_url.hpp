#pragma once
// Telling an http or https URL apart from anything else, and splitting it for the HTTP client.
// Kept apart from the client so the command line can check an address without linking it.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The parts of an http or https URL; nothing for anything else.
struct WebUrl {
    std::string schemeHostPort; // "http://example.org:8080"
    std::string path;           // "/" when the URL has none
};
std::optional<WebUrl> ParseWebUrl(std::string_view url);

} // namespace engine
