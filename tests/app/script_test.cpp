/*
 * Pins down the script language by feeding literal text to ParseScript and reading back the lines
 * it makes, or the message it gives in their place. A parse leaves either a script or an error, so
 * a test asserts the script before it reads through it and prints the error when that fails. Lines
 * are checked by index in the order they were written, while the lines that set up a run are
 * looked up by kind through Setup. The last test also calls LoadScript, which starts from a path
 * instead of text.
 */
#include "script.hpp"

#include <gtest/gtest.h>

namespace app {
namespace {

using Kind = ScriptLine::Kind;

TEST(Script, EveryCommandWithCommentsAndBlankLines) {
    const auto parsed = ParseScript("# warm up\n"
                                    "frames 30\n"
                                    "\n"
                                    "  tap 0.5 0.5   # first touch\n"
                                    "wait 1.5\r\n"
                                    "press 0 1\n"
                                    "move 1 0\n"
                                    "release\n"
                                    "click restartButton\n"
                                    "until OnGameStart\n"
                                    "until OnLevelEnd 12.5\n"
                                    "quit",
                                    "qa.txt");
    ASSERT_TRUE(parsed.script) << parsed.error;
    const auto& lines = parsed.script->lines;
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[0].kind, Kind::Frames);
    EXPECT_EQ(lines[0].frames, 30);
    EXPECT_EQ(lines[0].number, 2);
    EXPECT_EQ(lines[1].kind, Kind::Tap);
    EXPECT_EQ(lines[1].at, glm::dvec2(0.5, 0.5));
    // The kept text has lost its indent, the comment and the spaces before the comment.
    EXPECT_EQ(lines[1].text, "tap 0.5 0.5");
    EXPECT_EQ(lines[1].number, 4);
    EXPECT_EQ(lines[2].kind, Kind::Wait);
    // This line ends in a carriage return and a line feed, and the number must come out without
    // the carriage return stuck to it.
    EXPECT_DOUBLE_EQ(lines[2].seconds, 1.5);
    EXPECT_EQ(lines[3].kind, Kind::Press);
    // Both ends of the range are allowed: 0 and 1 still count as on the screen.
    EXPECT_EQ(lines[3].at, glm::dvec2(0.0, 1.0));
    // The move and the release are accepted only because a press came before them; the parser
    // follows which pointers are down.
    EXPECT_EQ(lines[4].kind, Kind::Move);
    EXPECT_EQ(lines[5].kind, Kind::Release);
    EXPECT_EQ(lines[6].kind, Kind::Click);
    EXPECT_EQ(lines[6].name, "restartButton");
    EXPECT_EQ(lines[7].kind, Kind::Until);
    // An until with no time gets the default; the next one gives 12.5 and keeps it.
    EXPECT_DOUBLE_EQ(lines[7].seconds, kDefaultUntilSeconds);
    EXPECT_DOUBLE_EQ(lines[8].seconds, 12.5);
    EXPECT_EQ(lines[9].kind, Kind::Quit);
    EXPECT_EQ(lines[9].number, 12);
}

TEST(Script, ABadLineIsNamedWithItsFileAndNumber) {
    // Each pair is a script and a part of the message it must give. An expected text that starts
    // with "s:" also pins the file name and the line number. Rules that look back need scripts of
    // several lines: a second press while the pointer is down, a stamp lower than the one before,
    // a setup line after a command. In "press 0.5 0.5 1" and then "release", the release means
    // pointer 0, so it fails although pointer 1 is down.
    const std::pair<const char*, const char*> cases[] = {
        {"jump 1", "s:1: 'jump 1': unknown command 'jump'"},
        {"frames", "s:1: 'frames': expected 'frames N'"},
        {"frames 0", "s:1: 'frames 0': '0' is not a whole number of frames above 0"},
        {"frames 2.5", "'2.5' is not a whole number"},
        {"frames 1 2", "expected 'frames N'"},
        {"wait -1", "'-1' is not a number of seconds above 0"},
        {"wait 0", "'0' is not a number of seconds above 0"},
        {"tap 0.5", "expected 'tap X Y'"},
        {"tap 1.5 0.5", "'1.5' is not a screen fraction from 0 to 1"},
        {"tap 0.5 -0.1", "'-0.1' is not a screen fraction"},
        {"press x 0.5", "'x' is not a screen fraction"},
        {"release", "release with the pointer not pressed"},
        {"move 0.5 0.5", "move with the pointer not pressed"},
        {"press 0.5 0.5\npress 0.5 0.5",
         "s:2: 'press 0.5 0.5': press while the pointer is already pressed"},
        {"press 0.5 0.5\ntap 0.5 0.5", "s:2: 'tap 0.5 0.5': tap while"},
        {"click", "expected 'click NAME'"},
        {"click a b", "expected 'click NAME'"},
        {"until", "expected 'until NAME [S]'"},
        {"until A soon", "'soon' is not a number of seconds"},
        {"quit now", "expected 'quit'"},
        {"frames 3\n\n# fine\nfrmes 3", "s:4: 'frmes 3'"},
        // Recordings' lines: stamps, pointers, steps, screens and the run's setup.
        {"@5 frames 1\n@4 frames 1", "s:2: '@4 frames 1': frame 4 comes after frame 5"},
        {"@-1 quit", "'@-1' is not a frame stamp"},
        {"@x quit", "'@x' is not a frame stamp"},
        {"@3", "a frame stamp needs a command after it"},
        {"press 0.5 0.5 10", "'10' is not a pointer from 0 to 9"},
        {"press 0.5 0.5 1\nrelease", "release with the pointer not pressed"},
        {"press 0.5 0.5\nmove 0.5 0.5 1", "move with the pointer not pressed"},
        {"press 0.5 0.5\nrelease 0.5", "expected 'release [X Y [P]]'"},
        {"press 2 0.5", "'2' is not a screen fraction from 0 to 1"},
        {"dt -0.1", "'-0.1' is not a number of seconds"},
        {"dt 4000", "'4000' is too large a number of seconds"},
        {"screen 0 1280", "'0' is not a number of pixels from 1 to 100000"},
        {"screen 720", "expected 'screen W H'"},
        {"seed -1", "'-1' is not a whole number from 0"},
        {"ads fill=sometimes", "fill"},
        {"prefs", "expected 'prefs JSON'"},
        {"prefs [1]", "the store is not a JSON object"},
        {"prefs {\"A\": 1.5}", "'A' is neither a string nor a whole number"},
        {"prefs {\"A\": 4294967296}", "'A' is neither a string nor a whole number"},
        {"prefs {\"A\": ", "the store is not valid JSON"},
        {"frames 1\nseed 3", "seed sets up the run: it comes before every other line"},
        {"seed 1\nseed 2", "seed given twice"},
        {"@0 ads fill=never", "it takes no frame stamp"},
    };
    for (const auto& [text, expected] : cases) {
        const auto parsed = ParseScript(text, "s");
        EXPECT_FALSE(parsed.script) << text;
        // A part is enough, so the wording around it can change without breaking the case.
        EXPECT_NE(parsed.error.find(expected), std::string::npos) << parsed.error;
    }
}

// Found by fuzzing: a carriage return before a comment ended up inside the name, so the click
// looked for "StoreButton\r". Any ASCII white space parts words and is trimmed from the text.
TEST(Script, AnyWhiteSpacePartsWords) {
    const auto parsed = ParseScript("click StoreButton\r# open the store\r\n"
                                    "until\vOnGameStart\f2\n"
                                    "\r\t\r\n"
                                    "wait\t1\r\r\n",
                                    "ws.txt");
    ASSERT_TRUE(parsed.script) << parsed.error;
    const auto& lines = parsed.script->lines;
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].name, "StoreButton");
    EXPECT_EQ(lines[0].text, "click StoreButton");
    EXPECT_EQ(lines[1].name, "OnGameStart");
    EXPECT_DOUBLE_EQ(lines[1].seconds, 2.0);
    EXPECT_EQ(lines[2].kind, Kind::Wait);
    EXPECT_EQ(lines[2].number, 4);
}

