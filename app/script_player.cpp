/*
 * Works through the script's lines between frames. BeforeFrame carries out lines in order until
 * one needs frames, keeps that line in waiting_ and asks StillWaiting about it at each later call.
 * AfterFrame counts framesLeft_ down and OnTrace sets seen_, so the caller has to make both calls
 * for the waits to end. waiting_ points into script_.lines, so the list may grow only through
 * Append, which sets the pointer again.
 */
#include "script_player.hpp"

#include "engine/core/pointer_event.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/ui/interface.hpp"
#include "frame_clocks.hpp"
#include "recorder.hpp"

#include <algorithm>
#include <fmt/format.h>
#include <optional>

namespace app {

namespace {
// Game time sums frame durations; a wait of S seconds must not miss its frame by a rounding.
constexpr double kTimeSlack = 1e-6;
} // namespace

ScriptPlayer::ScriptPlayer(engine::Runtime& runtime, engine::ui::Interface& ui, Script script,
                           ScriptedClock* clock, Recorder* recorder)
    : runtime_(runtime), ui_(ui), script_(std::move(script)), clock_(clock), recorder_(recorder) {
    for (const auto& line : script_.lines)
        if (line.kind == ScriptLine::Kind::Until) untilNames_.insert(line.name);
}

bool ScriptPlayer::UsesTrace() const {
    return !untilNames_.empty();
}

void ScriptPlayer::OnTrace(const engine::Trace::Record& record) {
    const auto type = record.find("type");
    const auto name = record.find("name");
    if (type == record.end() || *type != "event" || name == record.end() || !name->is_string())
        return;
    const std::string& event = name->get_ref<const std::string&>();
    if (!untilNames_.contains(event)) return;
    // Only the first matching record ends the wait. If `until A` is waiting and A is written twice
    // in one frame, the second finds seen_ set and is queued, so a following `until A` passes at
    // once.
    const bool waitingForIt =
        waiting_ && waiting_->kind == ScriptLine::Kind::Until && !seen_ && waiting_->name == event;
    if (waitingForIt) {
        seen_ = true; // whatever came before it is spent
        unclaimed_.clear();
    } else {
        unclaimed_.push_back(event);
    }
}

bool ScriptPlayer::ClaimWritten(const std::string& name) {
    const auto it = std::find(unclaimed_.begin(), unclaimed_.end(), name);
    if (it == unclaimed_.end()) return false;
    // With A, B, C unclaimed, claiming B leaves only C: the A written earlier can no longer
    // satisfy a later `until A`.
    unclaimed_.erase(unclaimed_.begin(), it + 1);
    return true;
}

void ScriptPlayer::QueuePointer(engine::PointerEvent::Phase phase, glm::dvec2 fraction,
                                int pointer) {
    // The pointer id indexes the array directly, so it must lie in 0 .. kMostScriptPointers - 1.
    // The fraction is kept for a release without a position and for the end of a tap.
    pointers_[static_cast<std::size_t>(pointer)] = fraction;
    engine::PointerEvent e;
    e.phase = phase;
    e.pointerId = pointer;
    // In doubles, so a recorded pixel position comes back to the same float.
    e.position = engine::Vec2(fraction * glm::dvec2(ui_.screenSize()));
    if (recorder_) recorder_->Pointer(e, ui_.screenSize());
    ui_.QueuePointer(e);
}

// The caller has to stop at Failed: after a failed click next_ is already past the line, so
// another call would carry on with the one after it.
ScriptPlayer::State ScriptPlayer::Fail(const ScriptLine& line, const std::string& why) {
    error_ = fmt::format("{}:{}: '{}': {}", script_.source, line.number, line.text, why);
    return State::Failed;
}

bool ScriptPlayer::StillWaiting() {
    const double now = runtime_.time().GameTime();
    switch (waiting_->kind) {
    case ScriptLine::Kind::Frames:
    case ScriptLine::Kind::Tap:
        return framesLeft_ > 0;
    case ScriptLine::Kind::Wait:
        // If sixty steps of 1/60 s add up to a hair under 1.0, a `wait 1` still ends after them
        // instead of taking a 61st frame.
        return now + kTimeSlack < until_;
    case ScriptLine::Kind::Until:
        return !seen_;
    default:
        return false;
    }
}

ScriptPlayer::State ScriptPlayer::BeforeFrame() {
    using Phase = engine::PointerEvent::Phase;
    while (true) {
        if (waiting_) {
            if (StillWaiting()) {
                // The limit matters only while the event is unseen, so a record written in the
                // very last frame still satisfies the line.
                if (waiting_->kind == ScriptLine::Kind::Until &&
                    runtime_.time().GameTime() + kTimeSlack >= until_)
                    return Fail(*waiting_, fmt::format("no event '{}' within {} s", waiting_->name,
                                                       waiting_->seconds));
                return State::Running;
            }
            // A tap comes through here once: the first call queues Down, the next one Up with
            // framesLeft_ back at 1, and the third, with the flag cleared, moves on. That makes
            // two frames in all.
            if (releaseAfterTap_) {
                // The release gets a frame of its own too, so the next line starts after it.
                QueuePointer(Phase::Up, pointers_[0]);
                releaseAfterTap_ = false;
                framesLeft_ = 1;
                return State::Running;
            }
            waiting_ = nullptr;
        }
        // Running out of lines is not final, as Append can add more for a later call; quit_ is.
        if (quit_ || next_ >= script_.lines.size()) return State::Finished;
        const ScriptLine& line = script_.lines[next_];
        if (line.atFrame) {
            const std::int64_t now = runtime_.time().FrameCount();
            // next_ stays put, so the same line is looked at again before the next frame. After 12
            // frames, `@12` runs and `@10` fails.
            if (now < *line.atFrame) return State::Running;
            if (now > *line.atFrame)
                return Fail(line, fmt::format("frame {} has passed: {} frames have run",
                                              *line.atFrame, now));
        }
        ++next_;
        switch (line.kind) {
        case ScriptLine::Kind::Frames:
            framesLeft_ = line.frames;
            waiting_ = &line;
            break;
        case ScriptLine::Kind::Wait:
            until_ = runtime_.time().GameTime() + line.seconds;
            waiting_ = &line;
            break;
        case ScriptLine::Kind::Press:
            QueuePointer(Phase::Down, line.at, line.pointer);
            break;
        case ScriptLine::Kind::Move:
            QueuePointer(Phase::Move, line.at, line.pointer);
            break;
        case ScriptLine::Kind::Release:
            QueuePointer(Phase::Up,
                         line.hasPosition ? line.at
                                          : pointers_[static_cast<std::size_t>(line.pointer)],
                         line.pointer);
            break;
        case ScriptLine::Kind::Tap:
            // Held for one frame, so the press and the release reach the game in frames of their
            // own.
            QueuePointer(Phase::Down, line.at);
            framesLeft_ = 1;
            releaseAfterTap_ = true;
            waiting_ = &line;
            break;
        case ScriptLine::Kind::Click: {
            if (recorder_) recorder_->Click(line.name, ui_.screenSize());
            const auto result = ui_.ClickButton(line.name);
            if (!result.clicked)
                return Fail(line, result.message.empty() ? "not clicked" : result.message);
            break;
        }
        case ScriptLine::Kind::Dt:
            if (!clock_) return Fail(line, "this run's clock cannot be set");
            clock_->Set(line.seconds);
            break;
        case ScriptLine::Kind::Screen:
            ui_.SetScreenSize(line.size);
            break;
        case ScriptLine::Kind::Seed:
        case ScriptLine::Kind::Ads:
        case ScriptLine::Kind::Prefs:
            break; // applied before the run started
        case ScriptLine::Kind::Until:
            // A record already written satisfies the line without a frame; otherwise this clears
            // what the previous `until` left in seen_.
            seen_ = ClaimWritten(line.name);
            until_ = runtime_.time().GameTime() + line.seconds;
            waiting_ = &line;
            break;
        case ScriptLine::Kind::Quit:
            quit_ = true;
            return State::Finished;
        }
    }
}

void ScriptPlayer::Append(std::vector<ScriptLine> lines) {
    // The line being waited on is held by its place, which growing the list may move.
    const auto waiting = waiting_ ? std::optional(waiting_ - script_.lines.data()) : std::nullopt;
    for (ScriptLine& line : lines) {
        // The name is copied before the line is moved from. Records written before their name was
        // added here were not kept, so this `until` cannot claim them.
        if (line.kind == ScriptLine::Kind::Until) untilNames_.insert(line.name);
        script_.lines.push_back(std::move(line));
    }
    if (waiting) waiting_ = &script_.lines[static_cast<std::size_t>(*waiting)];
}

void ScriptPlayer::AfterFrame() {
    if (framesLeft_ > 0) --framesLeft_;
}

} // namespace app
