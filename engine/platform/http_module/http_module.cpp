// The module libsuitup-http.so: one GET with cpp-httplib (engine/platform/services/http_fetch.hpp
// says why it is a module of its own). It uses nothing of the program but the types of that
// header, so it links nothing of the program.
#include "engine/platform/services/http_fetch.hpp"

#include <httplib.h>

extern "C" __attribute__((visibility("default"))) void
suitup_http_fetch_v1(const engine::WebUrl& url, std::chrono::milliseconds timeout,
                     engine::HttpFetchResult& out) {
    try {
        httplib::Client client(url.schemeHostPort);
        client.set_connection_timeout(timeout);
        client.set_read_timeout(timeout);
        client.set_write_timeout(timeout);
        auto result = client.Get(url.path);
        if (!result) {
            out.error = httplib::to_string(result.error());
            return;
        }
        engine::WebResponse response;
        response.status = result->status;
        for (const auto& [name, value] : result->headers)
            response.headers.emplace_back(name, value);
        response.body = result->body;
        out.response = std::move(response);
    } catch (const std::exception& e) {
        out.error = e.what();
    }
}
