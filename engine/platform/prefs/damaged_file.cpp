#include "engine/platform/prefs/damaged_file.hpp"

#include <array>
#include <fmt/format.h>
#include <string_view>
#include <system_error>

namespace engine::prefs_files {
namespace fs = std::filesystem;
namespace {

// Bounds the search when the folder cannot even be listed (every name then reads as taken).
constexpr int kMaxCopies = 9999;
constexpr std::array<std::string_view, 2> kCompanions = {"-wal", "-journal"};

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
    fs::path result = file;
    result += std::string(suffix);
    return result;
}

// Also counts a dangling link or unreadable entry as taken: we never rename over anything.
bool Taken(const fs::path& path) {
    std::error_code ec;
    const auto status = fs::symlink_status(path, ec);
    return ec ? ec != std::errc::no_such_file_or_directory : fs::exists(status);
}

bool Present(const fs::path& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

} // namespace

MoveAsideResult MoveAside(const fs::path& file) {
    fs::path target;
    for (int n = 1; n <= kMaxCopies && target.empty(); ++n) {
        fs::path candidate = WithSuffix(file, fmt::format(".damaged-{}", n));
        bool free = !Taken(candidate);
        for (const auto suffix : kCompanions)
            free = free && !Taken(WithSuffix(candidate, suffix));
        if (free) target = std::move(candidate);
    }
    if (target.empty())
        return {{},
                fmt::format("cannot move {} aside: no free name up to {}.damaged-{}", file.string(),
                            file.filename().string(), kMaxCopies)};

    std::error_code ec;
    // Companions first: a damaged file left behind is found again on the next open, but a
    // journal left beside a fresh file would be applied to it.
    for (const auto suffix : kCompanions) {
        const fs::path companion = WithSuffix(file, suffix);
        if (!Present(companion)) continue;
        fs::rename(companion, WithSuffix(target, suffix), ec);
        if (ec)
            return {{}, fmt::format("cannot move {} aside: {}", companion.string(), ec.message())};
    }
    fs::rename(file, target, ec);
    if (ec) return {{}, fmt::format("cannot move {} aside: {}", file.string(), ec.message())};
    fs::remove(WithSuffix(file, "-shm"), ec); // a stale index is rebuilt; failing here is harmless
    return {target, {}};
}

} // namespace engine::prefs_files
