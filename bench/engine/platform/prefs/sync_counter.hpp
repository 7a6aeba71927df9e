#pragma once
// Counts the disk syncs (fsync and fdatasync) of this process, SQLite's included: the program
// defines both functions, which the dynamic linker prefers over the C library's.

#include <cstdint>

namespace bench {

std::uint64_t SyncCount();

} // namespace bench
