// Bad arguments and bad script lines end the run with a message naming them and a non-zero
// exit status, never a crash.

#include "suitup_process.hpp"

#include <functional>
#include <sstream>
#include <unistd.h>

namespace integration {
namespace {

using BadInput = SuitupTest;

// Status 2 marks a command line that is refused as written. Each case pairs one argument list with
// a fragment that must appear somewhere in the output, so wording around the fragment may change
// without breaking the test.
TEST_F(BadInput, ArgumentsAreNamedWithStatusTwo) {
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--headless", "--frames"}, "--frames needs a value"},
        {{"--headless", "--frames", "ten"}, "--frames 'ten'"},
        {{"--headless", "--dt", "-0.1", "--frames", "3"}, "--dt '-0.1'"},
        {{"--headless", "--seed", "x", "--frames", "3"}, "--seed 'x'"},
        {{"--headless", "--ads", "video=0", "--frames", "3"}, "--ads 'video=0'"},
        {{"--headless", "--colour", "red"}, "unknown argument '--colour'"},
        {{"--headless", "--frames", "3", "--frames", "4"}, "--frames given twice"},
        {{"--headless"}, "needs --frames N, --script FILE or --autoplay N"},
        {{"prefs", "--set", "oops"}, "'oops': expected KEY=VALUE"},
        {{"--headless", "--script", "missing.txt"}, "cannot read 'missing.txt'"},
    };
    // EXPECT rather than ASSERT, so one wrong message does not hide the cases after it; the
    // expected fragment is printed to tell which case failed.
    for (const auto& [args, named] : cases) {
        const auto run = Run(args);
        EXPECT_EQ(run.status, 2) << named << "\n" << run.output;
        EXPECT_NE(run.output.find(named), std::string::npos) << run.output;
    }
}

TEST_F(BadInput, AScriptLineIsNamedWithItsNumber) {
    const std::pair<const char*, const char*> cases[] = {
        {"frames 3\n# comment\ntap 2 0.5\n",
         "bad.txt:3: 'tap 2 0.5': '2' is not a screen fraction from 0 to 1"},
        {"frames 3\nfly 0.5 0.5\n", "bad.txt:2: 'fly 0.5 0.5': unknown command 'fly'"},
        {"release\n", "bad.txt:1: 'release': release with the pointer not pressed"},
        {"\n\nwait soon\n", "bad.txt:3: 'wait soon'"},
    };
    for (const auto& [script, named] : cases) {
        // Each case overwrites the same file, which is why every expected message begins with
        // bad.txt.
        WriteFile(dir / "bad.txt", script);
        const auto run = Run({"--headless", "--profile", "p", "--script", "bad.txt"});
        EXPECT_EQ(run.status, 2) << run.output;
        EXPECT_NE(run.output.find(named), std::string::npos) << run.output;
    }
}

// Here the script parses but a step fails while running, which gives status 1 instead of 2.
TEST_F(BadInput, ALineThatCannotBeCarriedOutEndsTheRunWithStatusOne) {
    WriteFile(dir / "click.txt", "frames 3\nclick NoSuchButton\nframes 3\n");
    const auto run =
        Run({"--headless", "--profile", "p", "--script", "click.txt", "--trace", "t.jsonl"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find("click.txt:2: 'click NoSuchButton': "), std::string::npos)
        << run.output;
    // The run stopped at that line.
    const auto records = Records("t.jsonl");
    // Must stop the test when it fails, since back() on an empty vector is undefined.
    ASSERT_FALSE(records.empty());
    // The first line accounts for three frames. Had the run gone on past the click, the last
    // line's three more would have taken the count to 6.
    EXPECT_LE(records.back()["frame"].get<int>(), 3);
}

TEST_F(BadInput, AnUnusableProfileOrTraceIsNamedWithStatusOne) {
    // A plain file stands where the profile folder should be, so the name exists but cannot be
    // used as a folder.
    WriteFile(dir / "file", "not a folder");
    auto run = Run({"--headless", "--profile", "file", "--frames", "3"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find("file"), std::string::npos) << run.output;

    run =
        Run({"--headless", "--profile", "p", "--frames", "3", "--trace", "no/such/folder/t.jsonl"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find("--trace: cannot write 'no/such/folder/t.jsonl'"), std::string::npos)
        << run.output;
    // The first and last occurrence are at the same place only if the path appears once. Two
    // missing results would also compare equal, but the check before this one has already required
    // the path to be there.
    EXPECT_EQ(run.output.find("no/such/folder/t.jsonl"), run.output.rfind("no/such/folder/t.jsonl"))
        << "said once";
}

TEST_F(BadInput, MessagesSayWhatIsWrongAndEachStartsWithTheProgramsName) {
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* says; // on stdout or stderr
        // Runs after the test folder has been emptied and before the program starts, so a case's
        // files have to be made here and not earlier.
        std::function<void()> setup = nullptr;
        bool runsAsOtherUser = false; // a read-only profile: as root, write access is not refused
    };
    // One more than the largest signed 64-bit integer, 9223372036854775807, so it is the smallest
    // value that must be refused. The seed case below does the same for the unsigned limit.
    const std::string bigInt = "9223372036854775808";
    // The profile "p" with two keys written by the tool.
    const auto storeTwoKeys = [this] {
        // A failed ASSERT leaves only this lambda; the case that called it still goes on to its
        // own checks.
        ASSERT_EQ(Run({"prefs", "--profile", "p", "--set", "a=1"}).status, 0);
        ASSERT_EQ(Run({"prefs", "--profile", "p", "--set", "b=text"}).status, 0);
    };
    // The damaged store has to stay the last case: the checks after the loop use the folder it
    // leaves behind.
    const Case cases[] = {
        {{"--headless", "--frames", bigInt},
         2,
         "--frames '9223372036854775808': too large (at most 9223372036854775807)"},
        {{"--headless", "--frames", "3", "--seed", "18446744073709551616"},
         2,
         "--seed '18446744073709551616': too large (at most 18446744073709551615)"},
        {{"--headless", "--autoplay", "99999999999"}, 2, "--autoplay '99999999999': too large"},
        {{"--headless", "--frames", "3", "--dt", "1e999"},
         2,
         "--dt '1e999': too large (at most 1 s)"},
        {{"--headless", "--script", "big.txt"},
         2,
         "big.txt:1: 'frames 99999999999999999999': '99999999999999999999' is too large a number "
         "of frames",
         [this] { WriteFile(dir / "big.txt", "frames 99999999999999999999\n"); }},
        {{"--headless", "--script", "long.txt"},
         2,
         "long.txt:2: 'wait 1e999': '1e999' is too large a number of seconds",
         [this] { WriteFile(dir / "long.txt", "frames 1\nwait 1e999\n"); }},
        {{"--headless", "--frames", "3", "--screenshot", "shot.jpg"},
         2,
         "--screenshot 'shot.jpg': only PNG files (.png) are written"},
        {{"--headless", "--profile", "p", "--frames", "3", "--screenshot", "no/folder/shot.png"},
         1,
         "--screenshot: cannot write 'no/folder/shot.png': there is no folder 'no/folder'"},
        {{"--headless", "--profile", "p", "--frames", "3", "--trace", "no/folder/t.jsonl"},
         1,
         "--trace: cannot write 'no/folder/t.jsonl': No such file or directory"},
        {{"--headless", "--profile", "", "--frames", "3"},
         2,
         "--profile: the folder name is empty"},
        {{"prefs", "--profile", ""}, 2, "prefs: --profile: the folder name is empty"},
        {{"prefs", "--profile", "p", "--set", "a=99999999999"},
         1,
         "prefs: 'a' holds a whole number; '99999999999' is too large for one",
         storeTwoKeys},
        {{"help"}, 0, "suitup levels --check"},
        {{"prefs", "--help"}, 0, "usage: suitup prefs [--profile DIR]"},
        {{"levels", "--help"}, 0, "usage: suitup levels --check"},
        {{"--headless", "--profile", "p", "--frames", "3"}, 0, "network time: no time server set"},
        // Reading changes nothing: a read-only profile is read, a damaged store left in place.
        {{"prefs", "--profile", "p"}, 0, R"({"a":1,"b":"text"})", storeTwoKeys, true},
        {{"prefs", "--profile", "p", "--get", "b"}, 0, "text", storeTwoKeys, true},
        {{"prefs", "--profile", "p"},
         1,
         "is damaged",
         [this] { WriteFile(dir / "p" / "prefs.sqlite", "not a database"); }},
    };
    for (const auto& c : cases) {
        std::ostringstream shown;
        for (const auto& a : c.args)
            shown << " '" << a << "'";
        // Names the command in every failure of this round. The quotes keep an empty argument
        // visible, as in suitup '--headless' '--profile' ''.
        SCOPED_TRACE("suitup" + shown.str());
        // Each case starts from an empty folder, so no profile, script or trace carries over from
        // the one before.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        if (c.setup) c.setup();
        if (c.runsAsOtherUser && ::geteuid() != 0) {
            // The folder loses write access as well as the file, because SQLite puts its journal
            // beside the database and creating one needs a writable folder.
            std::filesystem::permissions(dir / "p", std::filesystem::perms::owner_write,
                                         std::filesystem::perm_options::remove);
            std::filesystem::permissions(dir / "p" / "prefs.sqlite",
                                         std::filesystem::perms::owner_write,
                                         std::filesystem::perm_options::remove);
        }
        std::vector<std::string> args = c.args;
        // Root ignores permission bits, so the program is started through setpriv under another
        // user id, to which root's files belong to someone else. The arguments become setpriv's
        // options, then the program's path, then the case's own, such as prefs --profile p.
        if (c.runsAsOtherUser && ::geteuid() == 0)
            args.insert(args.begin(),
                        {"--reuid=65534", "--regid=65534", "--clear-groups", SUITUP_BINARY});
        // The condition has to match the one that extended the arguments, or setpriv's options
        // would be passed to the program itself.
        const auto run =
            c.runsAsOtherUser && ::geteuid() == 0 ? RunProgram("setpriv", args) : Run(args);
        EXPECT_EQ(run.status, c.status) << run.output;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
        // Only stderr is held to the prefix. Help text and the printed JSON do not start with it,
        // so they must come out on stdout. An empty stderr passes.
        std::istringstream lines(run.err);
        for (std::string line; std::getline(lines, line);)
            EXPECT_TRUE(line.starts_with("suitup: ")) << line;
        // The colon picks out the case with the missing folder; the shot.jpg message has a space
        // and a quote there instead.
        if (std::string_view(c.says).starts_with("--screenshot: ")) {
            EXPECT_FALSE(std::filesystem::exists(dir / "p")) << "refused before the run started";
        }
        // Gives the folder its write access back so the next round can empty it. Deleting a file
        // depends on its folder's permissions, so the store itself may stay read-only.
        if (c.runsAsOtherUser && ::geteuid() != 0)
            std::filesystem::permissions(dir / "p", std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add);
    }
    // The damaged store of the last case is where it was; the game itself moves it aside.
    EXPECT_EQ(ReadFile(dir / "p" / "prefs.sqlite"), "not a database");
    // The same store that made the prefs tool exit with 1 does not stop the game, which finishes
    // with 0.
    EXPECT_EQ(Run({"--headless", "--profile", "p", "--frames", "3"}).status, 0);
    EXPECT_TRUE(std::filesystem::exists(dir / "p" / "prefs.sqlite.damaged-1"));
}

} // namespace
} // namespace integration
