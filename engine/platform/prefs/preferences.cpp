#include "engine/platform/prefs/preferences.hpp"

#include "engine/core/log.hpp"
#include "engine/platform/prefs/damaged_file.hpp"

#include <cctype>
#include <climits>
#include <system_error>
#include <unistd.h>

namespace engine {
namespace fs = std::filesystem;
using prefs_sqlite::Database;
using prefs_sqlite::Describe;
using prefs_sqlite::IsDamage;
using prefs_sqlite::Statement;
using prefs_sqlite::StatementUse;

namespace {

constexpr std::string_view kIntKind = "int";
constexpr std::string_view kStringKind = "string";

// The key is the primary key, so the upsert below replaces in place and only prepares on a
// table of this shape.
constexpr const char* kCreateTable = "CREATE TABLE IF NOT EXISTS prefs ("
                                     "key TEXT PRIMARY KEY NOT NULL, "
                                     "kind TEXT NOT NULL, "
                                     "value NOT NULL) WITHOUT ROWID";
constexpr const char* kGet = "SELECT kind, value FROM prefs WHERE key = ?1";
constexpr const char* kSet = "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
                             "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, "
                             "value = excluded.value";
constexpr const char* kDelete = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM prefs";
constexpr const char* kKeys = "SELECT key FROM prefs ORDER BY key";
// A WAL this large is cut back after a checkpoint instead of being kept at its peak size.
constexpr const char* kSettings =
    "PRAGMA synchronous = NORMAL; PRAGMA journal_size_limit = 1048576";
constexpr int kBusyTimeoutMs = 2000;

struct Damage {
    std::string reason;
};
using Failure = PrefsOpenResult::Failure;

std::string_view AsView(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string_view(
                      text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)))
                : std::string_view();
}

void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // SQLITE_TRANSIENT: the bytes are copied, so the caller's view need not outlive the step.
    sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

// Runs set-up statements that return nothing.
int Exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

// Runs a one-off statement and gives the first column of its first row as text.
bool FirstRow(sqlite3* db, const char* sql, std::string& out) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) != SQLITE_OK) return false;
    const Statement statement(raw);
    if (sqlite3_step(statement.get()) != SQLITE_ROW) return false;
    out = AsView(statement.get(), 0);
    return true;
}

// "<has prefs table> <other tables>"; an empty database reads "0 0".
constexpr const char* kTableCounts =
    "SELECT format('%d %d', count(*) FILTER (WHERE name = 'prefs'), "
    "count(*) FILTER (WHERE name <> 'prefs')) FROM sqlite_schema WHERE type = 'table'";

struct Statements {
    Statement get, set, remove, remove_all, keys;

    bool Prepare(sqlite3* db) {
        return PrepareOne(db, kGet, get) && PrepareOne(db, kSet, set) &&
               PrepareOne(db, kDelete, remove) && PrepareOne(db, kDeleteAll, remove_all) &&
               PrepareOne(db, kKeys, keys);
    }

  private:
    static bool PrepareOne(sqlite3* db, const char* sql, Statement& out) {
        sqlite3_stmt* statement = nullptr;
        const int rc =
            sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
        out.reset(statement);
        return rc == SQLITE_OK;
    }
};

// The result of one attempt at opening a file: a store, a damaged file, or a file we cannot use.
struct OpenAttempt {
    std::variant<Preferences, Damage, Failure> outcome;
};

// "file:" URI of a path, for SQLite's URI parameters.
std::string FileUri(const fs::path& path) {
    std::string uri = "file:";
    for (const unsigned char c : path.string()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~')
            uri += static_cast<char>(c);
        else
            uri += fmt::format("%{:02X}", c);
    }
    return uri;
}

} // namespace

class PreferencesOpener {
  public:
    // Unchanging: read-only, from a file nobody can write now (a read-only profile), whose
    // WAL index cannot be made beside it; nothing is locked or created.
    enum class Mode { ReadWrite, ReadOnly, Unchanging };
    static OpenAttempt Try(const fs::path& path, Mode mode = Mode::ReadWrite);
    // A store with no file: every read gives its fallback, every write fails.
    static Preferences Empty(const fs::path& path) { return Preferences(path, Database(nullptr)); }
};

