/*
 * Plays tweens and sequences from pooled records that handles reach by index and generation. Each
 * frame Step moves the records that run on their own; Advance turns a position into a loop and a
 * time within it, Show eases that into a track value or a timeline time, and ShowTimeline advances
 * the nested children in the same way. User actions run in the middle of this and may kill
 * records, so the state is checked again after them. Kill just marks a record dead, and Sweep
 * recycles it at the end of Step.
 */
#include "engine/tween/tween_service.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/runtime.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::tween {

using detail::Node;
using detail::NodeState;
using detail::TweenId;

namespace detail {

// Brings a loop count into the range the rest relies on, -1 or at least 1: -5 becomes endless and
// 0 becomes 1. The duration has to be set first, since the endless check reads it.
void ApplyLoops(Node& node, int loops, LoopType type) {
    if (loops < kEndless) {
        log::Warning("tween: loops must be -1 (endless) or a count, got {}; it loops endlessly",
                     loops);
        loops = kEndless;
    }
    if (loops == 0) loops = 1;
    // A sequence is exempt, as its duration may still be 0 here and grow as entries are placed.
    if (loops == kEndless && node.duration <= 0.0 && !node.timeline) {
        log::Warning("tween: an endless tween needs a duration above 0; it runs once");
        loops = 1;
    }
    node.loops = loops;
    node.loopType = type;
}

void ApplyDelay(Node& node, float seconds) {
    if (!(seconds >= 0.0f) || std::isinf(seconds)) {
        log::Warning("tween: a delay must be 0 or more seconds, got {}; using 0", seconds);
        seconds = 0.0f;
    }
    node.delay = seconds;
}

} // namespace detail

TweenService::TweenService(Runtime& runtime) : runtime_(runtime) {
    hook_ = runtime_.AddStageHook(Stage::Tweens, [this] { Step(); });
}

TweenService::~TweenService() {
    runtime_.RemoveStageHook(Stage::Tweens, hook_);
}

// ---------------------------------------------------------------- records

Node* TweenService::Find(TweenId id) {
    // Generation 0 stands for no record. A recycled slot has a new generation, so an old handle to
    // it finds nothing, and a dead record is hidden even before Sweep clears it.
    if (id.generation == 0 || id.index >= nodes_.size()) return nullptr;
    Node& n = nodes_[id.index];
    return n.generation == id.generation && n.state == NodeState::Active ? &n : nullptr;
}

TweenId TweenService::Make() {
    std::uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(nodes_.size());
        nodes_.emplace_back();
    }
    Node& n = nodes_[index];
    n.index = index;
    n.state = NodeState::Active;
    order_.push_back(index);
    return {index, n.generation};
}

Tween TweenService::Add(std::unique_ptr<Track> track, float duration, const TweenOptions& options) {
    if (!(duration >= 0.0f) || std::isinf(duration)) {
        log::Warning("tween: a duration must be 0 or more seconds, got {}; using 0", duration);
        duration = 0.0f;
    }
    const TweenId id = Make();
    Node& n = nodes_[id.index];
    n.track = std::move(track);
    n.duration = duration;
    n.ease = options.ease;
    n.relative = options.relative;
    n.time = options.time;
    detail::ApplyLoops(n, options.loops, options.loopType);
    detail::ApplyDelay(n, options.delay);
    return Tween(weak_from_this(), id);
}

Sequence TweenService::AddSequence() {
    const TweenId id = Make();
    Node& n = nodes_[id.index];
    n.timeline = std::make_unique<detail::Timeline>();
    n.ease = Ease::Linear;
    return Sequence(weak_from_this(), id);
}

// Length on the record's own clock, with the delay counted once before all loops: delay 0.5,
// duration 2 and 3 loops give 6.5. Endless is caught first, since its count of -1 would subtract a
// loop.
double TweenService::Total(const Node& node) {
    if (node.loops == kEndless) return std::numeric_limits<double>::infinity();
    return node.delay + node.duration * node.loops;
}

// ---------------------------------------------------------------- the stage

void TweenService::Step() {
    const Time& time = runtime_.time();
    const double scaled = time.DeltaTime();
    const double real = time.UnscaledDeltaTime();
    // Tweens made during the walk are appended past `count` and wait for the next frame.
    const std::size_t count = order_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Node& n = nodes_[order_[i]];
        if (n.state != NodeState::Active || n.nested || n.paused) continue;
        if (n.target.Dead() || n.link.Dead()) {
            Drop(n);
            continue;
        }
        // Set before Advance, so that actions run by this first step already find the sequence
        // closed to edits and the tween barred from being placed.
        n.stepped = true;
        Advance(n, n.position + (n.time == TimeSource::Real ? real : scaled), true);
        // A finished tween inside a sequence is kept, because the sequence may still rewind it.
        if (n.state == NodeState::Active && n.finished) Kill(n, false);
    }
    Sweep();
}

