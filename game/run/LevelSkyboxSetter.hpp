#pragma once
// Sets its level's sky as the scene's sky on the level's first frame.

#include "engine/render/render_frame.hpp"
#include "engine/scene/component.hpp"

namespace game {

class LevelSkyboxSetter : public engine::Component {
  public:
    explicit LevelSkyboxSetter(engine::render::SkyGradient skyBox) : SkyBox(skyBox) {}

    void Start() override;

    engine::render::SkyGradient SkyBox;
};

} // namespace game
