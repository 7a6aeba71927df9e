/*
 * Replaces fsync and fdatasync with versions that add one to a shared atomic counter and then
 * forward to the real function, so tests can compare SyncCount before and after a write.
 */
#include "sync_counter.hpp"

#include <atomic>
#include <dlfcn.h>
#include <unistd.h>

namespace engine::test {
namespace {

std::atomic<std::uint64_t> g_syncs{0};

using SyncFunction = int (*)(int);

// RTLD_NEXT skips the definitions below; looking the name up normally could find them again and
// recurse forever.
SyncFunction Next(const char* name) {
    return reinterpret_cast<SyncFunction>(dlsym(RTLD_NEXT, name));
}

} // namespace

std::uint64_t SyncCount() {
    return g_syncs.load();
}

} // namespace engine::test

extern "C" int fsync(int fd) {
    static const auto next = engine::test::Next("fsync");
    ++engine::test::g_syncs;
    return next(fd);
}

extern "C" int fdatasync(int fd) {
    static const auto next = engine::test::Next("fdatasync");
    ++engine::test::g_syncs;
    return next(fd);
}
