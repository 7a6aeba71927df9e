// Reads, writes, kinds and reopening of the preference store.

#include "prefs_folder.hpp"

#include <climits>
#include <gmock/gmock.h>

namespace engine::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using PreferencesTest = PrefsFolder;

// Both levels, a and b, are missing along with Folder() itself, so Open has to create the whole
// chain. A successful result also carries an empty error text.
TEST_F(PreferencesTest, OpensAFreshStoreInAFolderItCreates) {
    const auto nested = Folder() / "a" / "b";
    auto result = Preferences::Open(nested);
    ASSERT_TRUE(result) << result.Error();
    EXPECT_TRUE(result.Error().empty());
    EXPECT_EQ(result->FilePath(), nested / "prefs.sqlite");
    EXPECT_TRUE(std::filesystem::exists(nested / "prefs.sqlite"));
    EXPECT_TRUE(result->Keys().empty());
}

// HasKey and KindOf tell an absent key from a stored value that happens to equal the default. With
// no default given, GetString falls back to the empty string.
TEST_F(PreferencesTest, AbsentKeysGiveTheDefault) {
    auto prefs = OpenOrFail();
    EXPECT_EQ(prefs.GetString("Data", "none"), "none");
    EXPECT_EQ(prefs.GetString("Data"), "");
    EXPECT_EQ(prefs.GetInt("AH_GA_Level", 1), 1);
    EXPECT_FALSE(prefs.HasKey("Data"));
    EXPECT_EQ(prefs.KindOf("Data"), std::nullopt);
}

// The key and value are std::string rather than const char* so that a case can hold a NUL byte.
// The name becomes the test's suffix, where GoogleTest accepts no spaces or punctuation.
struct StringCase {
    const char* name;
    std::string key;
    std::string value;
};

class StringRoundTrip : public PrefsFolder, public ::testing::WithParamInterface<StringCase> {};

TEST_P(StringRoundTrip, SurvivesWriteAndReopen) {
    const auto& c = GetParam();
    {
        // This store is closed at the end of the scope, so the second half reads what reached the
        // disk and not what this object may hold.
        auto prefs = OpenOrFail();
        ASSERT_TRUE(prefs.SetString(c.key, c.value));
        // No case stores the word "fallback", so the Empty case proves that a stored "" differs
        // from an absent key.
        EXPECT_EQ(prefs.GetString(c.key, "fallback"), c.value);
        EXPECT_EQ(prefs.KindOf(c.key), PrefKind::String);
    }
    auto reopened = OpenOrFail();
    EXPECT_EQ(reopened.GetString(c.key, "fallback"), c.value);
    EXPECT_THAT(reopened.Keys(), ElementsAre(c.key));
}

