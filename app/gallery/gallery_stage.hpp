#pragma once
// One picture of the gallery: a runtime with a scene to put content in, a camera, a floor, and
// the offscreen renderer that turns it into a PNG file.

#include "engine/core/math.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/runtime.hpp"

#include <filesystem>

namespace gallery {

class Stage {
  public:
    Stage();

    engine::Runtime& runtime() { return runtime_; }
    engine::GameObject& Add(std::string name, engine::Vec3 position = {}, engine::Vec3 euler = {});
    // A plain floor at y = 0, `size` across.
    void AddFloor(engine::Vec2 size, engine::Vec3 centre = {});
    void Aim(engine::Vec3 from, engine::Vec3 at, float fieldOfView = 35.0f);
    // Steps the runtime `frames` times (first frames, animators, effects), then draws.
    bool Shoot(engine::render::Renderer& renderer, const std::filesystem::path& file, int width,
               int height, int frames = 1);

  private:
    engine::Runtime runtime_;
    engine::GameObject* camera_ = nullptr;
};

} // namespace gallery
