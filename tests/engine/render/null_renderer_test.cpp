// The null renderer counts what it was given and refuses screenshots with a clear message.
#include "engine/core/log.hpp"
#include "engine/render/null_renderer.hpp"

#include <gtest/gtest.h>

namespace engine::render {
namespace {

TEST(NullRenderer, CountsFramesAndWhatTheyHold) {
    NullRenderer renderer;
    RenderFrame frame;
    // Default-constructed entries are enough, because the renderer is only asked how many there
    // are.
    frame.meshes.resize(3);
    frame.shadows.resize(2);
    frame.canvas.Add(0, QuadItem{});
    frame.canvas.Add(0, TextItem{});
    renderer.Render(frame);
    // Rendering the same frame again raises the frame count to 2 but leaves the instances at 3, so
    // the other figures describe one frame and are not running totals.
    renderer.Render(frame);
    EXPECT_EQ(renderer.Stats().frames, 2u);
    EXPECT_EQ(renderer.Stats().meshInstances, 3u);
    EXPECT_EQ(renderer.Stats().shadows, 2u);
    // The canvas holds two items, but the text item does not count as a quad.
    EXPECT_EQ(renderer.Stats().canvasQuads, 1u);
    EXPECT_EQ(renderer.Stats().drawCalls, 0u);
}

TEST(NullRenderer, ScreenshotFailsWithAClearMessageAndWritesNothing) {
    NullRenderer renderer;
    renderer.Render(RenderFrame{});
    log::Capture capture;
    const auto path = std::filesystem::temp_directory_path() / "suitup_null_renderer_test.png";
    // A file left by an earlier run would make the check for its absence fail. Removing a path
    // that does not exist is no error.
    std::filesystem::remove(path);
    EXPECT_FALSE(WriteScreenshot(renderer, path));
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_TRUE(capture.Contains("null renderer"));
}

TEST(Png, UnreadableFilesAreReportedNotThrown) {
    log::Capture capture;
    EXPECT_FALSE(LoadPng("no/such/file.png").has_value());
    // The path itself could be written, so the refusal has to come from the image being empty.
    EXPECT_FALSE(SavePng(Image{}, "anything.png"));
    EXPECT_FALSE(SavePng(Image(2, 2), "no/such/folder/out.png"));
    EXPECT_GE(capture.Lines().size(), 3u);
}

TEST(Png, CountDistinctColoursIgnoresAlpha) {
    Image image(4, 1, Color::Black());
    // The four pixels are black, white, half-transparent white and a dark colour. The two whites
    // count once, which gives three.
    image.Set(1, 0, Color::White());
    image.Set(2, 0, Color::White().WithAlpha(0.5f));
    image.Set(3, 0, Color::Rgb(1, 2, 3));
    EXPECT_EQ(CountDistinctColors(image), 3u);
}

} // namespace
} // namespace engine::render
