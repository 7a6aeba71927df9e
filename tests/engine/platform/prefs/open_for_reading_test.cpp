// Opening a store only to read it changes nothing stored: no folder or file is made, a damaged
// file stays where it is, and writes are refused.

#include "engine/core/log.hpp"
#include "prefs_folder.hpp"

#include <gtest/gtest.h>

namespace engine::test {
namespace {

namespace fs = std::filesystem;

using OpenForReading = PrefsFolder;

// The fixture only names the folder, so a successful open here cannot lean on one already there.
// The default of 1 comes back for the absent key, and the last check fails if opening or reading
// created anything.
TEST_F(OpenForReading, AMissingStoreReadsEmptyAndIsNotMade) {
    auto prefs = Preferences::OpenForReading(Folder());
    ASSERT_TRUE(prefs) << prefs.Error();
    EXPECT_TRUE(prefs->Keys().empty());
    EXPECT_EQ(prefs->GetInt("AH_GA_Level", 1), 1);
    EXPECT_FALSE(fs::exists(Folder()));
}

// The writer lives in an inner scope so that it is closed before the read-only open.
TEST_F(OpenForReading, ReadsWhatWasWrittenAndRefusesWrites) {
    {
        auto writer = OpenOrFail();
        ASSERT_TRUE(writer.SetString("Data", "{}"));
        ASSERT_TRUE(writer.SetInt("AH_GA_Level", 3));
    }
    auto prefs = Preferences::OpenForReading(Folder());
    ASSERT_TRUE(prefs) << prefs.Error();
    EXPECT_EQ(prefs->Keys(), (std::vector<std::string>{"AH_GA_Level", "Data"}));
    EXPECT_EQ(prefs->GetInt("AH_GA_Level"), 3);
    // The capture must exist before the refused writes, because their log line is checked below.
    log::Capture log;
    EXPECT_FALSE(prefs->SetInt("AH_GA_Level", 4));
    EXPECT_FALSE(prefs->DeleteAll());
    EXPECT_TRUE(log.Contains("opened only to be read"));
    // A fresh writable store still finds 3, so neither the refused SetInt nor DeleteAll reached
    // the file.
    EXPECT_EQ(OpenOrFail().GetInt("AH_GA_Level"), 3);
}

// Nothing has made the folder yet, so the test creates it before planting the bad file. Matching
// the bytes afterwards shows that the failed open neither rewrote nor moved it.
TEST_F(OpenForReading, ADamagedFileIsReportedAndLeftWhereItIs) {
    fs::create_directories(Folder());
    WriteBytes(File(), "not a database at all, just text");
    const auto prefs = Preferences::OpenForReading(Folder());
    ASSERT_FALSE(prefs);
    EXPECT_NE(prefs.Error().find("is damaged"), std::string::npos) << prefs.Error();
    EXPECT_EQ(ReadBytes(File()), "not a database at all, just text");
    EXPECT_FALSE(fs::exists(File("prefs.sqlite.damaged-1")));
}

} // namespace
} // namespace engine::test