TEST(Script, ARecordingsLinesCarryTheirFrameAndExactNumbers) {
    // Stamps may repeat, as 22 and 25 do, but may not go down. Two pointers are held at once here:
    // pointer 1 and then pointer 0 go down, the release ending in 1 lifts the first, and the bare
    // release lifts pointer 0. Without the second press that bare release would be an error.
    const auto parsed = ParseScript("seed 7\n"
                                    "ads fill=never\n"
                                    "prefs {\"Data\": \"{\\\"a\\\": \\\"#1\\\"}\", \"N\": -3}\n"
                                    "@0 screen 684 1216\n"
                                    "@0 dt 0.016666666666666666\n"
                                    "@22 press 0.527046783625731 1.25 1\n"
                                    "@22 press -0.5 0.5\n"
                                    "@25 move 0.5 0.5 1\n"
                                    "@25 release 0.25 0.75 1\n"
                                    "@25 release\n"
                                    "@30 click QuitButton # a comment\n"
                                    "@40 quit\n",
                                    "r.txt");
    ASSERT_TRUE(parsed.script) << parsed.error;
    const auto& script = *parsed.script;
    const auto& lines = script.lines;
    ASSERT_EQ(lines.size(), 12u);
    // All three lookups must succeed before the checks below read through their results.
    ASSERT_TRUE(script.Setup(Kind::Seed) && script.Setup(Kind::Ads) && script.Setup(Kind::Prefs));
    EXPECT_EQ(script.Setup(Kind::Seed)->seed, 7u);
    EXPECT_EQ(script.Setup(Kind::Ads)->name, "fill=never");
    // The store's JSON is the rest of its line, a '#' inside a string included.
    EXPECT_EQ(script.Setup(Kind::Prefs)->name, R"({"Data": "{\"a\": \"#1\"}", "N": -3})");
    // Setup lines belong to no frame; a stamp on one is an error.
    EXPECT_FALSE(lines[0].atFrame);
    EXPECT_EQ(lines[3].kind, Kind::Screen);
    EXPECT_EQ(lines[3].size, engine::Vec2(684.0f, 1216.0f));
    EXPECT_EQ(lines[4].kind, Kind::Dt);
    // EXPECT_EQ is deliberate, as EXPECT_DOUBLE_EQ would let a difference in the last bits pass.
    EXPECT_EQ(lines[4].seconds, 1.0 / 60.0); // the very double that was written
    EXPECT_TRUE(script.SetsFrameTime());
    EXPECT_EQ(lines[5].atFrame, 22);
    // A stamped press may lie outside 0 to 1, while the same kind of position without a stamp, as
    // in "press 2 0.5", is refused.
    EXPECT_EQ(lines[5].at, glm::dvec2(0.527046783625731, 1.25)); // off the screen: a drag out
    EXPECT_EQ(lines[5].pointer, 1);
    // With no third number the pointer is 0.
    EXPECT_EQ(lines[6].pointer, 0);
    EXPECT_EQ(lines[8].kind, Kind::Release);
    // The flag tells a release at a given place from a bare one, which has no position to read.
    EXPECT_TRUE(lines[8].hasPosition);
    EXPECT_EQ(lines[8].pointer, 1);
    EXPECT_FALSE(lines[9].hasPosition);
    EXPECT_EQ(lines[10].name, "QuitButton");
    EXPECT_EQ(lines[11].atFrame, 40);
    // Without a dt line the script leaves the frame time alone.
    EXPECT_FALSE(ParseScript("frames 1", "s").script->SetsFrameTime());
}

TEST(Script, AnEmptyScriptIsFineAndAMissingFileIsNamed) {
    // No text gives a script without lines, not an error, so success has to be read from the
    // script itself and not from its line count.
    const auto empty = ParseScript("", "s");
    ASSERT_TRUE(empty.script);
    EXPECT_TRUE(empty.script->lines.empty());

    const auto missing = LoadScript("no/such/script.txt");
    EXPECT_FALSE(missing.script);
    EXPECT_NE(missing.error.find("no/such/script.txt"), std::string::npos);
    // A folder does exist, so its message must say what is wrong with it and not just repeat the
    // path.
    const auto folder = LoadScript(".");
    EXPECT_FALSE(folder.script);
    EXPECT_NE(folder.error.find("folder"), std::string::npos);
}

} // namespace
} // namespace app
