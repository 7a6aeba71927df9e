#pragma once
// One web request: GET a URL and read the response's status and headers. The answer arrives
// on the main thread in a later frame, never inside the call, and within the implementation's
// time-out; without an answer in time (no network, bad URL) the callback gets nothing.

#include "engine/core/ref.hpp"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct WebResponse {
    int status = 0;
    // In the order received; names as the server sent them.
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    // The first header of that name, compared without letter case.
    std::optional<std::string> Header(std::string_view name) const;
};

class WebRequest {
  public:
    using Callback = std::function<void(std::optional<WebResponse>)>;

    WebRequest() = default;
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;
    virtual ~WebRequest() = default;

    // `url` is "http://host[:port]/path" or "https://..."; an unusable URL answers nothing.
    // When `owner` is given and is destroyed before the answer arrives, `done` is dropped.
    virtual void Get(std::string url, Callback done, const Object* owner = nullptr) = 0;
};

} // namespace engine
