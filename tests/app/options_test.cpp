/*
 * Checks how the argument list becomes a typed request. The parser returns a variant that holds
 * the options of a game run, of the prefs tool or of the levels tool, a help request, or an error;
 * the tests first ask which one came back and then read its fields. A first word of prefs or
 * levels picks the tool, otherwise the arguments describe a run. Problems come back as messages in
 * the variant, and the tests look for the part that names the faulty argument.
 */
#include "options.hpp"

#include <gtest/gtest.h>
#include <vector>

namespace app {
namespace {

// Takes a vector so that a braced list can be passed; the views point at string literals, which
// outlive the result.
CommandLine Parse(std::vector<std::string_view> args) {
    return ParseCommandLine(args);
}

TEST(Options, ARunTakesEveryOptionOnce) {
    const auto parsed = Parse({"--headless",
                               "--profile",
                               "p",
                               "--seed",
                               "18446744073709551615",
                               "--dt",
                               "0.02",
                               "--frames",
                               "40",
                               "--trace",
                               "t.jsonl",
                               "--screenshot",
                               "x.png",
                               "--ads",
                               "fill=never,video=2",
                               "--autoplay",
                               "3",
                               "--video",
                               "skip",
                               "--census"});
    const auto* o = std::get_if<RunOptions>(&parsed);
    ASSERT_TRUE(o);
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->profile, std::filesystem::path("p"));
    // The largest unsigned 64-bit value, 2^64 - 1: a parser that went through a signed or floating
    // type would lose it.
    EXPECT_EQ(o->seed, 18446744073709551615ull);
    EXPECT_EQ(o->dt, 0.02);
    EXPECT_EQ(o->frames, 40);
    EXPECT_EQ(o->trace, std::filesystem::path("t.jsonl"));
    EXPECT_EQ(o->screenshot, std::filesystem::path("x.png"));
    // One --ads argument carries several settings separated by commas, here fill and video.
    EXPECT_EQ(o->ads.fill, engine::AdNetworkSettings::Fill::Never);
    EXPECT_EQ(o->ads.videoSeconds, 2.0);
    EXPECT_EQ(o->autoplay, 3);
    EXPECT_FALSE(o->takeVideo);
    // Accepted because --trace is given too; the census records go there.
    EXPECT_TRUE(o->census);
    // A script plays instead of the built-in player.
    const auto scripted = Parse({"--script", "s.txt"});
    ASSERT_TRUE(std::holds_alternative<RunOptions>(scripted));
    EXPECT_EQ(std::get<RunOptions>(scripted).script, std::filesystem::path("s.txt"));