void TweenService::Sweep() {
    // The list is purged before slots are freed. If Make could reuse a slot that order_ still
    // names, the record would be listed twice and step twice a frame.
    std::erase_if(order_, [this](std::uint32_t index) {
        const Node& n = nodes_[index];
        return n.state != NodeState::Active || n.nested;
    });
    // Records are cleared only here, when no callback of theirs can be running.
    while (!dead_.empty()) {
        const std::uint32_t index = dead_.back();
        dead_.pop_back();
        Node& n = nodes_[index];
        // The new generation makes old handles stale. It skips 0 on overflow, because Find treats
        // 0 as no record.
        const std::uint32_t generation = n.generation + 1;
        n = Node{};
        n.generation = generation == 0 ? 1 : generation;
        free_.push_back(index);
    }
}

// ---------------------------------------------------------------- time

void TweenService::Begin(Node& node) {
    // Set before any action runs: if onStart completes the tween, the Advance inside Kill must not
    // begin it a second time.
    node.started = true;
    if (node.track) node.track->Begin(TrackContext{runtime_.random(), node.relative});
    Fire(node, &detail::Callbacks::onStart);
}

// Moves a record to a position on its own clock, delay included, and runs the actions due on the
// way. Going backward still runs onUpdate but no step-complete or complete action. A finished
// record is marked, not killed.
void TweenService::Advance(Node& node, double to, bool forward) {
    if (node.state != NodeState::Active) return;
    // Sequences pass times before a child's start or past its end; clamping turns these into its
    // start or end.
    to = std::clamp(to, 0.0, Total(node));
    if (node.started && to == node.position) return;
    if (to < node.delay) {
        // Rewound into the delay by a sequence: show the start again.
        if (node.started && to < node.position) {
            node.completedLoops = 0;
            node.finished = false;
            node.position = to;
            Show(node, 0, 0.0);
        }
        node.position = to;
        return;
    }
    if (!node.started) {
        Begin(node);
        if (node.state != NodeState::Active) return;
    }

    const double t = to - node.delay;
    std::int64_t loop = 0;
    double local = 0.0;
    bool done = false;
    if (node.duration <= 0.0) {
        // max covers an endless sequence of length 0: its count of -1 gives loop 0, and it
        // finishes at once.
        loop = std::max(node.loops, 1) - 1;
        done = true;
    } else {
        // With duration 1 and 3 loops, t = 2.5 gives loop 2 at local 0.5. At t = 3 the floor is 3,
        // past the last index, so the result is loop 2 at its full duration and not the start of a
        // fourth loop.
        const double whole = std::floor(t / node.duration);
        if (node.loops != kEndless && whole >= node.loops) {
            loop = node.loops - 1;
            local = node.duration;
            done = true;
        } else {
            loop = static_cast<std::int64_t>(whole);
            local = t - whole * node.duration;
        }
    }

    if (forward) {
        // Each loop passed in this step ends on its end value before its action runs.
        for (std::int64_t k = node.completedLoops; k < loop; ++k) {
            Show(node, k, node.duration);
            if (node.state != NodeState::Active) return;
            node.completedLoops = k + 1;
            Fire(node, &detail::Callbacks::onStepComplete);
            if (node.state != NodeState::Active) return;
        }
    }
    node.completedLoops = loop;
    node.position = to;
    Show(node, loop, local);
    if (node.state != NodeState::Active) return;
    Fire(node, &detail::Callbacks::onUpdate);
    if (node.state != NodeState::Active) return;
    if (!done) {
        node.finished = false;
        return;
    }
    if (node.finished) return;
    // Set before the actions, so that a completing Kill from inside them does not run the ending
    // again.
    node.finished = true;
    node.completedLoops = std::max(node.loops, 1);
    if (!forward) return;
    Fire(node, &detail::Callbacks::onStepComplete);
    if (node.state != NodeState::Active) return;
    Fire(node, &detail::Callbacks::onComplete);
}

void TweenService::Show(Node& node, std::int64_t loop, double local) {
    float p = node.duration > 0.0 ? static_cast<float>(local / node.duration) : 1.0f;
    // Odd loops run back by flipping progress before easing, so the return retraces the same
    // curve: a quarter into loop 1, p is 0.75, and at its end p is 0, the start value.
    if (node.loopType == LoopType::Yoyo && loop % 2 == 1) p = 1.0f - p;
    const float eased = Evaluate(node.ease, p);
    if (node.track)
        node.track->Apply(eased);
    else if (node.timeline)
        ShowTimeline(node, static_cast<double>(eased) * node.duration, loop);
}

