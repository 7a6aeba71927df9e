#pragma once
// The HUD's store button, built into the object the interface lays out and names `StoreButton`:
// its look, and its click, which opens the skin store (GameC::LoadStore).

namespace engine {
class GameObject;
namespace ui {
class Button;
}
} // namespace engine

namespace game {

engine::ui::Button& BuildStoreButton(engine::GameObject& storeButton);

} // namespace game
