/*
 * Spawns a program with its standard error on a pipe and its standard output discarded, then reads
 * the pipe until it closes and collects the exit status and memory use. One clock, started just
 * before the spawn, serves both the mark and the total.
 */
#include "program_run.hpp"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

} // namespace

ProgramRun RunProgram(const std::vector<std::string>& argv, const std::string& mark) {
    std::vector<char*> args;
    for (const auto& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    int errors[2];
    // Close-on-exec keeps the pipe's own descriptors out of the program; only the duplicate made
    // as descriptor 2 survives the exec. The read below ends once each write end is closed, this
    // process's included.
    if (::pipe2(errors, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&files, errors[1], 2);
    const auto start = Clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, args[0], &files, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    ::close(errors[1]);
    if (spawned != 0) {
        ::close(errors[0]);
        throw std::runtime_error("cannot start " + argv[0]);
    }
    ProgramRun run;
    // Read to the end, so the program never waits on a full pipe.
    std::string seen;
    char buffer[4096];
    for (ssize_t n; (n = ::read(errors[0], buffer, sizeof buffer)) != 0;) {
        if (n < 0) {
            if (errno == EINTR) continue;
            break;
        }
        // Once the mark is found, or when none was asked for, the output is still drained but no
        // longer kept.
        if (mark.empty() || run.markSeconds >= 0) continue;
        // Text gathers across reads, so a mark split between two of them is still found.
        seen.append(buffer, static_cast<std::size_t>(n));
        if (seen.find(mark) != std::string::npos) run.markSeconds = Since(start);
    }
    ::close(errors[0]);
    int status = 0;
    rusage usage{};
    while (::wait4(pid, &status, 0, &usage) < 0) {
    }
    run.seconds = Since(start);
    run.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0; // ru_maxrss is in KiB
    // A program ended by a signal keeps the -1.
    if (WIFEXITED(status)) run.exitStatus = WEXITSTATUS(status);
    return run;
}

} // namespace bench
