#pragma once
// The runtime module that turns the loaded scenes into a render frame: through the camera rig's
// main camera, the enabled mesh renderers and shadow casters (they register themselves, so a
// frame visits only what draws), the live particles of the animation module's effects, the sky
// and the light, then the interface's canvases when the runtime has an interface. Anything
// else (overlays) joins each frame through `collecting`.

#include "engine/events/event.hpp"
#include "engine/render/render_frame.hpp"
#include "engine/render_scene/canvas_bridge.hpp"

#include <filesystem>
#include <optional>
#include <vector>

namespace engine {
class Runtime;
class AnimationModule;
} // namespace engine

namespace engine::render {

class MeshRenderer;
class BlobShadowCaster;

class SceneRenderer {
  public:
    explicit SceneRenderer(Runtime& runtime) : runtime_(runtime) {}
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // The scene's sky (what a level's sky setter sets); none draws the camera's background.
    const std::optional<SkyGradient>& sky() const { return sky_; }
    void SetSky(std::optional<SkyGradient> sky) { sky_ = sky; }
    DirectionalLight& light() { return light_; }
    const DirectionalLight& light() const { return light_; }

    // Shows where no mesh or sky is (the scene's background).
    const Color& backgroundColor() const { return background_; }
    void SetBackgroundColor(const Color& c) { background_ = c; }

    // Where the interface's picture files are found.
    void SetAssetsFolder(std::filesystem::path folder) {
        canvas_ = CanvasBridge(std::move(folder));
    }

    // Fills `frame` (reusing its storage) for a target of this size, then raises `collecting`.
    void Collect(RenderFrame& frame, int width, int height);
    Event<RenderFrame&> collecting;

    std::size_t MeshRendererCount() const { return meshes_.size(); }

    // --- used by the components
    void Register(MeshRenderer& mesh);
    void Unregister(MeshRenderer& mesh);
    void Register(BlobShadowCaster& caster);
    void Unregister(BlobShadowCaster& caster);

  private:
    void CollectParticles(const AnimationModule& animation, RenderFrame& frame);
    template <class T> static void Insert(std::vector<T*>& list, T& item);
    template <class T> static void Erase(std::vector<T*>& list, T& item);

    Runtime& runtime_;
    std::optional<SkyGradient> sky_;
    DirectionalLight light_;
    Color background_ = Color::Rgb(49, 77, 121);
    CanvasBridge canvas_;
    std::vector<MeshRenderer*> meshes_;
    std::vector<BlobShadowCaster*> shadows_;
};

} // namespace engine::render
