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
    EXPECT_EQ(lines[1].at, engine::Vec2(0.5f, 0.5f));
    EXPECT_EQ(lines[1].text, "tap 0.5 0.5");
    EXPECT_EQ(lines[1].number, 4);
    EXPECT_EQ(lines[2].kind, Kind::Wait);
    EXPECT_DOUBLE_EQ(lines[2].seconds, 1.5);
    EXPECT_EQ(lines[3].kind, Kind::Press);
    EXPECT_EQ(lines[3].at, engine::Vec2(0.0f, 1.0f));
    EXPECT_EQ(lines[4].kind, Kind::Move);
    EXPECT_EQ(lines[5].kind, Kind::Release);
    EXPECT_EQ(lines[6].kind, Kind::Click);
    EXPECT_EQ(lines[6].name, "restartButton");
    EXPECT_EQ(lines[7].kind, Kind::Until);
    EXPECT_DOUBLE_EQ(lines[7].seconds, kDefaultUntilSeconds);
    EXPECT_DOUBLE_EQ(lines[8].seconds, 12.5);
    EXPECT_EQ(lines[9].kind, Kind::Quit);
    EXPECT_EQ(lines[9].number, 12);
}

TEST(Script, ABadLineIsNamedWithItsFileAndNumber) {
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
    };
    for (const auto& [text, expected] : cases) {
        const auto parsed = ParseScript(text, "s");
        EXPECT_FALSE(parsed.script) << text;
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

TEST(Script, AnEmptyScriptIsFineAndAMissingFileIsNamed) {
    const auto empty = ParseScript("", "s");
    ASSERT_TRUE(empty.script);
    EXPECT_TRUE(empty.script->lines.empty());

    const auto missing = LoadScript("no/such/script.txt");
    EXPECT_FALSE(missing.script);
    EXPECT_NE(missing.error.find("no/such/script.txt"), std::string::npos);
    const auto folder = LoadScript(".");
    EXPECT_FALSE(folder.script);
    EXPECT_NE(folder.error.find("folder"), std::string::npos);
}

} // namespace
} // namespace app
