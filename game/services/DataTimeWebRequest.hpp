#pragma once
// A debugging aid: on its first frame it asks a web server for the time (the "date" header of
// its answer) and writes it to the debug log in local time. The request never holds the frame
// loop: the answer arrives in a later frame, and without network one line says so. There is no
// default server: without one it logs that none is set and sends nothing.

#include "engine/scene/component.hpp"

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class WebRequest;
}

namespace game {

class DataTimeWebRequest : public engine::Component {
  public:
    using Moment = std::chrono::sys_seconds;

    // `url`: the server to ask; empty for none.
    explicit DataTimeWebRequest(engine::WebRequest& web, std::string url = {})
        : web_(web), url_(std::move(url)) {}

    void Start() override;

    // GETs the url and hands `done` the moment of its "date" header; nothing without an answer
    // or with a missing or malformed header.
    static void GetNetTime(engine::WebRequest& web, const std::string& url,
                           std::function<void(std::optional<Moment>)> done,
                           const engine::Object* owner = nullptr);

    // Exactly "ddd, dd MMM yyyy HH:mm:ss 'GMT'" with English names, as universal time; the day
    // name must match the date.
    static std::optional<Moment> ParseDateHeader(std::string_view text);
    // The moment as the device's local time, "yyyy-MM-dd HH:mm:ss".
    static std::string FormatLocal(Moment moment);

  private:
    engine::WebRequest& web_;
    std::string url_;
};

} // namespace game
