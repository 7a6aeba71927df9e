/*
 * Exercises web requests from URL splitting to the callback, against real HTTP servers on the
 * loopback address. A request starts with Get, runs while the test keeps stepping the runtime, and
 * its callback arrives during a later step on the stepping thread. The fixture's Record and
 * StepUntil share the answered flag, so a test asks, steps until the flag is set or time runs out,
 * then inspects the stored response.
 */
#include "engine/core/log.hpp"
#include "engine/platform/services/http_web_request.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/runtime.hpp"

#include <chrono>
#include <gtest/gtest.h>
#include <httplib.h>
#include <thread>

namespace engine {
namespace {

using namespace std::chrono_literals;

// A URL without a path gets "/", and a query stays with the path. Refused are other schemes, a
// missing host, an empty or non-numeric port, and user names before the host.
TEST(WebUrl, SplitsHttpAndHttpsUrlsAndRefusesTheRest) {
    struct Case {
        const char* url;
        const char* base; // nullptr: refused
        const char* path;
    };
    const Case cases[] = {
        {"http://example.org", "http://example.org", "/"},
        {"http://example.org/", "http://example.org", "/"},
        {"https://example.org:8443/a/b?c=d", "https://example.org:8443", "/a/b?c=d"},
        {"http://127.0.0.1:8080/x", "http://127.0.0.1:8080", "/x"},
        {"ftp://example.org/", nullptr, nullptr},
        {"example.org", nullptr, nullptr},
        {"http://", nullptr, nullptr},
        {"http:///path", nullptr, nullptr},
        {"http://host:/", nullptr, nullptr},
        {"http://host:80a/", nullptr, nullptr},
        {"http://user@host/", nullptr, nullptr},
        {"", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        const auto parts = ParseWebUrl(c.url);
        ASSERT_EQ(parts.has_value(), c.base != nullptr);
        // Refused cases end here: they have no parts to read, and their expected strings are null.
        if (!parts) continue;
        EXPECT_EQ(parts->schemeHostPort, c.base);
        EXPECT_EQ(parts->path, c.path);
    }
}

TEST(WebResponse, HeadersAreFoundWithoutLetterCase) {
    WebResponse r;
    r.headers = {{"Content-Type", "text/plain"}, {"Date", "Tue, 15 Nov 1994 08:12:31 GMT"}};
    EXPECT_EQ(r.Header("date"), "Tue, 15 Nov 1994 08:12:31 GMT");
    EXPECT_EQ(r.Header("DATE"), "Tue, 15 Nov 1994 08:12:31 GMT");
    EXPECT_FALSE(r.Header("etag"));
}

// Gives up quietly after about one second (500 waits of 2 ms). Waiting matters because a request
// sent, or a stop made, before the server runs would not behave as the tests expect.
void WaitUntilRunning(const httplib::Server& server) {
    for (int i = 0; i < 500 && !server.is_running(); ++i)
        std::this_thread::sleep_for(2ms);
}

// A local server answering GET / with a fixed "Date" header.
class LocalServer {
  public:
    LocalServer() {
        server_.Get("/", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("Date", "Tue, 15 Nov 1994 08:12:31 GMT");
            res.set_content("hello", "text/plain");
        });
        // Binding before the thread starts lets the system pick a free port and makes port_ known
        // before Url() can be called.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::jthread([this] { server_.listen_after_bind(); });
        WaitUntilRunning(server_);
    }
    // Stopping makes listen_after_bind return. Only then can the thread be joined, which its own
    // destructor does right after this body.
    ~LocalServer() { server_.stop(); }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

  private:
    httplib::Server server_;
    int port_ = 0;
    // Declared last so that it is destroyed, and therefore joined, first, while server_ still
    // exists for the thread to use.
    std::jthread thread_;
};

class WebRequestTest : public ::testing::Test {
  protected:
    // Steps (sleeping a little between frames) until `answered` or the wall-clock limit.
    void StepUntil(const bool& answered, std::chrono::milliseconds limit = 5s) {
        const auto end = std::chrono::steady_clock::now() + limit;
        // The deadline uses real time because the answer comes from a real socket. Reaching it is
        // not reported here, so callers assert on answered themselves.
        while (!answered && std::chrono::steady_clock::now() < end) {
            rt.Step();
            std::this_thread::sleep_for(2ms);
        }
    }

    Runtime rt;
    // The second argument is the time-out, kept well under StepUntil's 5 seconds so that a
    // timed-out request still calls back within the wait. The member follows rt because it holds
    // on to it and must be destroyed first.
    HttpWebRequest web{rt, 1000ms};
    bool answered = false;
    std::optional<WebResponse> response;
    std::int64_t requestFrame = 0;
    std::int64_t answerFrame = 0;