// Opening checks the file before it changes a byte of it: a damaged file is kept exactly as it
// was found (the connection also never checkpoints on close until the file has passed). Read
// only, it changes nothing at all.
OpenAttempt PreferencesOpener::Try(const fs::path& path, Mode mode) {
    const bool readOnly = mode != Mode::ReadWrite;
    const std::string name =
        mode == Mode::Unchanging ? FileUri(path) + "?immutable=1" : path.string();
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(
        name.c_str(), &raw,
        (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) |
            SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_URI,
        nullptr);
    Database db(raw); // closed on every return, also when the open failed
    if (opened != SQLITE_OK || !db)
        return {Failure{fmt::format("cannot open the preference file {}: {}", path.string(),
                                    db ? Describe(db.get()) : sqlite3_errstr(opened))}};
    sqlite3_extended_result_codes(db.get(), 1);
    sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (!readOnly && sqlite3_db_readonly(db.get(), "main") == 1)
        return {Failure{
            fmt::format("cannot write the preference file {}: it is read-only", path.string())}};

    // Failures are damage when SQLite says so; anything else means the file cannot be used.
    auto fail = [&](std::string_view step) -> OpenAttempt {
        std::string why = fmt::format("{}: {}", step, Describe(db.get()));
        if (IsDamage(sqlite3_extended_errcode(db.get()))) return {Damage{std::move(why)}};
        return {Failure{fmt::format("cannot use the preference file {}: {}", path.string(), why)}};
    };

    // The first read of the header: a file that is not a database fails here.
    std::string verdict;
    if (!FirstRow(db.get(), "PRAGMA quick_check", verdict)) return fail("integrity check");
    if (verdict != "ok") return {Damage{fmt::format("integrity check: {}", verdict)}};

    std::string tables;
    if (!FirstRow(db.get(), kTableCounts, tables)) return fail("reading the schema");
    const bool has_table = !tables.empty() && tables.front() == '1';
    if (!has_table && tables != "0 0")
        return {Damage{"not a preference store: it holds other tables and no prefs table"}};

    Statements statements;
    if (has_table && !statements.Prepare(db.get())) {
        if ((sqlite3_extended_errcode(db.get()) & 0xff) == SQLITE_ERROR)
            return {Damage{fmt::format("not a preference store: {}", Describe(db.get()))}};
        return fail("preparing statements");
    }
    if (readOnly && !has_table) return {Empty(path)}; // a new database holds nothing yet

    if (readOnly) {
        Preferences store(path, std::move(db));
        store.get_ = std::move(statements.get);
        store.keys_ = std::move(statements.keys);
        return {std::move(store)};
    }
    if (!FirstRow(db.get(), "PRAGMA journal_mode = WAL", verdict)) return fail("journal mode");
    if (verdict != "wal")
        return {Failure{fmt::format("cannot use the preference file {}: WAL journal unavailable "
                                    "(mode stays {})",
                                    path.string(), verdict)}};
    if (Exec(db.get(), kSettings) != SQLITE_OK) return fail("settings");
    if (!has_table && (Exec(db.get(), kCreateTable) != SQLITE_OK || !statements.Prepare(db.get())))
        return fail("creating the table");
    // A sound store folds its WAL back into the file when the last connection closes.
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    Preferences store(path, std::move(db));
    store.get_ = std::move(statements.get);
    store.set_ = std::move(statements.set);
    store.delete_ = std::move(statements.remove);
    store.delete_all_ = std::move(statements.remove_all);
    store.keys_ = std::move(statements.keys);
    return {std::move(store)};
}

