#pragma once
// Dresses a hero model in the skin the player chose for that hero (its saved SkinUsedByNow:
// 0 free, 1 diamond, 2 video) on its first frame; a later change of the saved value does not
// re-dress it.

#include "engine/core/ref.hpp"
#include "engine/render/material.hpp"
#include "engine/scene/component.hpp"
#include "game/core/CharacterType.hpp"

#include <vector>

namespace game {

class SkinChangeController : public engine::Component {
  public:
    void Start() override;

    ::game::CharacterType CharacterType = ::game::CharacterType::Korvath;
    // Objects carrying the mesh renderers that wear the skin.
    std::vector<engine::Ref<engine::GameObject>> HeroPartsRenderer;
    engine::render::Material freeSkin;
    engine::render::Material diamondSkin;
    engine::render::Material adSkin;
};

} // namespace game
