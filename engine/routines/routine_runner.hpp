#pragma once
// Runs stepped routines for the frame loop: parks them on their waits and resumes them at the
// routine step (frame waits) or at the end of the frame.

#include "engine/routines/routine.hpp"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Time;

class RoutineRunner final : public RoutineScheduler {
  public:
    explicit RoutineRunner(const Time& time) : time_(time) {}
    ~RoutineRunner() override;
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    // Names an owner in the log line of a routine that threw.
    void SetOwnerNamer(std::function<std::string(const void*)> namer) { namer_ = std::move(namer); }

    // Runs the routine at once up to its first wait.
    RoutineHandle Start(const void* owner, Routine routine);
    void StopAll(const void* owner);
    void Stop(const std::shared_ptr<RoutineState>& state);

    // The frame loop's two routine steps.
    void ResumeFrameWaits();
    void ResumeEndOfFrame();

    std::size_t RunningCount() const;

    std::int64_t CurrentFrame() const override;
    double CurrentGameTime() const override;
    std::shared_ptr<RoutineState> StartChild(const void* owner, Routine routine) override;

  private:
    std::shared_ptr<RoutineState> Launch(const void* owner, Routine routine);
    void Resume(const std::shared_ptr<RoutineState>& state);
    void Finish(RoutineState& state);
    bool Ready(const RoutineState& state) const;

    const Time& time_;
    std::function<std::string(const void*)> namer_;
    std::vector<std::shared_ptr<RoutineState>> frameWaits_;
    std::vector<std::shared_ptr<RoutineState>> endOfFrame_;
    std::unordered_map<const void*, std::vector<std::weak_ptr<RoutineState>>> byOwner_;
};

} // namespace engine
