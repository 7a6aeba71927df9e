/*
 * Gathers what one frame shows into a RenderFrame. Mesh renderers and shadow casters register
 * themselves in two lists; Collect() empties the frame, adds those lists and the particles only
 * when there is a main camera, then adds the interface and raises collecting. The lists hold plain
 * pointers, so a component has to unregister before it is destroyed.
 */
#include "engine/render_scene/scene_renderer.hpp"

#include "engine/anim/animation_module.hpp"
#include "engine/anim/particle_effect.hpp"
#include "engine/camera/camera.hpp"
#include "engine/render_scene/blob_shadow_caster.hpp"
#include "engine/render_scene/mesh_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/ui/interface.hpp"

#include <algorithm>

namespace engine::render {
// Swap-remove keeps registration O(1); each item remembers where it sits.
template <class T> void SceneRenderer::Insert(std::vector<T*>& list, T& item) {
    item.slot_ = list.size();
    list.push_back(&item);
}

template <class T> void SceneRenderer::Erase(std::vector<T*>& list, T& item) {
    // A copied component starts with slot_ 0, which may be another item's place, so the pointer is
    // compared too; an item not in the list changes nothing.
    if (item.slot_ >= list.size() || list[item.slot_] != &item) return;
    // The last item fills the gap, so order is not kept: erasing A from [A, B, C] gives [C, B]
    // with C's slot_ 0. The last item itself is just written onto its own place before the pop.
    list[item.slot_] = list.back();
    list[item.slot_]->slot_ = item.slot_;
    list.pop_back();
}

void SceneRenderer::Collect(RenderFrame& frame, int width, int height) {
    frame.width = width;
    frame.height = height;
    frame.meshes.clear();
    frame.shadows.clear();
    frame.particles.clear();
    frame.canvas.Clear();
    frame.sky = sky_;
    frame.light = light_;
    const camera::Camera* camera = camera::Camera::Main(runtime_);
    if (camera) {
        // 720 x 1280 gives 0.5625; a height of 0 would divide by zero, so it counts as square.
        const float aspect =
            height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
        frame.camera.view = camera->viewMatrix();
        frame.camera.projection = camera->projectionMatrix(aspect);
        frame.camera.position = camera->gameObject().transform().position();
        frame.clearColor = background_;
    } else {
        // Nothing to see the scene with: only the canvases show, over black.
        frame.camera = CameraView{};
        frame.clearColor = Color::Black();
        frame.sky.reset();
    }
    if (camera) {
        frame.meshes.reserve(meshes_.size());
        for (const MeshRenderer* m : meshes_) {
            frame.meshes.push_back(
                {m->mesh(), m->gameObject().transform().localToWorldMatrix(), m->material()});
        }
        for (const BlobShadowCaster* s : shadows_) {
            // An object at (3, 2, 5) over ground height 0 puts its disc at (3, 0, 5).
            const Vec3 p = s->gameObject().transform().position();
            frame.shadows.push_back({Vec3{p.x, s->groundHeight(), p.z}, s->radius(), s->opacity()});
        }
        if (const auto* animation = runtime_.FindModule<AnimationModule>())
            CollectParticles(*animation, frame);
    }
    if (const auto* ui = runtime_.FindModule<ui::Interface>()) canvas_.AppendAll(*ui, frame.canvas);
    // Raised last, so listeners get the frame with everything above already in it.
    collecting.Raise(frame);
}

void SceneRenderer::CollectParticles(const AnimationModule& animation, RenderFrame& frame) {
    animation.ForEachEffect([&](const ParticleEffect& effect) {
        const ParticleBuffer& p = effect.particles();
        const bool local = effect.simulationSpace() != SimulationSpace::World;
        const Vec3 origin = local ? effect.transform().position() : Vec3{0.0f};
        const Quat turn = local ? effect.transform().rotation() : IdentityQuat();
        for (std::size_t i = 0; i < p.count(); ++i) {
            // Particles not simulated in world space are turned, then moved: (1, 0, 2) with a half
            // turn about y and origin (10, 0, 0) lands at (9, 0, -2). The object's scale is not
            // applied.
            const Vec3 position = local ? origin + turn * p.position[i] : p.position[i];
            frame.particles.push_back({position, p.size[i], p.color[i], p.rotation[i]});
        }
    });
}

void SceneRenderer::Register(MeshRenderer& mesh) {
    Insert(meshes_, mesh);
}

void SceneRenderer::Unregister(MeshRenderer& mesh) {
    Erase(meshes_, mesh);
}

void SceneRenderer::Register(BlobShadowCaster& caster) {
    Insert(shadows_, caster);
}

void SceneRenderer::Unregister(BlobShadowCaster& caster) {
    Erase(shadows_, caster);
}

} // namespace engine::render