PrefsOpenResult Preferences::Open(const fs::path& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec || !fs::is_directory(folder, ec))
        return Failure{fmt::format("cannot create the preference folder {}: {}", folder.string(),
                                   ec ? ec.message() : "a file of that name is in the way")};

    const fs::path path = folder / kFileName;
    OpenAttempt attempt = PreferencesOpener::Try(path);
    if (auto* damage = std::get_if<Damage>(&attempt.outcome)) {
        const std::string reason = std::move(damage->reason);
        const auto moved = prefs_files::MoveAside(path);
        if (!moved.error.empty())
            return Failure{fmt::format("the preference file {} is damaged ({}) and {}",
                                       path.string(), reason, moved.error)};
        log::Warning("preference file {} is damaged ({}); kept it as {} and started a fresh store",
                     path.string(), reason, moved.moved_to.string());
        attempt = PreferencesOpener::Try(path);
    }
    if (auto* store = std::get_if<Preferences>(&attempt.outcome)) return std::move(*store);
    if (auto* failure = std::get_if<Failure>(&attempt.outcome)) return std::move(*failure);
    return Failure{fmt::format("the fresh preference file {} is damaged: {}", path.string(),
                               std::get<Damage>(attempt.outcome).reason)};
}

PrefsOpenResult Preferences::OpenForReading(const fs::path& folder) {
    const fs::path path = folder / kFileName;
    std::error_code ec;
    if (!fs::exists(path, ec)) {
        if (fs::exists(folder, ec) && !fs::is_directory(folder, ec))
            return Failure{fmt::format("the preference folder {} is a file", folder.string())};
        return PreferencesOpener::Empty(path);
    }
    if (fs::is_directory(path, ec))
        return Failure{fmt::format("the preference file {} is a folder", path.string())};
    // SQLite reads a WAL store only with its index file beside it, which a read-only folder
    // cannot get; with no log left to replay, the file alone is the whole store.
    const bool writable = ::access(folder.c_str(), W_OK) == 0 && ::access(path.c_str(), W_OK) == 0;
    const bool log = fs::exists(fs::path(path.string() + "-wal"), ec);
    const auto mode =
        !writable && !log ? PreferencesOpener::Mode::Unchanging : PreferencesOpener::Mode::ReadOnly;
    OpenAttempt attempt = PreferencesOpener::Try(path, mode);
    if (auto* store = std::get_if<Preferences>(&attempt.outcome)) return std::move(*store);
    if (auto* failure = std::get_if<Failure>(&attempt.outcome)) return std::move(*failure);
    return Failure{
        fmt::format("the preference file {} is damaged ({}); it is left as it is (the "
                    "game keeps a copy of it and starts a fresh store when it next runs)",
                    path.string(), std::get<Damage>(attempt.outcome).reason)};
}

Preferences::Preferences(fs::path path, Database db) : path_(std::move(path)), db_(std::move(db)) {}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    if (!db_) return std::string(fallback);
    const StatementUse use(get_.get());
    BindText(get_.get(), 1, key);
    const int rc = sqlite3_step(get_.get());
    if (rc == SQLITE_ROW && AsView(get_.get(), 0) == kStringKind &&
        sqlite3_column_type(get_.get(), 1) == SQLITE_TEXT)
        return std::string(AsView(get_.get(), 1));
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        log::Error("prefs: reading \"{}\" failed: {}", key, Describe(db_.get()));
    return std::string(fallback);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    if (!db_) return fallback;
    const StatementUse use(get_.get());
    BindText(get_.get(), 1, key);
    const int rc = sqlite3_step(get_.get());
    if (rc == SQLITE_ROW && AsView(get_.get(), 0) == kIntKind &&
        sqlite3_column_type(get_.get(), 1) == SQLITE_INTEGER) {
        const sqlite3_int64 value = sqlite3_column_int64(get_.get(), 1);
        // Only an edited file can hold more than an int; it reads as absent.
        if (value >= INT_MIN && value <= INT_MAX) return static_cast<int>(value);
    }
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        log::Error("prefs: reading \"{}\" failed: {}", key, Describe(db_.get()));
    return fallback;
}

