#pragma once
// The tweening service: one per runtime (runtime.Module<tween::TweenService>()), stepped at
// the frame's tween stage (after routines, before animators). Each tween advances by the
// frame's scaled duration, or the unscaled one when it follows real time.
//
// What stays true:
// - A tween made before the tween stage takes its first step in the same frame; one made
//   during the stage (in a tween's callback) takes it in the next frame. Tweens step in the
//   order they were made.
// - A tween dies, without completing and without its callbacks, once the object it changes or
//   the object it is linked to has been destroyed: nothing is ever written into a dead object.
// - The last step of a finite tween shows its end value exactly (or its start value, for a
//   yoyo with an even number of loops), then runs its step-complete, complete and kill actions.
// - Killed tweens leave the list at the end of the stage; their handles read as inactive at once.

#include "engine/events/event.hpp"
#include "engine/tween/track.hpp"
#include "engine/tween/tween_handle.hpp"
#include "engine/tween/tween_node.hpp"

#include <deque>
#include <memory>
#include <vector>

namespace engine {
class Runtime;
}

namespace engine::tween {

class TweenService : public std::enable_shared_from_this<TweenService> {
  public:
    explicit TweenService(Runtime& runtime);
    ~TweenService();
    TweenService(const TweenService&) = delete;
    TweenService& operator=(const TweenService&) = delete;

    Runtime& runtime() const { return runtime_; }

    // A tween of `track` lasting `duration` seconds a loop. A negative or NaN duration is
    // logged and counts as 0 (the tween lands on its end at its first step).
    Tween Add(std::unique_ptr<Track> track, float duration, const TweenOptions& options = {});
    // An empty sequence; its time line is eased linearly unless told otherwise.
    Sequence AddSequence();

    // Kills every tween that changes or is linked to `object`; returns how many.
    int KillTweensOf(const Object& object, bool complete = false);
    int KillAll(bool complete = false);
    // Tweens and sequences still running on their own (not counting those inside sequences).
    int ActiveCount() const;
    // Records in use: running, paused or inside sequences (what a leak would pile up).
    std::size_t RecordCount() const { return nodes_.size() - free_.size(); }

    // The tween stage of the frame; the runtime calls it.
    void Step();

  private:
    friend class TweenHandle;
    friend class Sequence;

    detail::Node* Find(detail::TweenId id);
    detail::TweenId Make();
    void Advance(detail::Node& node, double to, bool forward);
    void Show(detail::Node& node, std::int64_t loop, double local);
    void ShowTimeline(detail::Node& node, double time, std::int64_t loop);
    void ResetCursors(detail::Node& node);
    void Begin(detail::Node& node);
    void Fire(detail::Node& node, std::function<void()> detail::Callbacks::*which);
    void Kill(detail::Node& node, bool complete, bool runKillAction = true);
    void Drop(detail::Node& node);
    void Sweep();
    static double Total(const detail::Node& node);

    // Sequence building.
    detail::Node* Editable(detail::TweenId sequence, const char* operation);
    void Place(detail::TweenId sequence, double at, const TweenHandle& tween,
               const char* operation);
    void PlaceCallback(detail::TweenId sequence, double at, std::function<void()> callback,
                       const char* operation);
    void ExtendTimeline(detail::Node& sequence, double end);

    Runtime& runtime_;
    EventToken hook_;
    std::deque<detail::Node> nodes_;   // a deque keeps records in place as it grows
    std::vector<std::uint32_t> order_; // running records in the order they were made
    std::vector<std::uint32_t> free_;
    std::vector<std::uint32_t> dead_;
    int rewinding_ = 0; // inside a sequence's rewind to the start of a loop
};

} // namespace engine::tween