// Brings the children to a time on the sequence's line, after rewinding them if a new Restart loop
// began. A Yoyo keeps its cursor between loops, so its falling time plays the entries backwards.
void TweenService::ShowTimeline(Node& node, double time, std::int64_t loop) {
    detail::Timeline& line = *node.timeline;
    if (loop != line.cursorLoop) {
        if (line.cursorLoop >= 0 && node.loopType == LoopType::Restart) {
            // A new loop from the start: rewind the latest first, so that where several tweens
            // change one value the earliest start wins. Nothing is crossed on the way back, so
            // no timeline callback runs, and nested sequences start their loop afresh.
            ++rewinding_;
            for (auto it = line.entries.rbegin(); it != line.entries.rend(); ++it) {
                if (it->callback) continue;
                if (Node* child = Find(it->child); child && child->started) {
                    Advance(*child, -it->at, false);
                    ResetCursors(*child);
                }
                // Leaves by break and not return, so that rewinding_ is still decremented. It is a
                // counter because a rewound child can be a sequence that rewinds its own children.
                if (node.state != NodeState::Active) break;
            }
            --rewinding_;
            if (node.state != NodeState::Active) return;
            // Below 0, so that callbacks placed at 0 are crossed again in the new loop.
            line.cursor = -1.0;
        }
        line.cursorLoop = loop;
    }
    const double from = line.cursor;
    line.cursor = time;
    auto visit = [&](detail::TimelineEntry& entry, bool forwards) {
        if (entry.callback) {
            // One end of each range is open, so a callback the cursor rests on does not run twice:
            // moving from 0.8 to 1.0 runs one placed at 1.0, and moving on to 1.2 does not.
            const bool crossed = forwards ? (from < entry.at && entry.at <= time)
                                          : (time <= entry.at && entry.at < from);
            if (crossed && rewinding_ == 0) {
                auto callback = entry.callback; // the entry may be cleared by a kill inside
                callback();
            }
            return;
        }
        Node* child = Find(entry.child);
        if (!child) return;
        if (child->target.Dead() || child->link.Dead()) {
            Drop(*child);
            return;
        }
        // Going forward, a started child is advanced even before its entry time, which holds it on
        // its start, while an unstarted one waits. Going backward does not begin a child.
        if (forwards ? (time >= entry.at || child->started) : child->started)
            Advance(*child, time - entry.at, forwards);
    };
    // Entries never change once the sequence runs, so indices stay valid across callbacks.
    const std::size_t count = line.entries.size();
    if (time >= from) {
        for (std::size_t i = 0; i < count && node.state == NodeState::Active; ++i)
            visit(line.entries[i], true);
    } else {
        for (std::size_t i = count; i-- > 0 && node.state == NodeState::Active;)
            visit(line.entries[i], false);
    }
}

// Makes a rewound sequence and those nested in it look unplayed. With cursorLoop at -1 the next
// show skips another rewind, and with cursor at -1 callbacks at 0 can run again.
void TweenService::ResetCursors(Node& node) {
    if (!node.timeline) return;
    node.timeline->cursor = -1.0;
    node.timeline->cursorLoop = -1;
    for (auto& entry : node.timeline->entries)
        if (Node* child = entry.callback ? nullptr : Find(entry.child)) ResetCursors(*child);
}

void TweenService::Fire(Node& node, std::function<void()> detail::Callbacks::*which) {
    if (!(node.callbacks.*which)) return;
    // A copy: the action may replace itself or kill its tween.
    auto action = node.callbacks.*which;
    action();
}

// ---------------------------------------------------------------- ending

void TweenService::Kill(Node& node, bool complete, bool runKillAction) {
    if (node.state != NodeState::Active) return;
    if (complete && !node.finished && !node.target.Dead() && !node.link.Dead()) {
        if (node.loops != kEndless) {
            Advance(node, Total(node), true);
        } else {
            if (!node.started) Begin(node);
            if (node.state != NodeState::Active) return;
            // An endless tween has no last position, so it completes by showing the end of its
            // current loop.
            Show(node, node.completedLoops, node.duration);
            if (node.state != NodeState::Active) return;
            Fire(node, &detail::Callbacks::onStepComplete);
            if (node.state != NodeState::Active) return;
            Fire(node, &detail::Callbacks::onComplete);
        }
        // An action above may have killed the record already; listing it in dead_ twice would free
        // its slot twice.
        if (node.state != NodeState::Active) return;
    }
    node.state = NodeState::Dead;
    dead_.push_back(node.index);
    if (node.timeline)
        for (auto& entry : node.timeline->entries)
            if (Node* child = Find(entry.child)) Drop(*child);
    // The children are dead by now, dropped without their own onKill, and a kill of this record
    // from inside the action returns at once.
    if (runKillAction) Fire(node, &detail::Callbacks::onKill);
}

