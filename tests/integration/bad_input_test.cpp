// Bad arguments and bad script lines end the run with a message naming them and a non-zero
// exit status, never a crash.

#include "suitup_process.hpp"

namespace integration {
namespace {

using BadInput = SuitupTest;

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
        WriteFile(dir / "bad.txt", script);
        const auto run = Run({"--headless", "--profile", "p", "--script", "bad.txt"});
        EXPECT_EQ(run.status, 2) << run.output;
        EXPECT_NE(run.output.find(named), std::string::npos) << run.output;
    }
}

TEST_F(BadInput, ALineThatCannotBeCarriedOutEndsTheRunWithStatusOne) {
    WriteFile(dir / "click.txt", "frames 3\nclick NoSuchButton\nframes 3\n");
    const auto run =
        Run({"--headless", "--profile", "p", "--script", "click.txt", "--trace", "t.jsonl"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find("click.txt:2: 'click NoSuchButton': "), std::string::npos)
        << run.output;
    // The run stopped at that line.
    const auto records = Records("t.jsonl");
    ASSERT_FALSE(records.empty());
    EXPECT_LE(records.back()["frame"].get<int>(), 3);
}

TEST_F(BadInput, AnUnusableProfileOrTraceIsNamedWithStatusOne) {
    WriteFile(dir / "file", "not a folder");
    auto run = Run({"--headless", "--profile", "file", "--frames", "3"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find("file"), std::string::npos) << run.output;

    run =
        Run({"--headless", "--profile", "p", "--frames", "3", "--trace", "no/such/folder/t.jsonl"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find("--trace: cannot write 'no/such/folder/t.jsonl'"), std::string::npos)
        << run.output;
}

TEST_F(BadInput, AutoplayIsAcceptedAndSaysWhatItCannotDoYet) {
    const auto run = Run({"--headless", "--profile", "p", "--autoplay", "2"});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("--autoplay 2: "), std::string::npos) << run.output;
}

} // namespace
} // namespace integration
