// A damaged preference file is kept under a new name and a fresh store takes its place.

#include "engine/core/log.hpp"
#include "prefs_folder.hpp"

#include <functional>
#include <gmock/gmock.h>
#include <sqlite3.h>

namespace engine::test {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// A store holding enough rows to span many pages, written out and closed.
void FillStore(const fs::path& folder) {
    auto prefs = Preferences::Open(folder);
    ASSERT_TRUE(prefs) << prefs.Error();
    // 300 values of 1000 bytes make about 300,000 bytes, more than 70 pages of 4096. Cutting or
    // overwriting the file then hits real data.
    for (int i = 0; i < 300; ++i)
        ASSERT_TRUE(prefs->SetString(fmt::format("key-{}", i), std::string(1000, 'a' + i % 26)));
    ASSERT_TRUE(prefs->Save());
}

// Goes to SQLite directly, past Preferences, to make a database that the store did not create
// itself.
void RawSql(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

struct DamageCase {
    const char* name;
    std::function<void(const fs::path& folder, const fs::path& file)> damage;
    bool moved_aside; // false: the file is a valid (empty) database as it stands

    // gtest finds this by argument lookup and prints the case's name instead of the raw bytes of
    // the struct.
    friend void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }
};

class DamagedFile : public PrefsFolder, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedFile, IsKeptAsideAndAFreshStoreWorks) {
    const auto& c = GetParam();
    const fs::path file = File();
    c.damage(Folder(), file);
    // An ASSERT inside FillStore or RawSql only leaves that function, so the test has to stop here
    // itself when the damage could not be done.
    if (HasFatalFailure()) return;
    // Read before the store is opened, since opening moves the file away.
    const std::string original = ReadBytes(file);

    log::Capture log;
    {
        // The inner block closes the store before the files are looked at and before it is opened
        // again.
        auto prefs = OpenOrFail();
        EXPECT_TRUE(prefs.Keys().empty());
        ASSERT_TRUE(prefs.SetString("Data", "{}"));
        ASSERT_TRUE(prefs.SetInt("AH_GA_Level", 4));
    }

    const fs::path aside = File("prefs.sqlite.damaged-1");
    if (c.moved_aside) {
        ASSERT_TRUE(fs::exists(aside));
        // Compared with == inside EXPECT_TRUE, so a failure does not print hundreds of kilobytes
        // of binary data.
        EXPECT_TRUE(ReadBytes(aside) == original) << "the kept copy differs from the damaged file";
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_THAT(log.Lines()[0], HasSubstr(aside.string()));
    } else {
        // SQLite takes a file of zero length for a new, empty database, so there is nothing to
        // keep and nothing to warn about.
        EXPECT_FALSE(fs::exists(aside));
        EXPECT_TRUE(log.Lines().empty());
    }

