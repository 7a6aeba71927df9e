/*
 * Starts coroutine routines, parks them between waits and resumes them in the two steps the frame
 * loop calls. Launch ties a coroutine to a shared state and runs it to its first wait; Resume then
 * files the state in frameWaits_ or endOfFrame_, or hands it to Finish, which destroys the
 * coroutine. The wait lists keep parked states alive, while byOwner_ and handles hold weak
 * references.
 */
#include "engine/routines/routine_runner.hpp"

#include "engine/core/log.hpp"
#include "engine/time/time.hpp"

#include <algorithm>

namespace engine {

bool RoutineHandle::IsDone() const {
    const auto s = state_.lock();
    return !s || s->done;
}

void RoutineHandle::Stop() {
    // The cast relies on Launch having set the scheduler to a RoutineRunner.
    if (const auto s = state_.lock(); s && !s->done && s->scheduler)
        static_cast<RoutineRunner*>(s->scheduler)->Stop(s);
}

RoutineRunner::~RoutineRunner() {
    // Finish is not used here because it erases from byOwner_ during this walk.
    for (auto& [owner, list] : byOwner_)
        for (auto& weak : list)
            if (auto s = weak.lock(); s && !s->done && s->handle) {
                s->done = true;
                s->handle.destroy();
                s->handle = {};
            }
}

std::int64_t RoutineRunner::CurrentFrame() const {
    return time_.FrameCount();
}
double RoutineRunner::CurrentGameTime() const {
    return time_.GameTime();
}

RoutineHandle RoutineRunner::Start(const void* owner, Routine routine) {
    return RoutineHandle(Launch(owner, std::move(routine)));
}

std::shared_ptr<RoutineState> RoutineRunner::StartChild(const void* owner, Routine routine) {
    return Launch(owner, std::move(routine));
}

std::shared_ptr<RoutineState> RoutineRunner::Launch(const void* owner, Routine routine) {
    if (!routine.Valid()) return nullptr;
    auto state = std::make_shared<RoutineState>();
    state->handle = routine.Release();
    // These links must exist before Resume: the routine's first co_await reads the scheduler
    // through its promise. Being listed under its owner already lets a StopAll made during that
    // first stretch find it.
    state->handle.promise().state = state.get();
    state->scheduler = this;
    state->owner = owner;
    byOwner_[owner].push_back(state);
    Resume(state);
    return state;
}

void RoutineRunner::Resume(const std::shared_ptr<RoutineState>& state) {
    state->wait = std::monostate{};
    state->running = true;
    state->handle.resume();
    state->running = false;
    if (state->error) {
        try {
            std::rethrow_exception(state->error);
        } catch (const std::exception& e) {
            log::Error("routine on {} threw: {}", namer_ ? namer_(state->owner) : "?", e.what());
        } catch (...) {
            log::Error("routine on {} threw an unknown exception",
                       namer_ ? namer_(state->owner) : "?");
        }
        Finish(*state);
        return;
    }
    // A stop asked for while the routine ran takes effect here, now that the coroutine is
    // suspended and may be destroyed.
    if (state->handle.done() || state->stopRequested) {
        Finish(*state);
        return;
    }
    if (std::holds_alternative<detail::EndOfFrameWait>(state->wait))
        endOfFrame_.push_back(state);
    else
        frameWaits_.push_back(state);
}

void RoutineRunner::Finish(RoutineState& state) {
    if (state.done) return;
    // Set before the destroy, since destructors of the routine's locals may call Stop again and
    // must find it done. A wait list may still hold the state; the resume steps skip it by this
    // flag.
    state.done = true;
    if (state.handle) state.handle.destroy();
    state.handle = {};
    state.wait = std::monostate{};
    if (auto it = byOwner_.find(state.owner); it != byOwner_.end()) {
        std::erase_if(it->second, [](const std::weak_ptr<RoutineState>& w) {
            const auto s = w.lock();
            return !s || s->done;
        });
        if (it->second.empty()) byOwner_.erase(it);
    }
}

void RoutineRunner::Stop(const std::shared_ptr<RoutineState>& state) {
    if (!state || state->done) return;
    if (state->running) {
        state->stopRequested = true; // destroyed once it parks; never resumed again
        return;
    }
    Finish(*state);
}

void RoutineRunner::StopAll(const void* owner) {
    const auto it = byOwner_.find(owner);
    if (it == byOwner_.end()) return;
    // Strong copies are taken first because Finish edits this owner's list and can erase the map
    // entry.
    std::vector<std::shared_ptr<RoutineState>> victims;
    for (auto& w : it->second)
        if (auto s = w.lock()) victims.push_back(std::move(s));
    for (auto& s : victims)
        Stop(s);
}

bool RoutineRunner::Ready(const RoutineState& s) const {
    const std::int64_t frame = time_.FrameCount();
    return std::visit(
        [&](const auto& w) -> bool {
            using W = std::decay_t<decltype(w)>;
            if constexpr (std::is_same_v<W, detail::NextFrameWait>) {
                return frame > w.frame;
            } else if constexpr (std::is_same_v<W, detail::SecondsWait>) {
                // WaitSeconds{0.5f} begun in frame 10 at game time 2.0 has resumeAt 2.5: it is
                // ready from frame 11 on, once the game time reaches 2.5.
                return frame > w.frame && time_.GameTime() >= w.resumeAt;
            } else if constexpr (std::is_same_v<W, detail::ConditionWait>) {
                return frame > w.frame && w.condition();
            } else if constexpr (std::is_same_v<W, detail::ChildWait>) {
                // No frame check, so a parent can go on in the same step in which its child ended.
                return !w.child || w.child->done;
            } else {
                return true;
            }
        },
        s.wait);
}

void RoutineRunner::ResumeFrameWaits() {
    std::vector<std::shared_ptr<RoutineState>> batch;
    // Swapping the list out lets Resume append to frameWaits_ during the loop; whatever parks now
    // is looked at in the next call.
    batch.swap(frameWaits_);
    for (auto& state : batch) {
        if (state->done) continue;
        if (!Ready(*state)) {
            frameWaits_.push_back(std::move(state));
            continue;
        }
        Resume(state);
    }
}

void RoutineRunner::ResumeEndOfFrame() {
    std::vector<std::shared_ptr<RoutineState>> batch;
    // A routine that loops on WaitEndOfFrame lands in the emptied list, so it runs once per call
    // instead of keeping this loop going.
    batch.swap(endOfFrame_);
    for (auto& state : batch)
        if (!state->done) Resume(state);
}

std::size_t RoutineRunner::RunningCount() const {
    std::size_t n = 0;
    for (const auto& [owner, list] : byOwner_)
        for (const auto& w : list)
            if (auto s = w.lock(); s && !s->done) ++n;
    return n;
}

} // namespace engine
