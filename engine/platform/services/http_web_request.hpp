#pragma once
// Web requests over HTTP(S) with cpp-httplib, loaded on the first request (http_fetch.hpp).
// Each GET runs on a worker thread of its own, so the frame loop never waits on the network; the
// answer is handed to its callback on the main thread, in the input stage of the first frame
// after it arrived. Connecting and reading each give up after the time-out. A request that gets
// no answer logs one line and calls back with nothing.

#include "engine/events/event.hpp"
#include "engine/platform/services/http_fetch.hpp"
#include "engine/platform/services/web_request.hpp"
#include "engine/platform/services/web_url.hpp"

#include <chrono>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace engine {

class Runtime;

class HttpWebRequest final : public WebRequest {
  public:
    static constexpr std::chrono::milliseconds kDefaultTimeout{2000};

    explicit HttpWebRequest(Runtime& runtime, std::chrono::milliseconds timeout = kDefaultTimeout);
    // Waits for requests still running (each at most its time-outs); their callbacks never run.
    ~HttpWebRequest() override;

    void Get(std::string url, Callback done, const Object* owner = nullptr) override;

    std::size_t inFlight() const { return pending_.size(); }

  private:
    // What a worker hands back: the response, or why there is none.
    using Outcome = HttpFetchResult;
    struct Pending {
        std::string url;
        Callback done;
        bool bound = false;
        std::weak_ptr<const LifeToken> life;
        std::future<Outcome> result;
        std::jthread worker;
    };

    void Deliver();
    static Outcome Fetch(const std::string& url, std::chrono::milliseconds timeout);

    Runtime& runtime_;
    EventToken hook_;
    std::chrono::milliseconds timeout_;
    std::vector<std::unique_ptr<Pending>> pending_;
};

} // namespace engine
