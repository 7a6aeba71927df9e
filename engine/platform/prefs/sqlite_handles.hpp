#pragma once
// Owning handles for the SQLite objects of the preference store, and the error codes that mean
// "this file is damaged" rather than "this file cannot be reached".

#include <fmt/format.h>
#include <memory>
#include <sqlite3.h>
#include <string>

namespace engine::prefs_sqlite {

struct CloseDatabase {
    void operator()(sqlite3* db) const noexcept { sqlite3_close(db); }
};
struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const noexcept { sqlite3_finalize(statement); }
};

using Database = std::unique_ptr<sqlite3, CloseDatabase>;
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

// Resets a statement and clears its bindings when a use of it ends, so no read keeps a
// transaction open and no old key stays bound.
class StatementUse {
  public:
    explicit StatementUse(sqlite3_stmt* statement) : statement_(statement) {}
    ~StatementUse() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

  private:
    sqlite3_stmt* statement_;
};

// True for the result codes of a file that is not a database or whose content is inconsistent.
inline bool IsDamage(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// "<message> (code <extended result code>)" of the last failure on `db`.
inline std::string Describe(sqlite3* db) {
    return fmt::format("{} (code {})", sqlite3_errmsg(db), sqlite3_extended_errcode(db));
}

} // namespace engine::prefs_sqlite
