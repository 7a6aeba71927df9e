#pragma once
// Everything the renderer needs to draw one frame, as plain data: the camera, the light, the
// sky, mesh instances, blob shadows, particle billboards and the canvas draw list. Whatever
// fills it (the scene bridge, a test, a benchmark) needs to know nothing of OpenGL.

#include "engine/core/color.hpp"
#include "engine/core/math.hpp"
#include "engine/render/canvas_draw_list.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_library.hpp"

#include <optional>
#include <vector>

namespace engine::render {

// World to clip space. Left-handed like the runtime: the camera looks along its +z.
struct CameraView {
    Mat4 view{1.0f};
    Mat4 projection{1.0f};
    Vec3 position{};
};

// A perspective camera at `position` turned by `rotation`, with a vertical field of view.
CameraView MakePerspectiveCamera(Vec3 position, Quat rotation, float fovDegrees, float aspect,
                                 float nearClip = 0.3f, float farClip = 1000.0f);

struct DirectionalLight {
    Vec3 direction = glm::normalize(Vec3{0.3f, -1.0f, 0.5f}); // where the light travels
    Color color = Color::White();
    float intensity = 1.0f;
    Color ambient = Color::Rgb(110, 115, 130);
};

// A sky drawn behind everything, by the height of the view direction.
struct SkyGradient {
    Color top = Color::Rgb(70, 130, 220);
    Color horizon = Color::Rgb(190, 220, 250);
    Color bottom = Color::Rgb(235, 240, 245);
    friend bool operator==(const SkyGradient&, const SkyGradient&) = default;
};

struct MeshInstance {
    MeshId mesh;
    Mat4 world{1.0f};
    Material material;
};

// A soft dark disc on the ground under a character.
struct BlobShadow {
    Vec3 position{}; // centre, on the ground
    float radius = 0.5f;
    float opacity = 0.5f;
};

// A camera-facing square.
struct Particle {
    Vec3 position{};
    float size = 0.2f;
    Color color = Color::White();
    float rotationDegrees = 0.0f;
};

struct RenderFrame {
    int width = 720; // pixels of the target
    int height = 1280;
    Color clearColor = Color::Black(); // shows where there is no sky
    std::optional<SkyGradient> sky;
    CameraView camera;
    DirectionalLight light;
    std::vector<MeshInstance> meshes;
    std::vector<BlobShadow> shadows;
    std::vector<Particle> particles;
    CanvasDrawList canvas;
};

} // namespace engine::render