    // Notes the frame at the moment it is called, so it belongs in the argument list of Get. The
    // callback it returns points into the fixture.
    WebRequest::Callback Record() {
        requestFrame = rt.time().FrameCount();
        return [this](std::optional<WebResponse> r) {
            answered = true;
            answerFrame = rt.time().FrameCount();
            response = std::move(r);
        };
    }
};

TEST_F(WebRequestTest, AGetAnswersWithTheHeadersOnTheMainThreadInALaterFrame) {
    LocalServer server;
    const auto mainThread = std::this_thread::get_id();
    std::thread::id calledOn;
    // Wraps the recording callback to note the thread as well. Record() runs while the lambda is
    // being built, before the request starts.
    web.Get(server.Url(), [&, inner = Record()](std::optional<WebResponse> r) {
        calledOn = std::this_thread::get_id();
        inner(std::move(r));
    });
    EXPECT_FALSE(answered) << "never inside the call";
    StepUntil(answered);
    ASSERT_TRUE(answered);
    ASSERT_TRUE(response);
    EXPECT_EQ(calledOn, mainThread);
    EXPECT_GT(answerFrame, requestFrame);
    EXPECT_EQ(response->status, 200);
    EXPECT_EQ(response->Header("date"), "Tue, 15 Nov 1994 08:12:31 GMT");
    EXPECT_EQ(response->body, "hello");
    EXPECT_EQ(web.inFlight(), 0u);
}

// A refused connection and a malformed URL must look the same to the caller: one log line naming
// the URL, and a callback with no response.
TEST_F(WebRequestTest, NoAnswerLogsOneLineAndCallsBackWithNothing) {
    // A port nothing listens on: bind one, note it, close it.
    int port = 0;
    {
        httplib::Server probe;
        port = probe.bind_to_any_port("127.0.0.1");
    }
    const std::string urls[] = {"http://127.0.0.1:" + std::to_string(port) + "/", "not a url"};
    for (const auto& url : urls) {
        SCOPED_TRACE(url);
        // Without this reset the second URL would find the flag still set, and StepUntil would
        // return at once.
        answered = false;
        // Filled in beforehand so that an empty response afterwards can only have come from the
        // callback.
        response = WebResponse{};
        log::Capture capture;
        web.Get(url, Record());
        StepUntil(answered);
        ASSERT_TRUE(answered);
        EXPECT_FALSE(response);
        ASSERT_EQ(capture.Lines().size(), 1u);
        EXPECT_TRUE(capture.Contains(url));
    }
}

TEST_F(WebRequestTest, TheFrameLoopNeverWaitsForTheNetwork) {
    // A server that takes longer to answer than the time-out.
    httplib::Server slow;
    slow.Get("/", [](const httplib::Request&, httplib::Response& res) {
        // The 1500 ms delay exceeds the fixture's 1000 ms time-out, so the client gives up first.
        std::this_thread::sleep_for(1500ms);
        res.set_content("late", "text/plain");
    });
    const int port = slow.bind_to_any_port("127.0.0.1");
    std::jthread serving([&] { slow.listen_after_bind(); });
    WaitUntilRunning(slow);

    log::Capture capture;
    web.Get("http://127.0.0.1:" + std::to_string(port) + "/", Record());
    // Taken after Get, so only the Step is timed. The 500 ms bound is below both the time-out and
    // the server's delay, so a step that waited for either would fail.
    const auto before = std::chrono::steady_clock::now();
    rt.Step();
    EXPECT_LT(std::chrono::steady_clock::now() - before, 500ms);
    StepUntil(answered);
    ASSERT_TRUE(answered);
    EXPECT_FALSE(response) << "read time-out";
    // Must come before serving is destroyed, since its join waits for the listening loop to end.
    slow.stop();
}

struct Requester : Component {};

TEST_F(WebRequestTest, TheAnswerIsDroppedWhenItsOwnerIsDestroyedFirst) {
    LocalServer server;
    auto& object = rt.CreateObject("requester");
    auto& owner = object.AddComponent<Requester>();
    // Passing the component as owner ties the callback to its lifetime; the other tests pass none.
    web.Get(server.Url(), Record(), &owner);
    rt.Destroy(object);
    rt.Step();
    const auto end = std::chrono::steady_clock::now() + 5s;
    // Waits for the request itself to finish, so that the missing callback means a dropped answer
    // and not one still on its way.
    while (web.inFlight() > 0 && std::chrono::steady_clock::now() < end) {
        rt.Step();
        std::this_thread::sleep_for(2ms);
    }
    EXPECT_EQ(web.inFlight(), 0u);
    EXPECT_FALSE(answered);
}

} // namespace
} // namespace engine
