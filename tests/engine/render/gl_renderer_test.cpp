// The OpenGL renderer in an offscreen context: what lands in the pixels, in OpenGL 3.3 core and
// in OpenGL ES 3.0 (what phones have). Skips where no such context can be had.
#include "engine/core/log.hpp"
#include "engine/render/gl/gl_program.hpp"
#include "engine/render/gl/gl_renderer.hpp"
#include "engine/render/gl/offscreen_context.hpp"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace engine::render {
namespace {

class GlRendererTest : public testing::TestWithParam<GlApi> {
  protected:
    void SetUp() override {
        // Mesa's shader cache stays off (read as its screen is made): every run compiles its
        // shaders as on a machine that has never run the tests, so a fault that shows only
        // then shows every time.
        ::setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
        context_ = OffscreenContext::Create(GetParam());
        if (!context_) GTEST_SKIP() << "no offscreen context of this kind here";
        GlRendererOptions options;
        options.presentToBoundFramebuffer = false;
        renderer_ = GlRenderer::Create(options);
        ASSERT_NE(renderer_, nullptr);
        frame_.width = 96;
        frame_.height = 160;
        frame_.camera =
            MakePerspectiveCamera(Vec3{0, 0, -5}, IdentityQuat(), 40.0f, 96.0f / 160.0f);
    }
    void TearDown() override {
        renderer_.reset();
        context_.reset();
    }

    Image Draw() {
        renderer_->Render(frame_);
        auto image = renderer_->CaptureLastFrame();
        EXPECT_TRUE(image.has_value());
        return image ? *image : Image();
    }

    // Pixel (x, y) in frame coordinates (y up) of a top-row-first picture.
    static Color At(const Image& image, int x, int y) { return image.Get(x, image.height - 1 - y); }

