#include "run_control.hpp"

#include "session.hpp"

namespace app {

RunControl::RunControl(Session& session, std::optional<ScriptPlayer>& script,
                       std::optional<std::int64_t> maxFrames)
    : session_(session), script_(script), maxFrames_(maxFrames) {}

bool RunControl::BeforeFrame() {
    if (!error_.empty() || session_.runtime().QuitRequested()) return false;
    if (maxFrames_ && frames_ >= *maxFrames_) return false;
    if (script_) {
        switch (script_->BeforeFrame()) {
        case ScriptPlayer::State::Running:
            break;
        case ScriptPlayer::State::Finished:
            return false;
        case ScriptPlayer::State::Failed:
            error_ = script_->error();
            return false;
        }
    }
    return true;
}

void RunControl::AfterFrame() {
    ++frames_;
    if (script_) script_->AfterFrame();
}

} // namespace app
