#pragma once
// The frame loop without a window: fixed frame durations, as fast as the machine allows.

#include "run_control.hpp"

#include <filesystem>
#include <optional>

namespace app {

class Session;

// With a screenshot file, the final state is drawn offscreen once and written as a PNG.
int RunHeadlessLoop(Session& session, RunControl& control,
                    const std::optional<std::filesystem::path>& screenshot);

} // namespace app
