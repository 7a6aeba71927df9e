#pragma once
// The runtime module that turns the scenes into a render frame: the camera rig's main camera,
// the enabled mesh renderers and shadow casters (they register themselves, so a frame visits
// only what draws), the sky and the light; other modules add to each frame (canvases,
// particles) through `collecting`.

#include <optional>
#include <vector>

#include "engine/events/event.hpp"
#include "engine/render/render_frame.hpp"

namespace engine {
class Runtime;
}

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
    template <class T> static void Insert(std::vector<T*>& list, T& item);
    template <class T> static void Erase(std::vector<T*>& list, T& item);

    Runtime& runtime_;
    std::optional<SkyGradient> sky_;
    DirectionalLight light_;
    Color background_ = Color::Rgb(49, 77, 121);
    std::vector<MeshRenderer*> meshes_;
    std::vector<BlobShadowCaster*> shadows_;
};

} // namespace engine::render
