// A process killed in the middle of writing never leaves the store unreadable, and loses at
// most the write in flight.

#include "prefs_folder.hpp"

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <optional>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace engine::test {
namespace {

constexpr char kOpenFailed = 'E';

bool WriteAll(int fd, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::write(fd, bytes, size);
        if (n <= 0) return false;
        bytes += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// Child: writes n = i then s = "value-i" for i = 0, 1, ... (continuing the previous round's
// count), checkpointing now and then, and reports each i once both writes have returned.
[[noreturn]] void WriteForever(const std::filesystem::path& folder, int report_fd) {
    auto result = Preferences::Open(folder);
    if (!result) {
        WriteAll(report_fd, &kOpenFailed, 1);
        ::_exit(1);
    }
    Preferences& prefs = result.Value();
    for (std::int32_t i = prefs.GetInt("n", -1) + 1;; ++i) {
        const auto durability = i % 50 == 0 ? Durability::PowerLoss : Durability::ProcessKill;
        if (!prefs.SetInt("n", i, durability) || !prefs.SetString("s", fmt::format("value-{}", i)))
            ::_exit(2);
        if (i % 64 == 63) prefs.Save();
        if (!WriteAll(report_fd, &i, sizeof i)) ::_exit(3);
    }
}

struct Round {
    std::optional<std::int32_t> last_reported;
    bool open_failed = false;
};

// Starts a writer, lets it run for `run_for` after its first report, kills it, and returns
// the last i it reported.
Round KillWriterAfter(const std::filesystem::path& folder, std::chrono::milliseconds run_for) {
    int fds[2];
    if (::pipe(fds) != 0) {
        ADD_FAILURE() << "pipe failed";
        return {};
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        WriteForever(folder, fds[1]);
    }
    ::close(fds[1]);
    Round round;
    if (child < 0) {
        ADD_FAILURE() << "fork failed";
        ::close(fds[0]);
        return round;
    }

    // Each report is 4 bytes, or the open-failed byte alone.
    char buffer[4096];
    std::string pending;
    bool started = false;
    auto drain = [&](bool block) {
        for (;;) {
            if (!block) {
                int available = 0;
                if (::ioctl(fds[0], FIONREAD, &available) != 0 || available == 0) return;
            }
            const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
            if (n <= 0) return;
            pending.append(buffer, static_cast<std::size_t>(n));
            if (pending == std::string(1, kOpenFailed)) {
                round.open_failed = true;
                return;
            }
            while (pending.size() >= sizeof(std::int32_t)) {
                std::int32_t value;
                std::memcpy(&value, pending.data(), sizeof value);
                round.last_reported = value;
                pending.erase(0, sizeof value);
            }
            if (block) return;
        }
    };
    drain(true); // the first report (or the failure)
    started = round.last_reported.has_value();
    if (started) std::this_thread::sleep_for(run_for);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (started) {
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the writer stopped on its own, status " << status;
        drain(false);
    }
    ::close(fds[0]);
    return round;
}

struct KillCase {
    const char* name;
    std::chrono::milliseconds run_for;
};

class KilledWriter : public PrefsFolder, public ::testing::WithParamInterface<KillCase> {};

TEST_P(KilledWriter, LeavesAReadableStoreWithEveryReturnedWrite) {
    constexpr int kRounds = 4;
    std::int32_t previous = -1;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(::testing::Message() << "round " << round);
        const Round r = KillWriterAfter(Folder(), GetParam().run_for);
        ASSERT_FALSE(r.open_failed);
        ASSERT_TRUE(r.last_reported.has_value());
        const std::int32_t reported = *r.last_reported;

        auto result = Preferences::Open(Folder());
        ASSERT_TRUE(result) << result.Error();
        Preferences& prefs = result.Value();
        EXPECT_FALSE(std::filesystem::exists(File("prefs.sqlite.damaged-1")));

        // Every write that returned is there; beyond it at most the pair in flight.
        ASSERT_EQ(prefs.KindOf("n"), PrefKind::Int);
        const std::int32_t n = prefs.GetInt("n", -1);
        EXPECT_GE(n, reported);
        EXPECT_LE(n, reported + 1);
        EXPECT_GT(n, previous);
        // s is written after n: it names n, or n - 1 when the kill fell between the two.
        const std::string s = prefs.GetString("s", "absent");
        EXPECT_TRUE(s == fmt::format("value-{}", n) || s == fmt::format("value-{}", n - 1))
            << "n = " << n << ", s = " << s;
        EXPECT_EQ(prefs.Keys(), (std::vector<std::string>{"n", "s"}));
        previous = n;
    }
}

INSTANTIATE_TEST_SUITE_P(Moments, KilledWriter,
                         ::testing::Values(KillCase{"AtOnce", std::chrono::milliseconds(0)},
                                           KillCase{"After3ms", std::chrono::milliseconds(3)},
                                           KillCase{"After17ms", std::chrono::milliseconds(17)},
                                           KillCase{"After60ms", std::chrono::milliseconds(60)}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace engine::test