std::optional<PrefKind> Preferences::KindOf(std::string_view key) const {
    if (!db_) return std::nullopt;
    const StatementUse use(get_.get());
    BindText(get_.get(), 1, key);
    const int rc = sqlite3_step(get_.get());
    if (rc == SQLITE_ROW) {
        const auto kind = AsView(get_.get(), 0);
        const int type = sqlite3_column_type(get_.get(), 1);
        if (kind == kIntKind && type == SQLITE_INTEGER) return PrefKind::Int;
        if (kind == kStringKind && type == SQLITE_TEXT) return PrefKind::String;
    } else if (rc != SQLITE_DONE) {
        log::Error("prefs: reading \"{}\" failed: {}", key, Describe(db_.get()));
    }
    return std::nullopt;
}

bool Preferences::HasKey(std::string_view key) const {
    if (!db_) return false;
    const StatementUse use(get_.get());
    BindText(get_.get(), 1, key);
    const int rc = sqlite3_step(get_.get());
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        log::Error("prefs: reading \"{}\" failed: {}", key, Describe(db_.get()));
    return rc == SQLITE_ROW;
}

std::vector<std::string> Preferences::Keys() const {
    std::vector<std::string> keys;
    if (!db_) return keys;
    const StatementUse use(keys_.get());
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(keys_.get())) == SQLITE_ROW)
        keys.emplace_back(AsView(keys_.get(), 0));
    if (rc != SQLITE_DONE) log::Error("prefs: listing keys failed: {}", Describe(db_.get()));
    return keys;
}

bool Preferences::SetString(std::string_view key, std::string_view value, Durability durability) {
    if (!Writable()) return false;
    BindText(set_.get(), 1, key);
    BindText(set_.get(), 2, kStringKind);
    BindText(set_.get(), 3, value);
    return Run(set_.get(), durability, "writing", key);
}

bool Preferences::SetInt(std::string_view key, int value, Durability durability) {
    if (!Writable()) return false;
    BindText(set_.get(), 1, key);
    BindText(set_.get(), 2, kIntKind);
    sqlite3_bind_int64(set_.get(), 3, value);
    return Run(set_.get(), durability, "writing", key);
}

bool Preferences::DeleteKey(std::string_view key, Durability durability) {
    if (!Writable()) return false;
    BindText(delete_.get(), 1, key);
    return Run(delete_.get(), durability, "deleting", key);
}

bool Preferences::DeleteAll(Durability durability) {
    if (!Writable()) return false;
    return Run(delete_all_.get(), durability, "deleting", "every key");
}

bool Preferences::Save() {
    if (!Writable()) return false;
    const int rc =
        sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    if (rc == SQLITE_OK) return true;
    log::Error("prefs: writing {} to disk failed: {}", path_.string(), Describe(db_.get()));
    return false;
}

bool Preferences::Writable() const {
    if (db_ && set_) return true;
    log::Error("prefs: {} was opened only to be read", path_.string());
    return false;
}

// One statement in autocommit mode: exactly one transaction, committed or rolled back whole.
bool Preferences::Run(sqlite3_stmt* statement, Durability durability, std::string_view what,
                      std::string_view key) {
    const StatementUse use(statement);
    if (sqlite3_step(statement) != SQLITE_DONE) {
        log::Error("prefs: {} \"{}\" failed: {}", what, key, Describe(db_.get()));
        return false;
    }
    return durability == Durability::ProcessKill || SyncLog();
}

// What synchronous=FULL would do after the commit: one sync of the WAL. Done here rather than
// by switching the pragma, because a write that changes no byte commits no frame, and FULL
// would then not sync at all, leaving an earlier unsynced write of the same value exposed.
bool Preferences::SyncLog() {
    sqlite3_file* wal = nullptr;
    if (sqlite3_file_control(db_.get(), "main", SQLITE_FCNTL_JOURNAL_POINTER, &wal) == SQLITE_OK &&
        wal && wal->pMethods) {
        if (wal->pMethods->xSync(wal, SQLITE_SYNC_NORMAL) == SQLITE_OK) return true;
        log::Error("prefs: syncing the WAL of {} failed", path_.string());
        return false;
    }
    return Save(); // no WAL open: everything is in the database file, which Save syncs
}

const std::string& PrefsOpenResult::Error() const {
    static const std::string kNone;
    const auto* failure = std::get_if<Failure>(&value_);
    return failure ? failure->message : kNone;
}

} // namespace engine