    std::unique_ptr<OffscreenContext> context_;
    std::unique_ptr<GlRenderer> renderer_;
    RenderFrame frame_;
};

QuadItem Quad(Rect rect, Color color, ImageType type = ImageType::Simple) {
    QuadItem quad;
    quad.rect = rect;
    quad.color = color;
    quad.type = type;
    return quad;
}

void ExpectNear(Color actual, Color expected, float tolerance = 0.03f) {
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
}

TEST_P(GlRendererTest, ClearsToTheClearColourAndReadsBackTheFrameSize) {
    frame_.clearColor = Color::Rgb(10, 200, 30);
    const Image image = Draw();
    ASSERT_EQ(image.width, 96);
    ASSERT_EQ(image.height, 160);
    ExpectNear(At(image, 5, 5), frame_.clearColor);
    EXPECT_EQ(renderer_->Stats().drawCalls, 0u);
}

TEST_P(GlRendererTest, SkyGradientRunsFromBottomToTopOfTheView) {
    frame_.sky = SkyGradient{Color::Rgb(0, 0, 255), Color::Rgb(0, 255, 0), Color::Rgb(255, 0, 0)};
    frame_.camera = MakePerspectiveCamera(Vec3{0}, IdentityQuat(), 90.0f, 96.0f / 160.0f);
    const Image image = Draw();
    EXPECT_GT(At(image, 48, 150).b, At(image, 48, 150).r); // looking up: the top colour
    EXPECT_GT(At(image, 48, 10).r, At(image, 48, 10).b);   // looking down: the bottom colour
    EXPECT_GT(At(image, 48, 80).g, 0.8f);                  // straight ahead: the horizon
}

TEST_P(GlRendererTest, LitMeshFacingTheCameraShowsItsColourAndCullsNothingItShouldShow) {
    frame_.light.direction = Vec3{0, 0, 1}; // straight from the camera
    frame_.light.ambient = Color::Black();
    Material red;
    red.baseColor = Color::Rgb(255, 0, 0);
    red.specular = 0.0f;
    frame_.meshes.push_back({BuiltinMesh(MeshKind::Box), glm::mat4(1.0f), red});
    const Image image = Draw();
    ExpectNear(At(image, 48, 80), Color::Rgb(255, 0, 0));
    ExpectNear(At(image, 2, 2), Color::Black());
    EXPECT_EQ(renderer_->Stats().drawCalls, 1u);
}

TEST_P(GlRendererTest, EmissiveShowsWithoutLight) {
    frame_.light.intensity = 0.0f;
    frame_.light.ambient = Color::Black();
    Material glow;
    glow.baseColor = Color::White();
    glow.emissive = Color::Rgb(0, 0, 200);
    frame_.meshes.push_back({BuiltinMesh(MeshKind::Sphere), glm::mat4(1.0f), glow});
    ExpectNear(At(Draw(), 48, 80), Color::Rgb(0, 0, 200));
}

TEST_P(GlRendererTest, InstancesOfOneMeshAreOneDrawCall) {
    for (int i = 0; i < 300; ++i) {
        const auto kind = static_cast<MeshKind>(i % 3);
        frame_.meshes.push_back(
            {BuiltinMesh(kind),
             glm::translate(glm::mat4(1.0f), Vec3{i % 10 - 5.0f, i / 30 - 5.0f, 10}),
             {}});
    }
    frame_.shadows.push_back({Vec3{0, -1, 0}, 1.0f, 0.5f});
    frame_.particles.push_back({Vec3{0, 0, 0}, 0.5f, Color::White(), 0.0f});
    Draw();
    EXPECT_EQ(renderer_->Stats().drawCalls, 5u); // three meshes, shadows, particles
    EXPECT_EQ(renderer_->Stats().meshInstances, 300u);
}

TEST_P(GlRendererTest, MeshesOutOfViewOrTooSmallAreSkippedAndDistantOnesDrawCoarse) {
    const auto at = [](Vec3 p, float scale = 1.0f) {
        return glm::scale(glm::translate(glm::mat4(1.0f), p), Vec3{scale});
    };
    frame_.meshes.push_back(
        {BuiltinMesh(MeshKind::Sphere), at({0, 0, 0}, 2.0f), {}}); // near: full detail
    frame_.meshes.push_back({BuiltinMesh(MeshKind::Sphere), at({0, 0, 40}), {}}); // far: coarse
    frame_.meshes.push_back({BuiltinMesh(MeshKind::Box), at({1, 0, 40}), {}}); // far, no stand-in
    frame_.meshes.push_back(
        {BuiltinMesh(MeshKind::Sphere), at({0, 0, -20}), {}}); // behind the camera
    frame_.meshes.push_back({BuiltinMesh(MeshKind::Sphere), at({80, 0, 0}), {}}); // off to the side
    frame_.meshes.push_back(
        {BuiltinMesh(MeshKind::Sphere), at({0, 0, 500}, 0.01f), {}}); // under a pixel
    Draw();
    EXPECT_EQ(renderer_->Stats().visibleMeshInstances, 3u);
    EXPECT_EQ(renderer_->Stats().coarseMeshInstances, 1u);
    EXPECT_EQ(renderer_->Stats().drawCalls, 3u) << "sphere, coarse sphere, box";
}

// Handing meshes over in batches changes when the driver works, never what it draws.
TEST_P(GlRendererTest, MeshesHandedOverInBatchesDrawTheSamePicture) {
    for (int i = 0; i < 60; ++i) {
        Material m;
        m.baseColor = Color::Rgb(40 * (i % 6), 255 - 20 * (i % 12), 90);
        frame_.meshes.push_back(
            {BuiltinMesh(static_cast<MeshKind>(i % 7)),
             glm::translate(glm::mat4(1.0f), Vec3{i % 6 - 2.5f, i / 6 * 0.7f - 3.0f, 4 + i % 5}),
             m});
    }
    frame_.sky = SkyGradient{};
    const Image whole = Draw();
    const std::size_t draws = renderer_->Stats().drawCalls;
    GlRendererOptions options;
    options.presentToBoundFramebuffer = false;
    options.batchTriangles = 1; // a hand-over after every draw
    renderer_ = GlRenderer::Create(options);
    ASSERT_NE(renderer_, nullptr);
    const Image batched = Draw();
    EXPECT_EQ(renderer_->Stats().drawCalls, draws);
    EXPECT_TRUE(batched.rgba == whole.rgba);
}

TEST_P(GlRendererTest, UnknownMeshIsSkippedWithAWarning) {
    log::Capture capture;
    frame_.meshes.push_back({MeshId{4242}, glm::mat4(1.0f), {}});
    Draw();
    Draw();
    EXPECT_TRUE(capture.Contains("no mesh with id 4242"));
    EXPECT_EQ(capture.Lines().size(), 1u) << "warned once";
}

TEST_P(GlRendererTest, BlobShadowDarkensTheGroundUnderIt) {
    frame_.clearColor = Color::White();
    frame_.camera =
        MakePerspectiveCamera(Vec3{0, 5, 0}, EulerDegrees(Vec3{90, 0, 0}), 60.0f, 96.0f / 160.0f);
    frame_.shadows.push_back({Vec3{0, 0, 0}, 1.0f, 0.8f});
    const Image image = Draw();
    EXPECT_LT(At(image, 48, 80).r, 0.4f);
    ExpectNear(At(image, 2, 2), Color::White());
}

TEST_P(GlRendererTest, CanvasQuadsDrawInSortingOrderWithAlpha) {
    frame_.clearColor = Color::Black();
    frame_.canvas.Add(5, Quad({0, 0, 50, 50}, Color::Rgb(0, 0, 255)));
    frame_.canvas.Add(1, Quad({0, 0, 96, 160}, Color::Rgb(255, 0, 0)));
    frame_.canvas.Add(9, Quad({60, 100, 30, 30}, Color::White().WithAlpha(0.5f)));
    const Image image = Draw();
    ExpectNear(At(image, 10, 10), Color::Rgb(0, 0, 255)); // order 5 over order 1
    ExpectNear(At(image, 80, 20), Color::Rgb(255, 0, 0));
    ExpectNear(At(image, 75, 115), Color{1.0f, 0.5f, 0.5f, 1.0f}, 0.04f); // half white over red
    EXPECT_EQ(renderer_->Stats().drawCalls, 1u) << "the whole canvas is one draw";
}

TEST_P(GlRendererTest, FillsAndClipsCutTheQuad) {
    QuadItem filled = Quad({0, 0, 96, 80}, Color::White(), ImageType::Filled);
    filled.fill = {FillMethod::Horizontal, 0.25f, 0, true};
    frame_.canvas.Add(0, filled);
    QuadItem radial = Quad({0, 80, 96, 80}, Color::White(), ImageType::Filled);
    radial.fill = {FillMethod::Radial360, 0.25f, 2, true}; // from the top, a quarter clockwise
    frame_.canvas.Add(0, radial);
    QuadItem clipped = Quad({0, 0, 96, 160}, Color::Rgb(0, 255, 0));
    clipped.clip = Rect{90, 0, 6, 6};
    frame_.canvas.Add(0, clipped);
    const Image image = Draw();
    ExpectNear(At(image, 10, 40), Color::White());
    ExpectNear(At(image, 40, 40), Color::Black());
    ExpectNear(At(image, 70, 140), Color::White()); // upper right quarter
    ExpectNear(At(image, 20, 140), Color::Black()); // upper left: not yet swept
    ExpectNear(At(image, 92, 2), Color::Rgb(0, 255, 0));
    ExpectNear(At(image, 80, 2), Color::Black());
}

// Plain and masked pieces draw with different programs, and still in the list's order.
TEST_P(GlRendererTest, ClippedQuadsKeepTheirPlaceAmongPlainOnes) {
    frame_.canvas.Add(0, Quad({0, 0, 96, 150}, Color::Rgb(255, 0, 0))); // short of a cover
    QuadItem clipped = Quad({0, 0, 96, 160}, Color::Rgb(0, 255, 0));
    clipped.clip = Rect{0, 0, 48, 160};
    frame_.canvas.Add(1, clipped);
    frame_.canvas.Add(2, Quad({0, 0, 24, 40}, Color::Rgb(0, 0, 255)));
    const Image image = Draw();
    ExpectNear(At(image, 10, 10), Color::Rgb(0, 0, 255)); // plain, over the clipped one
    ExpectNear(At(image, 30, 80), Color::Rgb(0, 255, 0)); // clipped, over the plain one
    ExpectNear(At(image, 70, 80), Color::Rgb(255, 0, 0)); // outside the clip
    EXPECT_EQ(renderer_->Stats().drawCalls, 3u) << "plain, masked, plain";
}

TEST_P(GlRendererTest, TextLeavesInkInsideItsRect) {
    TextItem text;
    text.text = "Level 1";
    text.rect = {0, 40, 96, 40};
    text.fontSize = 24;
    text.color = Color::White();
    frame_.canvas.Add(0, text);
    const Image image = Draw();
    int ink = 0;
    int outside = 0;
    for (int y = 0; y < 160; ++y) {
        for (int x = 0; x < 96; ++x) {
            if (At(image, x, y).r < 0.5f) continue;
            (y >= 40 && y < 80 ? ink : outside) += 1;
        }
    }
    EXPECT_GT(ink, 40);
    EXPECT_EQ(outside, 0);
    EXPECT_EQ(renderer_->Stats().glyphs, 6u); // the space has no ink
}

// The interface atlas starts small: sprites that outgrow it remake the texture at the new size,
// and what was drawn from it before still draws from the right pixels.
TEST_P(GlRendererTest, SpritesStillDrawAfterTheInterfaceAtlasGrows) {
    frame_.clearColor = Color::Black();
    QuadItem first = Quad({8, 8, 32, 32}, Color::Rgb(0, 0, 255));
    first.sprite = Sprite::Circle(64);
    frame_.canvas.Add(0, first);
    ExpectNear(At(Draw(), 24, 24), Color::Rgb(0, 0, 255));
    for (int i = 0; i < 12; ++i) { // far more than 256 x 256 holds
        QuadItem big = Quad({0, 0, 1, 1}, Color::Clear());
        big.sprite = Sprite::Circle(120 + i);
        frame_.canvas.Add(0, big);
    }
    QuadItem last = Quad({50, 100, 32, 32}, Color::Rgb(0, 255, 0));
    last.sprite = Sprite::Circle(100);
    frame_.canvas.Add(1, last);
    const Image image = Draw();
    ExpectNear(At(image, 24, 24), Color::Rgb(0, 0, 255));
    ExpectNear(At(image, 66, 116), Color::Rgb(0, 255, 0));
    ExpectNear(At(image, 51, 101), Color::Black()); // the circle's transparent corner
}

// A loading cover hides the scene: it is cleared to instead of drawn, nothing under it is drawn,
// and what lies over it still is.
TEST_P(GlRendererTest, ScreenCoverIsAClearThatHidesTheSceneAndKeepsWhatIsOverIt) {
    Material red;
    red.baseColor = Color::Rgb(255, 0, 0);
    frame_.meshes.push_back({BuiltinMesh(MeshKind::Box), glm::mat4(1.0f), red});
    frame_.canvas.Add(0, Quad({0, 0, 50, 50}, Color::Rgb(0, 255, 0))); // under the cover
    frame_.canvas.Add(5, Quad({0, 0, 96, 160}, Color::Rgb(10, 20, 30)));
    frame_.canvas.Add(9, Quad({60, 100, 30, 30}, Color::Rgb(0, 0, 255)));
    const Image image = Draw();
    for (const auto& [x, y] : {std::pair{48, 80}, std::pair{10, 10}, std::pair{2, 150}})
        ExpectNear(At(image, x, y), Color::Rgb(10, 20, 30), 0.001f);
    ExpectNear(At(image, 75, 115), Color::Rgb(0, 0, 255));
    EXPECT_EQ(renderer_->Stats().drawCalls, 1u) << "only the quad over the cover";
    EXPECT_EQ(renderer_->Stats().visibleMeshInstances, 0u);

    frame_.canvas.Clear(); // the cover lifted: the scene draws again
    const Color lit = At(Draw(), 48, 80);
    EXPECT_GT(lit.r, 0.5f);
    EXPECT_LT(lit.g, 0.1f);
}

TEST_P(GlRendererTest, ProgramThatDoesNotBuildIsReportedOnceAndLeftOut) {
    log::Capture capture;
    gl::LazyProgram broken("broken", "void main() { gl_Position = nothing; }",
                           "out vec4 c; void main() { c = vec4(1.0); }");
    EXPECT_EQ(broken.Get(), nullptr);
    EXPECT_EQ(broken.Get(), nullptr);
    EXPECT_TRUE(capture.Contains("broken vertex shader does not compile"));
    EXPECT_EQ(capture.Lines().size(), 1u) << "tried once";
}

TEST_P(GlRendererTest, ScreenshotRoundTripsThroughPng) {
    frame_.clearColor = Color::Rgb(30, 60, 90);
    frame_.canvas.Add(0, Quad({0, 0, 48, 80}, Color::Rgb(250, 250, 0)));
    renderer_->Render(frame_);
    // A name of this process's own: ctest runs the two APIs' cases side by side.
    const auto path = std::filesystem::temp_directory_path() /
                      ("suitup_gl_renderer_test_" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(WriteScreenshot(*renderer_, path));
    const auto loaded = LoadPng(path);
    std::filesystem::remove(path);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->width, 96);
    ExpectNear(loaded->Get(10, 150), Color::Rgb(250, 250, 0)); // bottom-left in a top-first picture
    ExpectNear(loaded->Get(90, 10), Color::Rgb(30, 60, 90));
}

TEST_P(GlRendererTest, UndrawableFrameSizeIsReportedAndKeepsThePreviousFrame) {
    Draw();
    log::Capture capture;
    frame_.width = 0;
    renderer_->Render(frame_);
    EXPECT_TRUE(capture.Contains("not drawable"));
    EXPECT_TRUE(renderer_->CaptureLastFrame().has_value());
}

INSTANTIATE_TEST_SUITE_P(Apis, GlRendererTest, testing::Values(GlApi::Desktop33, GlApi::Es3),
                         [](const testing::TestParamInfo<GlApi>& info) {
                             return info.param == GlApi::Desktop33 ? "OpenGL33" : "OpenGLES3";
                         });

} // namespace
} // namespace engine::render
