/*
 * Runs the prefs command against a real folder on disk and checks its exit status and printed
 * text. Each call builds fresh options for the same profile folder, so values pass from one
 * command to the next only through what is stored there. The kind of a value, whole number or
 * string, is settled when its key is first set and decides which later values are accepted and how
 * they are printed.
 */
#include "engine/platform/prefs/preferences.hpp"
#include "prefs_command.hpp"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <unistd.h>

namespace app {
namespace {

class PrefsCommandTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and test name keep runs side by side out of each other's folders;
        // leftovers under a reused id are removed before the test starts.
        folder = std::filesystem::path(::testing::TempDir()) /
                 ("suitup_prefs_command_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // The exit status; what was printed is in out and err.
    int Run(PrefsOptions::Action action, std::string key = {}, std::string value = {}) {
        // Emptied so that the streams hold only what the latest command printed.
        out.str({});
        err.str({});
        PrefsOptions o;
        o.profile = folder;
        o.action = action;
        o.key = std::move(key);
        o.value = std::move(value);
        return RunPrefsCommand(o, out, err);
    }

    std::filesystem::path folder;
    std::ostringstream out, err;
};

using Action = PrefsOptions::Action;

TEST_F(PrefsCommandTest, SetGetPrintAndReset) {
    EXPECT_EQ(Run(Action::Print), 0);
    EXPECT_EQ(out.str(), "{}\n");

    EXPECT_EQ(Run(Action::Set, "AH_GA_Level", "3"), 0);
    EXPECT_EQ(Run(Action::Set, "Data", R"({"GameData":{}})"), 0);
    // Starts like a number but is not one as a whole, so it is stored as a string.
    EXPECT_EQ(Run(Action::Set, "Name", "-12abc"), 0);
    EXPECT_EQ(Run(Action::Print), 0);
    EXPECT_EQ(out.str(), R"({"AH_GA_Level":3,"Data":"{\"GameData\":{}}","Name":"-12abc"})"
                         "\n");

    EXPECT_EQ(Run(Action::Get, "Data"), 0);
    // Get prints the raw text, while Print shows the same value as an escaped JSON string.
    EXPECT_EQ(out.str(), "{\"GameData\":{}}\n");
    EXPECT_EQ(Run(Action::Get, "AH_GA_Level"), 0);
    EXPECT_EQ(out.str(), "3\n");

    // The store the game reads sees the same values, with their kinds.
    {
        auto prefs = engine::Preferences::Open(folder);
        ASSERT_TRUE(prefs);
        EXPECT_EQ(prefs->GetInt("AH_GA_Level"), 3);
        EXPECT_EQ(prefs->KindOf("Name"), engine::PrefKind::String);
    }

    EXPECT_EQ(Run(Action::Reset), 0);
    EXPECT_EQ(out.str(), "removed 3 keys\n");
    EXPECT_EQ(Run(Action::Print), 0);
    EXPECT_EQ(out.str(), "{}\n");
}

TEST_F(PrefsCommandTest, AKeyKeepsItsKindAndAMissingKeyIsNamed) {
    ASSERT_EQ(Run(Action::Set, "AH_GA_Level", "2"), 0);
    EXPECT_EQ(Run(Action::Set, "AH_GA_Level", "two"), 1);
    EXPECT_NE(err.str().find("'AH_GA_Level' holds a whole number; 'two' is not one"),
              std::string::npos);
    EXPECT_EQ(Run(Action::Get, "AH_GA_Level"), 0);
    EXPECT_EQ(out.str(), "2\n");

    ASSERT_EQ(Run(Action::Set, "Label", "x"), 0);
    EXPECT_EQ(Run(Action::Set, "Label", "7"), 0) << "a string key takes digits as text";
    EXPECT_EQ(Run(Action::Print), 0);
    EXPECT_EQ(out.str(), R"({"AH_GA_Level":2,"Label":"7"})"
                         "\n");

    EXPECT_EQ(Run(Action::Get, "Nothing"), 1);
    EXPECT_EQ(err.str(), "suitup: prefs: no key 'Nothing'\n");
}

TEST_F(PrefsCommandTest, AnUnusableProfileIsNamed) {
    // The profile path itself becomes a file, so only its parent is created. The stream's own
    // block closes the file before the command runs.
    std::filesystem::create_directories(folder.parent_path());
    { std::ofstream(folder) << "a file, not a folder"; }
    EXPECT_EQ(Run(Action::Print), 1);
    EXPECT_NE(err.str().find(folder.string()), std::string::npos) << err.str();
    std::filesystem::remove(folder);
}

} // namespace
} // namespace app
