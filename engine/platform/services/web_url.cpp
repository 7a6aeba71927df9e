/*
 * Checks a URL from left to right through views into the caller's text, copying only the two parts
 * it returns.
 */
#include "engine/platform/services/web_url.hpp"

namespace engine {

std::optional<WebUrl> ParseWebUrl(std::string_view url) {
    const auto sep = url.find("://");
    if (sep == std::string_view::npos) return std::nullopt;
    const std::string_view scheme = url.substr(0, sep);
    if (scheme != "http" && scheme != "https") return std::nullopt;
    const std::string_view rest = url.substr(sep + 3);
    const auto slash = rest.find('/');
    // Without a slash the count is npos, so the authority is everything left.
    const std::string_view authority = rest.substr(0, slash);
    // An @ would put user details before the host; those are refused, like blanks and line breaks.
    if (authority.empty() || authority.find_first_of(" \t\r\n@") != std::string_view::npos)
        return std::nullopt;
    if (const auto colon = authority.rfind(':'); colon != std::string_view::npos) {
        const std::string_view port = authority.substr(colon + 1);
        if (colon == 0 || port.empty() || port.size() > 5 ||
            port.find_first_not_of("0123456789") != std::string_view::npos)
            return std::nullopt;
    }
    WebUrl parts;
    parts.schemeHostPort = std::string(url.substr(0, sep + 3 + authority.size()));
    parts.path = slash == std::string_view::npos ? "/" : std::string(rest.substr(slash));
    return parts;
}

} // namespace engine
