#pragma once
// Moving a damaged preference file out of the way without losing it.

#include <filesystem>
#include <string>

namespace engine::prefs_files {

struct MoveAsideResult {
    std::filesystem::path moved_to; // empty when nothing was moved
    std::string error;              // empty on success
};

// Renames `file` to "<file>.damaged-<N>" with the first N (from 1) that names no earlier copy, so
// no damaged copy is ever overwritten. Its WAL and rollback journal go along as
// "<file>.damaged-<N>-wal" / "-journal": left in place they could be replayed into the fresh
// store. The "-shm" index holds no data of its own and is removed. Nothing may hold the file open.
MoveAsideResult MoveAside(const std::filesystem::path& file);

} // namespace engine::prefs_files
