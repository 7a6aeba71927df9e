#pragma once
// Player preferences: strings and ints by key in one SQLite file ("prefs.sqlite") of a profile
// folder. Every write is its own transaction in WAL mode, so a killed process loses at most the
// write in flight and never leaves the file unreadable. Save() is the explicit write to disk.

#include "engine/platform/prefs/sqlite_handles.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// What a write must survive once it has returned.
enum class Durability {
    ProcessKill, // committed to the WAL without a disk sync; a power loss may undo it
    PowerLoss,   // committed, then one disk sync of the WAL
};

enum class PrefKind { Int, String };

class PrefsOpenResult;

class Preferences {
  public:
    static constexpr std::string_view kFileName = "prefs.sqlite";

    // Opens (or creates) the store in `folder`, creating the folder if missing. A damaged file is
    // moved aside (see damaged_file.hpp) and a fresh store started. Fails, with a message naming
    // the path, only when the folder or file cannot be created, read or written.
    static PrefsOpenResult Open(const std::filesystem::path& folder);
    // Opens the store in `folder` only to read it, changing nothing stored: a read-only profile
    // is fine, a missing folder or file reads as an empty store (nothing is created), and a
    // damaged file is a failure naming it, left where it is. Writes on the result fail. (In a
    // writable folder SQLite may leave its empty log and index files beside the store.)
    static PrefsOpenResult OpenForReading(const std::filesystem::path& folder);

    Preferences(Preferences&&) noexcept = default;
    Preferences& operator=(Preferences&&) noexcept = default;
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;
    ~Preferences() = default;

    // Reads give `fallback` when the key is absent or holds the other kind.
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    bool HasKey(std::string_view key) const;
    std::optional<PrefKind> KindOf(std::string_view key) const;
    std::vector<std::string> Keys() const; // byte-wise sorted

    // Writes return false (and log why) when the transaction did not commit, and what was stored
    // before is then unchanged; or when a durable write committed but could not be synced.
    bool SetString(std::string_view key, std::string_view value,
                   Durability durability = Durability::ProcessKill);
    bool SetInt(std::string_view key, int value, Durability durability = Durability::ProcessKill);
    bool DeleteKey(std::string_view key, Durability durability = Durability::ProcessKill);
    bool DeleteAll(Durability durability = Durability::ProcessKill);

    // Moves everything written so far from the WAL into the database file and syncs it, so it
    // survives a power loss; the WAL is truncated.
    bool Save();

    const std::filesystem::path& FilePath() const { return path_; }

  private:
    friend class PreferencesOpener;
    Preferences(std::filesystem::path path, prefs_sqlite::Database db);

    bool Run(sqlite3_stmt* statement, Durability durability, std::string_view what,
             std::string_view key);
    bool SyncLog();
    bool Writable() const; // false, logged, when opened for reading

    std::filesystem::path path_;
    // Declared first so that it is closed after every statement below is finalized.
    prefs_sqlite::Database db_;
    prefs_sqlite::Statement get_;
    prefs_sqlite::Statement set_;
    prefs_sqlite::Statement delete_;
    prefs_sqlite::Statement delete_all_;
    prefs_sqlite::Statement keys_;
};

// Open's answer: the store, or why there is none. Test it before use.
class [[nodiscard]] PrefsOpenResult {
  public:
    struct Failure {
        std::string message;
    };

    PrefsOpenResult(Preferences store) : value_(std::move(store)) {}
    PrefsOpenResult(Failure failure) : value_(std::move(failure)) {}

    bool Ok() const { return std::holds_alternative<Preferences>(value_); }
    explicit operator bool() const { return Ok(); }

    // Only when Ok().
    Preferences& Value() & { return std::get<Preferences>(value_); }
    Preferences&& Value() && { return std::get<Preferences>(std::move(value_)); }
    Preferences& operator*() & { return Value(); }
    Preferences* operator->() { return &Value(); }

    // Empty when Ok().
    const std::string& Error() const;

  private:
    std::variant<Preferences, Failure> value_;
};

} // namespace engine
