#pragma once
// A divider in the scene's hierarchy: each frame it lets go of its children, which move to the
// top of the scene keeping their world placement. Its colours and alignment are for tools that
// draw the hierarchy.

#include "engine/core/color.hpp"
#include "engine/scene/component.hpp"

namespace game {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class Spliter : public engine::Component {
  public:
    void Update() override;

    const engine::Color& TextColor() const { return textColor; }
    const engine::Color& BackgroundColor() const { return backgroundColor; }
    TextAnchor TextAlignment() const { return textAlignment; }
    bool Extend() const { return extend; }

    engine::Color textColor = engine::Color::White();
    engine::Color backgroundColor = engine::Color::Black();
    TextAnchor textAlignment = TextAnchor::MiddleCenter;
    bool extend = false;
};

} // namespace game