// EmbeddedNul passes the length 3 explicitly, since building the string from the literal alone
// would stop after "a". SqlLooking holds quotes in both key and value, which would break a
// statement made by pasting them in.
INSTANTIATE_TEST_SUITE_P(
    Values, StringRoundTrip,
    ::testing::Values(StringCase{"Json", "Data", R"({"Game":{"Level":{"Value":3}},"Settings":{}})"},
                      StringCase{"Empty", "Data", ""}, StringCase{"EmptyKey", "", "value"},
                      StringCase{"EmbeddedNul", "Data", std::string("a\0b", 3)},
                      StringCase{"Utf8", "Имя", "héros ✓"},
                      StringCase{"SqlLooking", "k'; DROP TABLE prefs; --", "' OR 1=1"},
                      StringCase{"Large", "Data", std::string(200'000, 'x')}),
    [](const auto& info) { return std::string(info.param.name); });

struct IntCase {
    const char* name;
    int value;
};

class IntRoundTrip : public PrefsFolder, public ::testing::WithParamInterface<IntCase> {};

// The default of 1 is not among the tested values, so a lost write cannot pass as a good read, not
// even for Zero.
TEST_P(IntRoundTrip, SurvivesWriteAndReopen) {
    const int value = GetParam().value;
    {
        auto prefs = OpenOrFail();
        ASSERT_TRUE(prefs.SetInt("AH_GA_Level", value));
        EXPECT_EQ(prefs.GetInt("AH_GA_Level", 1), value);
        EXPECT_EQ(prefs.KindOf("AH_GA_Level"), PrefKind::Int);
    }
    EXPECT_EQ(OpenOrFail().GetInt("AH_GA_Level", 1), value);
}

// Max and Min are the two ends of int, where a narrower type or a lost sign on the way to disk
// would show.
INSTANTIATE_TEST_SUITE_P(Values, IntRoundTrip,
                         ::testing::Values(IntCase{"Zero", 0}, IntCase{"Two", 2},
                                           IntCase{"Negative", -7}, IntCase{"Max", INT_MAX},
                                           IntCase{"Min", INT_MIN}),
                         [](const auto& info) { return std::string(info.param.name); });

// No conversion takes place between kinds: the string "12" reads as -1 through GetInt, although it
// looks like a number. HasKey ignores the kind and finds both.
TEST_F(PreferencesTest, ReadingTheOtherKindGivesTheDefault) {
    auto prefs = OpenOrFail();
    ASSERT_TRUE(prefs.SetString("s", "12"));
    ASSERT_TRUE(prefs.SetInt("i", 12));
    EXPECT_EQ(prefs.GetInt("s", -1), -1);
    EXPECT_EQ(prefs.GetString("i", "none"), "none");
    EXPECT_TRUE(prefs.HasKey("s"));
    EXPECT_TRUE(prefs.HasKey("i"));
}

// A key holds one value of one kind. Writing the string replaces the integer instead of sitting
// beside it, so GetInt falls back to 0 and Keys lists k once.
TEST_F(PreferencesTest, OverwritingChangesValueAndKind) {
    auto prefs = OpenOrFail();
    ASSERT_TRUE(prefs.SetInt("k", 1));
    ASSERT_TRUE(prefs.SetInt("k", 2));
    EXPECT_EQ(prefs.GetInt("k", 0), 2);
    ASSERT_TRUE(prefs.SetString("k", "two"));
    EXPECT_EQ(prefs.GetInt("k", 0), 0);
    EXPECT_EQ(prefs.GetString("k"), "two");
    EXPECT_EQ(prefs.KindOf("k"), PrefKind::String);
    EXPECT_THAT(prefs.Keys(), ElementsAre("k"));
}

TEST_F(PreferencesTest, KeysAreSortedAndDeletesRemoveThem) {
    auto prefs = OpenOrFail();
    for (const char* key : {"b", "AH_GA_Level", "a", "Data", "B"})
        ASSERT_TRUE(prefs.SetInt(key, 1));
    // The order is by byte value, not alphabetical: capitals come before small letters, so "B"
    // (66) precedes "Data" (68), and both precede "a" (97).
    EXPECT_THAT(prefs.Keys(), ElementsAre("AH_GA_Level", "B", "Data", "a", "b"));

    ASSERT_TRUE(prefs.DeleteKey("Data"));
    ASSERT_TRUE(prefs.DeleteKey("missing")); // deleting nothing is no error
    EXPECT_FALSE(prefs.HasKey("Data"));
    EXPECT_THAT(prefs.Keys(), ElementsAre("AH_GA_Level", "B", "a", "b"));

    ASSERT_TRUE(prefs.DeleteAll());
    EXPECT_TRUE(prefs.Keys().empty());
    // A second store is opened while the first is still open, so the deletion must already be
    // visible outside the object that made it.
    EXPECT_TRUE(OpenOrFail().Keys().empty());
}

// Durable and normal writes alternate around a Save. The final value of 3 is written after both,
// so it shows that neither leaves the store unable to commit ordinary writes.
TEST_F(PreferencesTest, DurableWritesAndSaveKeepEverything) {
    {
        auto prefs = OpenOrFail();
        ASSERT_TRUE(prefs.SetString("Data", "{}", Durability::PowerLoss));
        ASSERT_TRUE(prefs.SetInt("AH_GA_Level", 2));
        ASSERT_TRUE(prefs.Save());
        // A normal write after a durable one still commits.
        ASSERT_TRUE(prefs.SetInt("AH_GA_Level", 3));
        // Deleting an absent key succeeds in durable mode too, where there is a sync to do but no
        // row to remove.
        ASSERT_TRUE(prefs.DeleteKey("missing", Durability::PowerLoss));
    }
    auto reopened = OpenOrFail();
    EXPECT_EQ(reopened.GetString("Data"), "{}");
    EXPECT_EQ(reopened.GetInt("AH_GA_Level", 1), 3);
}

TEST_F(PreferencesTest, SaveEmptiesTheWriteAheadLog) {
    auto prefs = OpenOrFail();
    for (int i = 0; i < 20; ++i)
        ASSERT_TRUE(prefs.SetString("Data", std::string(4000, 'a' + i)));
    // This guards the check after Save: had the log been empty already, a size of 0 would prove
    // nothing.
    ASSERT_GT(std::filesystem::file_size(File("prefs.sqlite-wal")), 0u);
    ASSERT_TRUE(prefs.Save());
    // This form of file_size throws when the file is missing, so the log must still exist, cut to
    // zero length. The last value, 4000 times 't' ('a' + 19), must then come from the main file.
    EXPECT_EQ(std::filesystem::file_size(File("prefs.sqlite-wal")), 0u);
    EXPECT_EQ(prefs.GetString("Data"), std::string(4000, 'a' + 19));
}

// The moved-from object gives the default 0 instead of the stored 5, and its writes return false
// rather than crash. The new owner keeps the open store.
TEST_F(PreferencesTest, AMovedFromStoreReadsDefaultsAndRefusesWrites) {
    auto prefs = OpenOrFail();
    ASSERT_TRUE(prefs.SetInt("k", 5));
    Preferences moved = std::move(prefs);
    EXPECT_EQ(moved.GetInt("k", 0), 5);
    // NOLINTNEXTLINE(bugprone-use-after-move): the moved-from state is what is tested
    EXPECT_EQ(prefs.GetInt("k", 0), 0);
    EXPECT_FALSE(prefs.SetInt("k", 6));
    EXPECT_FALSE(prefs.Save());
    EXPECT_TRUE(prefs.Keys().empty());
}

// Both stores stay open throughout. Each must notice a change made by the other after it was
// opened, so a value remembered from its own last write (1 in the first store) may not be served.
TEST_F(PreferencesTest, TwoStoresOnOneFolderSeeEachOthersWrites) {
    auto first = OpenOrFail();
    auto second = OpenOrFail();
    ASSERT_TRUE(first.SetInt("n", 1));
    EXPECT_EQ(second.GetInt("n", 0), 1);
    ASSERT_TRUE(second.SetInt("n", 2));
    EXPECT_EQ(first.GetInt("n", 0), 2);
}

// Root ignores permission bits, so each case is a path that no user can turn into a store.
struct UnusableCase {
    const char* name;
    std::string blocker; // made as a regular file, or a folder when it ends in '/'
    std::string folder;  // relative to the test folder
    std::string mentions;
};

// Each case puts an obstacle in place first and then opens a folder that collides with it.
class UnusableFolder : public PrefsFolder, public ::testing::WithParamInterface<UnusableCase> {};

TEST_P(UnusableFolder, FailsWithAMessageAndTouchesNothing) {
    const auto& c = GetParam();
    const auto blocker = Folder() / c.blocker;
    // The trailing slash picks the kind of obstacle. Calling back() needs a non-empty string, so a
    // new case must always name a blocker.
    if (c.blocker.back() == '/')
        std::filesystem::create_directories(blocker);
    else
        WriteBytes(blocker, "keep me");

    auto result = Preferences::Open(Folder() / c.folder);
    ASSERT_FALSE(result);
    EXPECT_THAT(result.Error(), HasSubstr(c.mentions));
    EXPECT_TRUE(std::filesystem::exists(blocker));
    if (c.blocker.back() != '/') {
        EXPECT_EQ(ReadBytes(blocker), "keep me");
    }
    // An unusable path is not a damaged database, so nothing may be set aside under a "damaged"
    // name. The full path is searched, which means the test folder's own name must not contain
    // that word either.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Folder()))
        EXPECT_THAT(entry.path().string(), ::testing::Not(HasSubstr("damaged")));
}

// The three cases fail at different depths: the folder itself is a file, its parent is a file, or
// the folder is fine but the database's name is taken by a directory.
INSTANTIATE_TEST_SUITE_P(
    Paths, UnusableFolder,
    ::testing::Values(UnusableCase{"FolderIsAFile", "profile", "profile", "profile"},
                      UnusableCase{"ParentIsAFile", "profile", "profile/sub", "profile/sub"},
                      UnusableCase{"FileIsAFolder", "profile/prefs.sqlite/", "profile",
                                   "prefs.sqlite"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace engine::test
