#pragma once
// The game flow core's assembler, for the main scene, in the order start-up needs: "GameC"
// (the game controller, with every hero's three skins), "UpdateBehaviour" (the per-frame
// dispatcher), "Canvas" (the interface layer) with "InputSystem" as its first child, a full-screen
// element taking the touches nothing above it takes, and "LevelsController" with its provider,
// which loads each level scene (and the store scene) on top of the main scene.

namespace engine {
class AdService;
class GameObject;
class Scene;
} // namespace engine

namespace game {

class AnalyticsHelper;

// Returns the canvas, for the HUD to go under after the touch area.
engine::GameObject& AssembleCore(engine::Scene& main, engine::AdService& ads,
                                 AnalyticsHelper& analytics);

} // namespace game
