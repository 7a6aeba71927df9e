// The network-time log line asks the server it is given and no other: without --time-server
// nothing leaves the machine.

#include "suitup_process.hpp"

#include <atomic>
#include <chrono>
#include <httplib.h>
#include <thread>

namespace integration {
namespace {

// A server on the loopback address answering every GET with a fixed "Date" header.
class TimeServer {
  public:
    TimeServer() {
        server_.Get(".*", [this](const httplib::Request&, httplib::Response& res) {
            ++requests;
            res.set_header("Date", "Tue, 15 Nov 1994 08:12:31 GMT");
            res.set_content("ok", "text/plain");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        for (int i = 0; i < 500 && !server_.is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ~TimeServer() {
        server_.stop();
        thread_.join();
    }
    std::string Url() const { return fmt::format("http://127.0.0.1:{}/", port_); }

    std::atomic<int> requests{0};

  private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

using NetworkTime = SuitupTest;

TEST_F(NetworkTime, IsAskedOfTheGivenServerOnly) {
    TimeServer server;
    // Two frames are enough to ask; headless frames of a level run unpaced, and 600 of them (some
    // seconds in the sanitised build) leave the loopback answer ample time.
    auto run = Run({"--headless", "--profile", "p", "--frames", "60"}, {"TZ=UTC"});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("network time: no time server set"), std::string::npos) << run.output;
    EXPECT_EQ(server.requests, 0);

    run = Run({"--headless", "--profile", "p", "--frames", "600", "--time-server", server.Url()},
              {"TZ=UTC"});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("network time: 1994-11-15 08:12:31"), std::string::npos)
        << run.output;
    EXPECT_EQ(server.requests, 1);
}

} // namespace
} // namespace integration
