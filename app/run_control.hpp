#pragma once
// When a run ends, the same in a window and headless: after --frames frames, when the script
// has finished (or failed), or when the game asks to quit. Wraps each frame of the loop.

#include "auto_player.hpp"
#include "census_trace.hpp"
#include "script_player.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace app {

class Session;

class RunControl {
  public:
    RunControl(Session& session, std::optional<ScriptPlayer>& script,
               std::optional<std::int64_t> maxFrames, std::optional<AutoPlayer>* autoplay = nullptr,
               CensusTrace* census = nullptr);

    // False once the run is over; otherwise the caller steps the runtime and calls AfterFrame.
    bool BeforeFrame();
    void AfterFrame();

    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }
    std::int64_t frames() const { return frames_; }

  private:
    Session& session_;
    std::optional<ScriptPlayer>& script_;
    std::optional<AutoPlayer>* autoplay_ = nullptr;
    CensusTrace* census_ = nullptr;
    std::optional<std::int64_t> maxFrames_;
    std::int64_t frames_ = 0;
    std::string error_;
};

} // namespace app
