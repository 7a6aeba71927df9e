/*
 * Decides before each frame whether the loop goes on. The caller alternates BeforeFrame and
 * AfterFrame until BeforeFrame returns false. A failure of the script or the auto player is kept
 * in `error_`, which also makes later BeforeFrame calls return false.
 */
#include "run_control.hpp"

#include "session.hpp"

namespace app {

// The session, script, auto player and census are referred to, not copied, so they must outlive
// this object.
RunControl::RunControl(Session& session, std::optional<ScriptPlayer>& script,
                       std::optional<std::int64_t> maxFrames, std::optional<AutoPlayer>* autoplay,
                       CensusTrace* census)
    : session_(session), script_(script), autoplay_(autoplay), census_(census),
      maxFrames_(maxFrames) {}

bool RunControl::BeforeFrame() {
    if (!error_.empty() || session_.runtime().QuitRequested()) return false;
    // Tested before the script acts, so no input is sent for a frame that will not run. A limit of
    // 0 runs none.
    if (maxFrames_ && frames_ >= *maxFrames_) return false;
    if (census_) census_->BeforeFrame();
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
    if (autoplay_ && *autoplay_) {
        switch ((*autoplay_)->BeforeFrame()) {
        case AutoPlayer::State::Running:
            break;
        case AutoPlayer::State::Finished:
            return false;
        case AutoPlayer::State::Failed:
            error_ = (*autoplay_)->error();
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