void TweenService::Drop(Node& node) {
    Kill(node, false, false);
}

int TweenService::KillTweensOf(const Object& object, bool complete) {
    int killed = 0;
    // Actions run by Kill may add tweens; the count taken here leaves those alone. Dead records
    // stay listed until Sweep, so the indices hold.
    const std::size_t count = order_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Node& n = nodes_[order_[i]];
        if (n.state != NodeState::Active || n.nested) continue;
        if (!n.target.Is(object) && !n.link.Is(object)) continue;
        Kill(n, complete);
        ++killed;
    }
    return killed;
}

int TweenService::KillAll(bool complete) {
    int killed = 0;
    const std::size_t count = order_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Node& n = nodes_[order_[i]];
        if (n.state != NodeState::Active || n.nested) continue;
        Kill(n, complete);
        ++killed;
    }
    return killed;
}

int TweenService::ActiveCount() const {
    int active = 0;
    for (const std::uint32_t index : order_) {
        const Node& n = nodes_[index];
        if (n.state == NodeState::Active && !n.nested) ++active;
    }
    return active;
}

} // namespace engine::tween

namespace engine::tween {

// ---------------------------------------------------------------- sequence building

Node* TweenService::Editable(TweenId sequence, const char* operation) {
    Node* s = Find(sequence);
    if (!s) {
        log::Warning("tween: {} on a sequence that has finished or been killed; ignored",
                     operation);
        return nullptr;
    }
    if (s->stepped) {
        log::Warning("tween: {} on a sequence that is already running; build a sequence before "
                     "its first step; ignored",
                     operation);
        return nullptr;
    }
    // A parent takes a child's length when the child is placed, so entries added to the child
    // later would not be counted in the parent's duration.
    if (s->nested) {
        log::Warning("tween: {} on a sequence inside another sequence; build it before placing "
                     "it; ignored",
                     operation);
        return nullptr;
    }
    return s;
}

void TweenService::Place(TweenId sequence, double at, const TweenHandle& tween,
                         const char* operation) {
    Node* s = Editable(sequence, operation);
    if (!s) return;
    // The service is compared first, because an id from another service could match an unrelated
    // record here.
    Node* c = tween.service_.lock().get() == this ? Find(tween.id_) : nullptr;
    const char* problem = nullptr;
    if (!c)
        problem = "the tween is empty, finished, killed or from another runtime";
    else if (c == s)
        problem = "a sequence cannot hold itself";
    else if (c->nested)
        problem = "the tween is already inside a sequence";
    else if (c->stepped)
        problem = "the tween already runs on its own; place tweens right after making them";
    if (problem) {
        log::Warning("tween: {}: {}; ignored", operation, problem);
        return;
    }
    if (!(at >= 0.0) || std::isinf(at)) {
        log::Warning("tween: {} at {} s; placed at 0", operation, at);
        at = 0.0;
    }
    // An infinite length would make the parent's duration infinite as well.
    if (c->loops == kEndless) {
        log::Warning("tween: {}: an endless tween inside a sequence runs once", operation);
        c->loops = 1;
    }
    c->nested = true;
    auto& entries = s->timeline->entries;
    // upper_bound keeps the entries sorted by start and equal starts in placing order: a new 1
    // among 0, 1, 1, 2 goes just before the 2.
    const auto where =
        std::upper_bound(entries.begin(), entries.end(), at,
                         [](double t, const detail::TimelineEntry& e) { return t < e.at; });
    entries.insert(where, detail::TimelineEntry{at, tween.id_, {}});
    s->timeline->lastStart = at;
    // The child's delay and loops count too: placed at 1 with delay 0.5 and two loops of 2
    // seconds, it ends at 5.5.
    ExtendTimeline(*s, at + Total(*c));
}

void TweenService::PlaceCallback(TweenId sequence, double at, std::function<void()> callback,
                                 const char* operation) {
    Node* s = Editable(sequence, operation);
    if (!s) return;
    if (!callback) {
        log::Warning("tween: {} without a callback; ignored", operation);
        return;
    }
    if (!(at >= 0.0) || std::isinf(at)) {
        log::Warning("tween: {} at {} s; placed at 0", operation, at);
        at = 0.0;
    }
    auto& entries = s->timeline->entries;
    const auto where =
        std::upper_bound(entries.begin(), entries.end(), at,
                         [](double t, const detail::TimelineEntry& e) { return t < e.at; });
    entries.insert(where, detail::TimelineEntry{at, {}, std::move(callback)});
    // A callback past the last tween lengthens the sequence so that the cursor can reach it.
    // lastStart is left at the last placed tween.
    ExtendTimeline(*s, at);
}

void TweenService::ExtendTimeline(Node& sequence, double end) {
    sequence.duration = std::max(sequence.duration, end);
}

} // namespace engine::tween
