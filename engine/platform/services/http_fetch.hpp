#pragma once
// The one blocking GET, in the module libsuitup-http.so (engine/platform/http_module): cpp-httplib
// and the TLS and compression libraries under it are loaded only when a run first asks the web
// for something. The module and the program are built together; the symbol's name carries the
// version of this interface.

#include "engine/platform/services/web_request.hpp"
#include "engine/platform/services/web_url.hpp"

#include <chrono>
#include <optional>
#include <string>

namespace engine {

// The response, or why there is none.
struct HttpFetchResult {
    std::optional<WebResponse> response;
    std::string error;
};

inline constexpr const char* kHttpModuleFile = "libsuitup-http.so";
inline constexpr const char* kHttpFetchSymbol = "suitup_http_fetch_v1";
using HttpFetchFunction = void (*)(const WebUrl& url, std::chrono::milliseconds timeout,
                                   HttpFetchResult& result);

// Through the module, opened on the first call; without it, a result saying why.
HttpFetchResult HttpFetch(const WebUrl& url, std::chrono::milliseconds timeout);

} // namespace engine
