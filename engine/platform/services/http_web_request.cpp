#include "engine/platform/services/http_web_request.hpp"

#include "engine/core/log.hpp"
#include "engine/platform/services/http_fetch.hpp"
#include "engine/scene/runtime.hpp"

namespace engine {

HttpWebRequest::HttpWebRequest(Runtime& runtime, std::chrono::milliseconds timeout)
    : runtime_(runtime), timeout_(timeout) {
    hook_ = runtime_.AddStageHook(Stage::Input, [this] { Deliver(); });
}

HttpWebRequest::~HttpWebRequest() {
    runtime_.RemoveStageHook(Stage::Input, hook_);
    // A worker shares nothing with this object; one still waiting on a slow network is let go
    // rather than holding up the end of the program.
    for (auto& p : pending_)
        if (p->worker.joinable() &&
            p->result.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            p->worker.detach();
}

HttpWebRequest::Outcome HttpWebRequest::Fetch(const std::string& url,
                                              std::chrono::milliseconds timeout) {
    const auto parts = ParseWebUrl(url);
    if (!parts) return {std::nullopt, "not an http or https URL"};
    return HttpFetch(*parts, timeout);
}

void HttpWebRequest::Get(std::string url, Callback done, const Object* owner) {
    auto pending = std::make_unique<Pending>();
    pending->url = url;
    pending->done = std::move(done);
    if (owner) {
        pending->bound = true;
        pending->life = owner->LifeOf();
    }
    std::promise<Outcome> promise;
    pending->result = promise.get_future();
    if (!ParseWebUrl(url)) {
        // Answered like any failure, in a later frame, without a thread.
        promise.set_value({std::nullopt, "not an http or https URL"});
    } else {
        pending->worker = std::jthread(
            [promise = std::move(promise), url = std::move(url), timeout = timeout_]() mutable {
                promise.set_value(Fetch(url, timeout));
            });
    }
    pending_.push_back(std::move(pending));
}

void HttpWebRequest::Deliver() {
    if (pending_.empty()) return;
    std::vector<std::unique_ptr<Pending>> ready;
    std::erase_if(pending_, [&](std::unique_ptr<Pending>& p) {
        if (p->result.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
        ready.push_back(std::move(p));
        return true;
    });
    // Callbacks run after the list is settled: one may start another request.
    for (auto& p : ready) {
        Outcome outcome = p->result.get();
        if (p->worker.joinable()) p->worker.join();
        if (!outcome.response)
            log::Warning("web request: GET {} got no answer ({})", p->url, outcome.error);
        if (p->bound && p->life.expired()) continue;
        if (p->done) p->done(std::move(outcome.response));
    }
}

} // namespace engine