    // The fresh store is a healthy one: it reopens with its values and without a new warning.
    log::Capture again;
    auto reopened = OpenOrFail();
    EXPECT_EQ(reopened.GetString("Data"), "{}");
    EXPECT_EQ(reopened.GetInt("AH_GA_Level", 1), 4);
    EXPECT_TRUE(again.Lines().empty());
    EXPECT_FALSE(fs::exists(File("prefs.sqlite.damaged-2")));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, DamagedFile,
    ::testing::Values(
        DamageCase{"GarbageBytes",
                   [](const fs::path&, const fs::path& file) {
                       std::string bytes;
                       for (int i = 0; i < 8192; ++i)
                           bytes += static_cast<char>((i * 131) % 251);
                       WriteBytes(file, bytes);
                   },
                   true},
        DamageCase{
            "TextFile",
            [](const fs::path&, const fs::path& file) { WriteBytes(file, R"({"Game":{}})"); },
            true},
        DamageCase{"TruncatedDatabase",
                   [](const fs::path& folder, const fs::path& file) {
                       FillStore(folder);
                       fs::resize_file(file, fs::file_size(file) / 2);
                   },
                   true},
        DamageCase{"HeaderCutShort",
                   [](const fs::path& folder, const fs::path& file) {
                       FillStore(folder);
                       // The SQLite header is 100 bytes long, so 60 keep the opening signature but
                       // lose the rest.
                       fs::resize_file(file, 60);
                   },
                   true},
        DamageCase{"ScribbledPages",
                   [](const fs::path& folder, const fs::path& file) {
                       FillStore(folder);
                       std::string bytes = ReadBytes(file);
                       // Starts at the second page and leaves the first, with header and schema,
                       // intact. The file still looks like a database, and the damage shows only
                       // when later pages are read.
                       for (std::size_t i = 4096; i < bytes.size(); i += 4096)
                           for (std::size_t j = 0; j < 16 && i + j < bytes.size(); ++j)
                               bytes[i + j] = static_cast<char>(0xA5);
                       WriteBytes(file, bytes);
                   },
                   true},
        DamageCase{"OtherProgramsDatabase",
                   [](const fs::path& folder, const fs::path& file) {
                       // SQLite creates a missing file but not a missing folder.
                       fs::create_directories(folder);
                       // A sound database with a table of its own: it counts as damaged because it
                       // is not laid out as the store needs it, not because of broken bytes.
                       RawSql(file, "CREATE TABLE prefs (name TEXT, data BLOB)");
                   },
                   true},
        DamageCase{"EmptyFile", [](const fs::path&, const fs::path& file) { WriteBytes(file, ""); },
                   false}),
    [](const auto& info) { return std::string(info.param.name); });

using DamagedFileNaming = PrefsFolder;

TEST_F(DamagedFileNaming, NeverOverwritesAnEarlierCopy) {
    WriteBytes(File("prefs.sqlite.damaged-1"), "first");
    // Only the log of a second copy exists, without its main file. The number 2 still counts as
    // taken, so the next copy becomes 3 and that log is not paired with a stranger.
    WriteBytes(File("prefs.sqlite.damaged-2-wal"), "log of a second");
    WriteBytes(File(), "third");
    {
        log::Capture log;
        OpenOrFail();
        EXPECT_TRUE(log.Contains("prefs.sqlite.damaged-3"));
    }
    EXPECT_EQ(ReadBytes(File("prefs.sqlite.damaged-1")), "first");
    EXPECT_EQ(ReadBytes(File("prefs.sqlite.damaged-2-wal")), "log of a second");
    EXPECT_EQ(ReadBytes(File("prefs.sqlite.damaged-3")), "third");
}

TEST_F(DamagedFileNaming, TheLogGoesWithTheFileSoItIsNotReplayedIntoTheFreshStore) {
    // A real WAL holding "secret", beside a main file that is then damaged.
    {
        auto prefs = OpenOrFail();
        ASSERT_TRUE(prefs.SetString("k", "kept"));
        ASSERT_TRUE(prefs.Save());
        ASSERT_TRUE(prefs.SetString("k", "secret"));
        // Copied while the store is open, because SQLite normally moves the log into the main file
        // and deletes it when the last connection closes.
        fs::copy_file(File("prefs.sqlite-wal"), File("wal-copy"));
        fs::copy_file(File("prefs.sqlite-shm"), File("shm-copy"));
    }
    // Put back only after the store has closed, which leaves a log beside the main file as a crash
    // would.
    fs::rename(File("wal-copy"), File("prefs.sqlite-wal"));
    fs::rename(File("shm-copy"), File("prefs.sqlite-shm"));
    WriteBytes(File(), std::string(4096, 'x'));
    const std::string wal = ReadBytes(File("prefs.sqlite-wal"));
    ASSERT_FALSE(wal.empty());

    log::Capture log;
    auto prefs = OpenOrFail();
    EXPECT_TRUE(ReadBytes(File("prefs.sqlite.damaged-1-wal")) == wal) << "the log was not kept";
    // A log left under the old name could be applied to the new database and bring "k" back, so it
    // has to move away together with the main file.
    EXPECT_FALSE(prefs.HasKey("k"));
    EXPECT_TRUE(prefs.Keys().empty());
}

} // namespace
} // namespace engine::test
