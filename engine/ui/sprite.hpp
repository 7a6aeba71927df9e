#pragma once
// The interface describes what an image shows with the runtime's sprite description.

#include "engine/core/sprite.hpp"

namespace engine::ui {

using engine::GradientDirection;
using engine::Sprite;
using engine::SpriteShape;

} // namespace engine::ui
