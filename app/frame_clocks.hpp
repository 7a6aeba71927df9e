#pragma once
// The frame clocks a run adds around its own: one a script's `dt` lines set, and one that tells
// a recording each frame's step as the frame begins.

#include "engine/time/clock.hpp"

#include <functional>
#include <memory>
#include <optional>

namespace app {

// The inner clock's steps until a `dt` line fixes them.
class ScriptedClock final : public engine::FrameClock {
  public:
    explicit ScriptedClock(std::unique_ptr<engine::FrameClock> inner) : inner_(std::move(inner)) {}
    void Set(double seconds) { fixed_ = seconds; }
    double NextFrameSeconds() override {
        // The inner clock is asked every frame, so a real one never counts a fixed stretch.
        const double inner = inner_->NextFrameSeconds();
        return fixed_ ? *fixed_ : inner;
    }

  private:
    std::unique_ptr<engine::FrameClock> inner_;
    std::optional<double> fixed_;
};

// The inner clock's steps, each handed to `noted` first.
class NotingClock final : public engine::FrameClock {
  public:
    NotingClock(std::unique_ptr<engine::FrameClock> inner, std::function<void(double)> noted)
        : inner_(std::move(inner)), noted_(std::move(noted)) {}
    double NextFrameSeconds() override {
        const double seconds = inner_->NextFrameSeconds();
        noted_(seconds);
        return seconds;
    }

  private:
    std::unique_ptr<engine::FrameClock> inner_;
    std::function<void(double)> noted_;
};

} // namespace app
