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

class Recorder;
class Session;

// With a recorder, every pointer event the window reports is written down as it is queued.
int RunWindowLoop(Session& session, engine::platform::Window& window, RunControl& control,
                  const std::optional<std::filesystem::path>& screenshot,
                  Recorder* recorder = nullptr);

} // namespace app
