/*
 * Builds one render frame of a small runner scene with a HUD from a size and a frame number.
 * MakeDemoFrame turns the number into seconds, then AddScene fills the camera, sky, meshes,
 * shadows and particles, and AddHud fills the canvas. All motion is computed from that time, with
 * no state or randomness kept between calls, so frames can be asked for in any order.
 */
#include "demo_frame.hpp"

#include <cmath>
#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

namespace demo {
namespace {

using namespace engine;
using namespace engine::render;

// The product applies from right to left: scale, then rotation, then the move. Scale therefore
// acts along the mesh's own axes, and the position is not scaled.
Mat4 Place(Vec3 position, Vec3 scale, Quat rotation = IdentityQuat()) {
    return glm::translate(Mat4(1.0f), position) * glm::mat4_cast(rotation) *
           glm::scale(Mat4(1.0f), scale);
}

Material Paint(Color base, float specular = 0.25f, Color emissive = Color::Black()) {
    Material m;
    m.baseColor = base;
    m.specular = specular;
    m.emissive = emissive;
    return m;
}

void AddScene(RenderFrame& f, float t) {
    const float heroZ = t * 4.0f;
    // The camera keeps 7 behind the hero's z but does not follow its sideways sway. The casts keep
    // the aspect ratio from being cut to a whole number.
    f.camera = MakePerspectiveCamera(Vec3{0, 6, heroZ - 7}, EulerDegrees(Vec3{28, 0, 0}), 60.0f,
                                     static_cast<float>(f.width) / static_cast<float>(f.height));
    f.sky = SkyGradient{};
    f.clearColor = Color::Rgb(190, 220, 250);
    // Track tiles, alternating shades, and rails.
    for (int i = -2; i < 40; ++i) {
        // Snaps to steps of 2, one tile's length, so tiles stand still while the hero runs over
        // them. At t = 1 the hero is at 4 and the tiles run from 0 to 82.
        const float z = std::floor(heroZ / 2.0f) * 2.0f + static_cast<float>(i) * 2.0f;
        const Color tile = i % 2 == 0 ? Color::Rgb(120, 200, 140) : Color::Rgb(100, 185, 125);
        f.meshes.push_back(
            {BuiltinMesh(MeshKind::Box), Place({0, -0.25f, z}, {6, 0.5f, 2}), Paint(tile, 0.05f)});
        for (const float side : {-3.2f, 3.2f}) {
            f.meshes.push_back({BuiltinMesh(MeshKind::RoundedBox),
                                Place({side, 0.1f, z}, {0.4f, 0.6f, 1.9f}),
                                Paint(Color::Rgb(240, 240, 245))});
        }
    }
    // The hero: a capsule body, a sphere head, and a shadow.
    const float sway = std::sin(t * 2.0f) * 1.5f;
    // The sway stays within 1.5 of the middle, inside the rails at 3.2.
    const Vec3 hero{sway, 1.0f, heroZ};
    f.meshes.push_back({BuiltinMesh(MeshKind::Capsule), Place(hero, {0.8f, 0.8f, 0.8f}),
                        Paint(Color::Rgb(230, 60, 60), 0.6f)});
    f.meshes.push_back({BuiltinMesh(MeshKind::Sphere), Place(hero + Vec3{0, 1.2f, 0}, Vec3{0.6f}),
                        Paint(Color::Rgb(255, 210, 170), 0.3f)});
    // Follows the hero in x and z but stays at height 0.
    f.shadows.push_back({Vec3{hero.x, 0.0f, hero.z}, 0.7f, 0.55f});
    // Gates, pickups, obstacles.
    for (int g = 1; g < 8; ++g) {
        // Gates stand on a grid of 12, and starting from g = 1 puts them all ahead of the hero. At
        // t = 4 the hero is at 16 and the gates run from 24 to 96.
        const float z = std::floor(heroZ / 12.0f) * 12.0f + static_cast<float>(g) * 12.0f;
        for (const float side : {-1.5f, 1.5f}) {
            const Color c = side < 0 ? Color::Rgb(70, 130, 255) : Color::Rgb(255, 170, 40);
            f.meshes.push_back({BuiltinMesh(MeshKind::Cylinder),
                                Place({side - 1.3f, 1.0f, z}, {0.2f, 1.0f, 0.2f}), Paint(c)});
            f.meshes.push_back({BuiltinMesh(MeshKind::Cylinder),
                                Place({side + 1.3f, 1.0f, z}, {0.2f, 1.0f, 0.2f}), Paint(c)});
            f.meshes.push_back({BuiltinMesh(MeshKind::Box),
                                Place({side, 2.1f, z}, {2.8f, 0.3f, 0.2f}), Paint(c, 0.4f)});
        }
        for (int d = 0; d < 3; ++d) {
            // Three pickups abreast, at x -1.6, 0 and 1.6, halfway between two gates.
            const Vec3 p{static_cast<float>(d - 1) * 1.6f, 0.8f, z - 6.0f};
            f.meshes.push_back(
                {BuiltinMesh(MeshKind::Octahedron),
                 Place(p, Vec3{0.6f}, EulerDegrees(Vec3{0, t * 120.0f + d * 30.0f, 0})),
                 Paint(Color::Rgb(80, 230, 255), 0.9f, Color::Rgb(20, 60, 80))});
        }
        f.meshes.push_back({BuiltinMesh(MeshKind::Cone),
                            Place({g % 2 == 0 ? -2.0f : 2.0f, 0.5f, z - 3.0f}, Vec3{1.0f}),
                            Paint(Color::Rgb(255, 120, 30))});
    }
    // Sparkles around the hero.
    for (int i = 0; i < 24; ++i) {
        // 24 steps of 0.26 make 6.24, just under a full turn of 6.28, so the sparkles spread
        // evenly round the hero.
        const float a = t * 3.0f + static_cast<float>(i) * 0.26f;
        f.particles.push_back(
            {hero + Vec3{std::cos(a) * 1.2f, 0.5f + std::sin(a * 1.7f) * 0.8f, std::sin(a) * 1.2f},
             0.25f, Color::Rgb(255, 240, 120, 220), a * 40.0f});
    }
}

void AddHud(RenderFrame& f, int frameNumber, float t) {
    const auto w = static_cast<float>(f.width);
    const auto h = static_cast<float>(f.height);
    const float s = w / 720.0f; // the HUD is laid out for 720 wide
    QuadItem bar;
    // Only this bar is placed from the frame's height; the rest of the HUD uses fixed offsets
    // scaled by width.
    bar.rect = {20 * s, h - 110 * s, w - 40 * s, 90 * s};
    bar.sprite = Sprite::RoundedRect(24);
    bar.type = ImageType::Sliced;
    bar.color = Color::Rgb(20, 30, 60, 200);
    f.canvas.Add(0, bar);

    TextItem level;
    // Whole-number division: frames 0 to 599 read Level 1 and frame 600 starts Level 2.
    level.text = fmt::format("Level {}", 1 + frameNumber / 600);
    level.rect = bar.rect;
    level.fontSize = 44 * s;
    level.color = Color::White();
    f.canvas.Add(1, level);

    QuadItem track;
    track.rect = {60 * s, 160 * s, w - 120 * s, 36 * s};
    track.sprite = Sprite::RoundedRect(18);
    track.type = ImageType::Sliced;
    track.color = Color::Rgb(0, 0, 0, 140);
    f.canvas.Add(0, track);
    // Copying the track keeps the two on the same rectangle. Its translucent black comes along
    // too, which is why the colour is set again below.
    QuadItem fill = track;
    fill.sprite = Sprite::Gradient(Color::Rgb(255, 80, 60), Color::Rgb(255, 220, 60),
                                   GradientDirection::Horizontal);
    fill.type = ImageType::Filled;
    // Swings between 0 and 1, starting at a half when t is 0.
    fill.fill = {FillMethod::Horizontal, 0.5f + 0.5f * std::sin(t), 0, true};
    fill.color = Color::White();
    f.canvas.Add(1, fill);

    QuadItem button;
    button.rect = {w - 150 * s, 240 * s, 110 * s, 110 * s};
    button.sprite = Sprite::Circle(128);
    button.color = Color::Rgb(60, 200, 90);
    f.canvas.Add(0, button);
    QuadItem ring = button;
    ring.sprite = Sprite::Ring(10, 128);
    ring.type = ImageType::Filled;
    // Grows from 0 towards 1 and starts over about every 3.3 seconds: t = 5 gives 1.5, so half.
    ring.fill = {FillMethod::Radial360, std::fmod(t * 0.3f, 1.0f), 2, true};
    ring.color = Color::White();
    f.canvas.Add(1, ring);
    QuadItem icon = button;
    icon.sprite = Sprite::Icon("play", 96);
    // A margin of 25 on each side centres the 60 wide icon in the 110 wide button.
    icon.rect = {button.rect.x + 25 * s, button.rect.y + 25 * s, 60 * s, 60 * s};
    icon.color = Color::White();
    f.canvas.Add(2, icon);

    QuadItem star;
    star.rect = {40 * s, 240 * s, 90 * s, 90 * s};
    star.sprite = Sprite::Icon("star", 96);
    star.color = Color::Rgb(255, 210, 40);
    star.rotationDegrees = t * 45.0f;
    f.canvas.Add(0, star);

    TextItem hint;
    hint.text = "Hold to move\nsuit up!";
    hint.rect = {0, 380 * s, w, 160 * s};
    hint.fontSize = 36 * s;
    hint.color = Color::Rgb(255, 255, 255, 230);
    f.canvas.Add(3, hint);
}

} // namespace

RenderFrame MakeDemoFrame(int width, int height, int frameNumber) {
    RenderFrame f;
    f.width = width;
    f.height = height;
    // The cast comes before the division, so frame 90 is 1.5 seconds and not 1.
    const float t = static_cast<float>(frameNumber) / 60.0f;
    // Width and height must be set by now, since both helpers read them from the frame.
    AddScene(f, t);
    AddHud(f, frameNumber, t);
    return f;
}

} // namespace demo
