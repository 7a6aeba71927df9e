#pragma once
// The main scene's cameras: "Main Camera" (the rendering camera with its brain, tagged
// "MainCamera") and "CameraController", the camera director, with its own three virtual
// cameras as children: "StoreCamera" framing the store, "runcCamera" (a third-person follow
// body and a composer; its targets come from the pointer) and "cinematickCamera" (a dolly body
// and a composer; its path and target come from the hero).

namespace engine {
class Scene;
}

namespace game {

void AddCameraDirector(engine::Scene& scene);

} // namespace game
