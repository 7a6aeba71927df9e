/*
 * Builds a small runtime holding one scene, a tagged camera and a default sky, then photographs
 * whatever a caller adds to it. Callers place content, aim the camera and call Shoot, which steps
 * the runtime, collects a render frame and writes it as a PNG. The runtime lives as long as the
 * stage, so a second Shoot carries on from the state the first one left.
 */
#include "gallery_stage.hpp"

#include "engine/camera/camera.hpp"
#include "engine/core/log.hpp"
#include "engine/render_scene/scene_renderer.hpp"
#include "game/content/MeshPieces.hpp"

namespace gallery {

Stage::Stage() {
    runtime_.AddSceneToBuild("gallery", nullptr);
    runtime_.LoadSceneNow(0);
    camera_ = &runtime_.CreateObject("Main Camera");
    camera_->SetTag("MainCamera");
    camera_->AddComponent<engine::camera::Camera>();
    auto& scene = runtime_.Module<engine::render::SceneRenderer>();
    scene.SetSky(engine::render::SkyGradient{});
}

engine::GameObject& Stage::Add(std::string name, engine::Vec3 position, engine::Vec3 euler) {
    engine::GameObject& o = runtime_.CreateObject(std::move(name));
    o.transform().SetPosition(position);
    o.transform().SetEulerAngles(euler);
    return o;
}

void Stage::AddFloor(engine::Vec2 size, engine::Vec3 centre) {
    // The box is 0.1 thick and lowered by half of that, so its top face lies at the centre's
    // height.
    game::content::AddMesh(Add("Floor", centre), "Mesh", engine::render::MeshKind::Box,
                           {0.0f, -0.05f, 0.0f}, {size.x, 0.1f, size.y},
                           game::content::Plain(engine::Color::Rgb(150, 225, 235), 0.1f));
}

void Stage::Aim(engine::Vec3 from, engine::Vec3 at, float fieldOfView) {
    // The position is set first because LookAt turns the camera from where it stands.
    camera_->transform().SetPosition(from);
    camera_->transform().LookAt(at);
    camera_->GetComponent<engine::camera::Camera>()->SetFieldOfView(fieldOfView);
}

bool Stage::Shoot(engine::render::Renderer& renderer, const std::filesystem::path& file, int width,
                  int height, int frames) {
    // With zero frames nothing is stepped and the scene is drawn as it is.
    for (int i = 0; i < frames; ++i)
        runtime_.Step();
    engine::render::RenderFrame frame;
    runtime_.Module<engine::render::SceneRenderer>().Collect(frame, width, height);
    renderer.Render(frame);
    if (!engine::render::WriteScreenshot(renderer, file)) return false;
    engine::log::Info("gallery: wrote {}", file.string());
    return true;
}

} // namespace gallery