    const auto plain = Parse({});
    ASSERT_TRUE(std::holds_alternative<RunOptions>(plain));
    EXPECT_FALSE(std::get<RunOptions>(plain).headless);
    EXPECT_FALSE(std::get<RunOptions>(plain).census);
    // With no arguments the ad settings stay at their defaults.
    EXPECT_EQ(std::get<RunOptions>(plain).ads, engine::AdNetworkSettings{});
}

TEST(Options, ThePrefsTool) {
    struct Case {
        std::vector<std::string_view> args;
        PrefsOptions::Action action;
        const char* key;
        const char* value;
    };
    // --set splits at the first '=', so k=a=b gives the key k and the value a=b, and k= gives an
    // empty value. Print and Reset leave both key and value empty.
    const Case cases[] = {
        {{"prefs"}, PrefsOptions::Action::Print, "", ""},
        {{"prefs", "--profile", "dir"}, PrefsOptions::Action::Print, "", ""},
        {{"prefs", "--get", "Data"}, PrefsOptions::Action::Get, "Data", ""},
        {{"prefs", "--set", "AH_GA_Level=3"}, PrefsOptions::Action::Set, "AH_GA_Level", "3"},
        {{"prefs", "--set", "k=a=b"}, PrefsOptions::Action::Set, "k", "a=b"},
        {{"prefs", "--set", "k="}, PrefsOptions::Action::Set, "k", ""},
        {{"prefs", "--reset", "--profile", "dir"}, PrefsOptions::Action::Reset, "", ""},
    };
    for (const auto& c : cases) {
        const auto parsed = Parse(c.args);
        const auto* o = std::get_if<PrefsOptions>(&parsed);
        ASSERT_TRUE(o) << c.args.size();
        EXPECT_EQ(o->action, c.action);
        EXPECT_EQ(o->key, c.key);
        EXPECT_EQ(o->value, c.value);
    }
    EXPECT_TRUE(std::holds_alternative<HelpRequest>(Parse({"--help"})));
    EXPECT_TRUE(std::holds_alternative<HelpRequest>(Parse({"prefs", "-h"})));
    const auto validate = Parse({"levels", "--validate"});
    ASSERT_TRUE(std::holds_alternative<LevelsOptions>(validate));
    EXPECT_TRUE(std::get<LevelsOptions>(validate).validate);
    // --check gives the same type, with the flag left false.
    EXPECT_FALSE(std::get<LevelsOptions>(Parse({"levels", "--check"})).validate);
}

TEST(Options, BadArgumentsAreNamed) {
    // Each fragment names the argument or the rule it broke. An option is not taken as another's
    // value, so --seed --headless lacks one. A number must be used up whole, so 12x and 1.5 frames
    // are refused, and a dt of 0, nan or 2 is out of range. --video needs --autoplay, --census
    // needs a trace, and both tools refuse a second action after the first. The key of --set may
    // not be empty, though its value may.
    const std::pair<std::vector<std::string_view>, const char*> cases[] = {
        {{"--speed", "3"}, "'--speed'"},
        {{"headless"}, "'headless'"},
        {{"--seed"}, "--seed needs a value"},
        {{"--seed", "--headless"}, "--seed needs a value"},
        {{"--seed", "-1"}, "--seed '-1'"},
        {{"--seed", "12x"}, "--seed '12x'"},
        {{"--dt", "0"}, "--dt '0'"},
        {{"--dt", "nan"}, "--dt 'nan'"},
        {{"--dt", "2"}, "--dt '2'"},
        {{"--frames", "0"}, "--frames '0'"},
        {{"--frames", "1.5"}, "--frames '1.5'"},
        {{"--autoplay", "0"}, "--autoplay '0'"},
        {{"--autoplay", "1", "--video", "maybe"}, "--video 'maybe': expected take or skip"},
        {{"--video", "skip"}, "--video: only the built-in player"},
        {{"--autoplay", "1", "--census"}, "--census: its records go to the trace"},
        {{"--census", "--census"}, "--census given twice"},
        {{"levels", "--map"}, "levels: --map needs a value"},
        {{"levels", "--map", "out", "--check"}, "levels: unknown argument '--check'"},
        {{"levels", "--validate", "--check"}, "levels: unknown argument '--check'"},
        {{"levels", "--validate", "01.json"}, "levels: unknown argument '01.json'"},
        {{"levels"}, "levels: expected --check, --validate or --map DIR"},
        {{"--autoplay", "1", "--script", "s.txt"}, "--autoplay and --script"},
        {{"--ads", "fill=maybe"}, "--ads 'fill=maybe'"},
        {{"--frames", "3", "--frames", "4"}, "--frames given twice"},
        {{"--headless", "--headless"}, "--headless given twice"},
        {{"prefs", "--get"}, "prefs: --get needs a value"},
        {{"prefs", "--set", "novalue"}, "'novalue': expected KEY=VALUE"},
        {{"prefs", "--set", "=3"}, "'=3': expected KEY=VALUE"},
        {{"prefs", "--get", "a", "--reset"}, "only one of"},
        {{"prefs", "--frames", "3"}, "prefs: unknown argument '--frames'"},
        {{"prefs", "--profile", "a", "--profile", "b"}, "--profile given twice"},
    };
    for (const auto& [args, named] : cases) {
        const auto parsed = Parse(args);
        const auto* error = std::get_if<CommandLineError>(&parsed);
        // An argument list that parses ends the test here, as there is no message to read.
        ASSERT_TRUE(error) << named;
        EXPECT_NE(error->message.find(named), std::string::npos) << error->message;
    }
}

} // namespace
} // namespace app
