#pragma once
// The frame loop in a window: the window's pointer goes to the interface (where a full-screen ad
// takes it while one is shown); frames are paced to the game's target frame rate and paused while
// the window is in the background.

#include "run_control.hpp"

#include <filesystem>
#include <optional>

namespace engine::platform {
class Window;
}

namespace app {

class Session;

int RunWindowLoop(Session& session, engine::platform::Window& window, RunControl& control,
                  const std::optional<std::filesystem::path>& screenshot);

} // namespace app
