/*
 * Checks that a recorded session becomes a script the parser reads back without losing a digit.
 * The recorder takes a header, then frames, pointer events and clicks in the order they happen,
 * and stamps these lines with the number of frames run so far. Creating it gives either the
 * recorder or the reason it could not be made, and ending it adds the quit line.
 */
#include "recorder.hpp"
#include "script.hpp"
#include "tests/support/temp_folder.hpp"

#include <gtest/gtest.h>

namespace app {
namespace {

using Phase = engine::PointerEvent::Phase;

class RecorderTest : public support::TempFolderTest {
  protected:
    RecorderTest() : TempFolderTest("suitup_recorder") {}
};

TEST_F(RecorderTest, WritesAScriptThatReadsBackToTheSameFramesAndNumbers) {
    const auto file = folder() / "r.txt";
    auto made = Recorder::Create(file);
    ASSERT_TRUE(std::holds_alternative<std::unique_ptr<Recorder>>(made));
    Recorder& r = *std::get<std::unique_ptr<Recorder>>(made);
    const engine::Vec2 screen{684.0f, 1216.0f};
    r.Begin({7, "fill=never", R"({"N":3})"});
    r.Frame(1.0 / 60.0, screen);
    r.Frame(1.0 / 60.0, screen); // the same step is not written again
    // Written as a fraction of the screen, 360.5 / 684 = 0.527, and stamped @2 because two frames
    // have run.
    r.Pointer({Phase::Down, 0, {360.5f, 575.25f}}, screen);
    // The new step is written before its frame is counted, hence @2; the events after it carry @3.
    r.Frame(0.0171, screen);
    r.Pointer({Phase::Down, 1, {360.0f, 640.0f}}, {720.0f, 1280.0f});  // a new size
    // Not clamped: -12 / 720 is below 0 and 1300 / 1280 = 1.015625 is above 1.
    r.Pointer({Phase::Move, 1, {-12.0f, 1300.0f}}, {720.0f, 1280.0f}); // off the screen
    r.Click("QuitButton", {720.0f, 1280.0f});
    r.Pointer({Phase::Up, 0, {360.5f, 575.25f}}, {720.0f, 1280.0f});
    std::string error;
    EXPECT_TRUE(r.End(error)) << error;

    const std::string text = support::ReadFile(file);
    // Whatever comes before the seed line is not compared.
    const std::string body = text.substr(text.find("seed"));
    EXPECT_EQ(body, "seed 7\n"
                    "ads fill=never\n"
                    "prefs {\"N\":3}\n"
                    "@0 screen 684 1216\n"
                    "@0 dt 0.016666666666666666\n"
                    "@2 press 0.527046783625731 0.4730674342105263\n"
                    "@2 dt 0.0171\n"
                    "@3 screen 720 1280\n"
                    "@3 press 0.5 0.5 1\n"
                    "@3 move -0.016666666666666666 1.015625 1\n"
                    "@3 click QuitButton\n"
                    "@3 release 0.5006944444444444 0.4494140625\n"
                    "@3 quit\n");

    // Read back, each position gives the very pixel it was made from.
    const auto parsed = ParseScript(text, "r.txt");
    ASSERT_TRUE(parsed.script) << parsed.error;
    const ScriptLine& press = parsed.script->lines[5];
    EXPECT_EQ(static_cast<float>(press.at.x * 684.0), 360.5f);
    EXPECT_EQ(static_cast<float>(press.at.y * 1216.0), 575.25f);
    EXPECT_EQ(parsed.script->lines[4].seconds, 1.0 / 60.0);
}

TEST_F(RecorderTest, AFileThatCannotBeWrittenIsRefusedWithItsReason) {
    auto folderAsFile = Recorder::Create(folder());
    ASSERT_TRUE(std::holds_alternative<std::string>(folderAsFile));
    EXPECT_NE(std::get<std::string>(folderAsFile).find("it is a folder"), std::string::npos);
    // Missing parent folders are not created.
    auto noFolder = Recorder::Create(folder() / "no" / "such" / "r.txt");
    ASSERT_TRUE(std::holds_alternative<std::string>(noFolder));
    EXPECT_NE(std::get<std::string>(noFolder).find("--record: cannot write"), std::string::npos);
}

} // namespace
} // namespace app
