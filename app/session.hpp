#pragma once
// One run of the game: the preference store of the profile, the runtime with its clock and
// seed, the services configured from the command line, the trace, and the build list with the
// main scene loaded. Members are declared so that the runtime (and every component in it) is
// gone before the preference store closes.

#include "engine/platform/prefs/preferences.hpp"
#include "engine/scene/runtime.hpp"
#include "options.hpp"

#include <functional>
#include <memory>
#include <string>
#include <variant>

namespace engine {
class Services;
class SimulatedAdNetwork;
class Trace;
namespace ui {
class Interface;
}
} // namespace engine

namespace app {

// What a run adds to its session as it is made (a script's clock, a recording).
struct SessionHooks {
    // Wraps the frame clock the options give.
    std::function<std::unique_ptr<engine::FrameClock>(std::unique_ptr<engine::FrameClock>)> clock;
    // The opened store, before anything reads it; a message when the run must not go on.
    std::function<std::string(engine::Preferences&)> store;
};

class Session {
  public:
    // `window`: frames follow the real clock unless --dt fixes them.
    static std::variant<std::unique_ptr<Session>, std::string>
    Create(const RunOptions& options, bool window, const SessionHooks& hooks = {});

    engine::Runtime& runtime() { return *runtime_; }
    engine::Services& services();
    engine::Trace& trace();
    engine::ui::Interface& ui();
    // The simulated network the app installed (the overlay and banner are drawn from it).
    engine::SimulatedAdNetwork& ads() { return *ads_; }
    engine::Preferences& prefs() { return prefs_; }

    // The end of the run, however it ended: the runtime is told it is quitting (a save still
    // waiting is written) while everything exists.
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

  private:
    explicit Session(engine::Preferences prefs) : prefs_(std::move(prefs)) {}

    engine::Preferences prefs_;
    std::unique_ptr<engine::Runtime> runtime_;
    engine::SimulatedAdNetwork* ads_ = nullptr;
};

} // namespace app
