#pragma once
// The main scene: loaded first and never unloaded. It only sequences the subsystems'
// assemblers, in the order start-up needs: the save component first (it reads the saved record
// as it wakes, before any other component can ask for it), then the services' fronts, the game
// flow core (the game controller, the per-frame dispatcher, the touch input on a full-screen
// interface element, the level loader), the camera director, the HUD and the game's sounds.
// GameC starts one frame after the scene's first frame, once everything here has subscribed.
//
// Objects holding a component are named after it ("GameC", "InputSystem", ...), so scripts
// and tools find them by the game's own names.

#include "engine/scene/runtime.hpp"
#include "game/services/GameServices.hpp"

#include <string>
#include <string_view>

namespace game {

inline constexpr std::string_view kMainSceneName = "Main";

struct MainSceneOptions {
    float saveDelay = 1.0f;   // the save throttle's window, seconds
    std::string timeServer{}; // the server the network-time log line asks; none: nothing is sent
    bool networkTime = true;  // the network-time log line (tests without network leave it out)
};

void BuildMainScene(engine::Scene& scene, const GameServices& services,
                    const MainSceneOptions& options = {});

// A builder for the runtime's build list (the main scene is build index 0).
engine::SceneBuilder MainSceneBuilder(GameServices services, MainSceneOptions options = {});

} // namespace game
