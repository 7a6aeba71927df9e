#pragma once
// Handles of running tweens and sequences. A handle is a small value: copy it, keep it in a
// component, test it. It never owns the tween; once the tween has completed or been killed
// (or the runtime is gone) every operation on it does nothing and IsActive() reads false.
//
// Settings return the handle, so a tween reads as one sentence:
//   tween::Move(t, target, 0.5f).SetEase(Ease::OutBounce).SetLoops(kEndless, LoopType::Yoyo);

#include "engine/tween/tween_node.hpp"
#include "engine/tween/tween_options.hpp"

#include <cstdint>
#include <functional>
#include <memory>

namespace engine::tween {

class TweenService;

class TweenHandle {
  public:
    TweenHandle() = default;

    // Still to run or running (a tween waiting in its delay is active).
    bool IsActive() const;
    // Active and not paused.
    bool IsPlaying() const;
    // Loops finished so far.
    std::int64_t CompletedLoops() const;
    // Seconds of its own time since it was made, delay included.
    double Elapsed() const;

    // Stops it where it stands; with `complete`, first jumps to its end value and runs its
    // completion action (an endless tween ends its current loop). Then its kill action runs.
    // A tween inside a sequence is controlled through the sequence (logged and ignored).
    void Kill(bool complete = false);
    void Pause();
    void Play();

    friend bool operator==(const TweenHandle& a, const TweenHandle& b) {
        return a.id_.index == b.id_.index && a.id_.generation == b.id_.generation;
    }

  protected:
    TweenHandle(std::weak_ptr<TweenService> service, detail::TweenId id)
        : service_(std::move(service)), id_(id) {}
    // The record, while the tween is active; nullptr otherwise.
    detail::Node* Active() const;
    TweenService* Service() const;

    std::weak_ptr<TweenService> service_;
    detail::TweenId id_{};

    friend class TweenService;
};

// The settings every tween and sequence shares, returning the derived handle.
template <class Self> class FluentTween : public TweenHandle {
  public:
    using TweenHandle::TweenHandle;

    Self& Set(const TweenOptions& options) {
        return Edit([&](detail::Node& n) {
            n.ease = options.ease;
            n.relative = options.relative;
            n.time = options.time;
            detail::ApplyLoops(n, options.loops, options.loopType);
            detail::ApplyDelay(n, options.delay);
        });
    }
    Self& SetEase(Ease ease) {
        return Edit([&](detail::Node& n) { n.ease = ease; });
    }
    // kEndless (-1) loops until killed; 0 counts as 1.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        return Edit([&](detail::Node& n) { detail::ApplyLoops(n, loops, type); });
    }
    Self& SetDelay(float seconds) {
        return Edit([&](detail::Node& n) { detail::ApplyDelay(n, seconds); });
    }
    // The end value is an offset from the start value (read when the tween starts).
    Self& SetRelative(bool relative = true) {
        return Edit([&](detail::Node& n) { n.relative = relative; });
    }
    Self& SetTime(TimeSource time) {
        return Edit([&](detail::Node& n) { n.time = time; });
    }
    // Real time: unscaled frame durations, so it runs on while the game is slowed or paused.
    Self& SetRealTime(bool real = true) {
        return SetTime(real ? TimeSource::Real : TimeSource::Game);
    }
    // The tween dies (without completing, without its kill action) with this object or
    // component, besides the object it changes.
    Self& SetLink(const Object& object) {
        return Edit([&](detail::Node& n) { n.link.Bind(object); });
    }
    // The object the tween changes: it dies with it and KillTweensOf finds it.
    Self& SetTarget(const Object& object) {
        return Edit([&](detail::Node& n) { n.target.Bind(object); });
    }

    Self& OnStart(std::function<void()> fn) { return Callback(&detail::Callbacks::onStart, fn); }
    Self& OnUpdate(std::function<void()> fn) { return Callback(&detail::Callbacks::onUpdate, fn); }
    Self& OnStepComplete(std::function<void()> fn) {
        return Callback(&detail::Callbacks::onStepComplete, fn);
    }
    Self& OnComplete(std::function<void()> fn) {
        return Callback(&detail::Callbacks::onComplete, fn);
    }
    Self& OnKill(std::function<void()> fn) { return Callback(&detail::Callbacks::onKill, fn); }

  private:
    template <class F> Self& Edit(F&& edit) {
        if (detail::Node* n = Active()) edit(*n);
        return static_cast<Self&>(*this);
    }
    Self& Callback(std::function<void()> detail::Callbacks::*which, std::function<void()>& fn) {
        return Edit([&](detail::Node& n) { n.callbacks.*which = std::move(fn); });
    }
};

class Tween final : public FluentTween<Tween> {
  public:
    using FluentTween::FluentTween;
};

// Tweens and callbacks on one time line. Build it before its first step (the frame's tween
// step); from then on its contents are fixed. A tween placed in it no longer runs by itself.
class Sequence final : public FluentTween<Sequence> {
  public:
    using FluentTween::FluentTween;

    // After everything so far.
    Sequence& Append(const TweenHandle& tween);
    // At the same time as the last tween appended, joined or inserted.
    Sequence& Join(const TweenHandle& tween);
    Sequence& Insert(float at, const TweenHandle& tween);
    Sequence& AppendInterval(float seconds);
    // Shifts everything later by `seconds`.
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float at, std::function<void()> callback);
    // Length of one loop.
    double Duration() const;
};

} // namespace engine::tween
