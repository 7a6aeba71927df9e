/*
 * Turns handles into the service's records and carries out the calls made on them. A handle keeps
 * only a weak pointer and an id, and the record is looked up afresh on each call, so one that has
 * ended yields null and a default result. Sequence calls that place something work out a start
 * time and leave the rest to the service, while the interval calls edit the record's times
 * directly.
 */
#include "engine/tween/tween_handle.hpp"

#include "engine/core/log.hpp"
#include "engine/tween/tween_service.hpp"

#include <cmath>

namespace engine::tween {

TweenService* TweenHandle::Service() const {
    // The locked shared_ptr ends with this statement, so the raw pointer keeps nothing alive: use
    // it within the call and don't store it.
    return service_.lock().get();
}

detail::Node* TweenHandle::Active() const {
    TweenService* service = Service();
    return service ? service->Find(id_) : nullptr;
}

bool TweenHandle::IsActive() const {
    return Active() != nullptr;
}

bool TweenHandle::IsPlaying() const {
    const detail::Node* n = Active();
    return n && !n->paused;
}

// An ended tween reads 0, just like one still in its first loop; IsActive tells them apart.
std::int64_t TweenHandle::CompletedLoops() const {
    const detail::Node* n = Active();
    return n ? n->completedLoops : 0;
}

double TweenHandle::Elapsed() const {
    const detail::Node* n = Active();
    return n ? n->position : 0.0;
}

void TweenHandle::Kill(bool complete) {
    detail::Node* n = Active();
    if (!n) return;
    if (n->nested) {
        log::Warning("tween: a tween inside a sequence is killed with its sequence; ignored");
        return;
    }
    Service()->Kill(*n, complete);
}

void TweenHandle::Pause() {
    if (detail::Node* n = Active()) n->paused = true;
}

void TweenHandle::Play() {
    if (detail::Node* n = Active()) n->paused = false;
}

// ---------------------------------------------------------------- Sequence

Sequence& Sequence::Append(const TweenHandle& tween) {
    if (TweenService* s = Service()) {
        const detail::Node* n = s->Find(id_);
        s->Place(id_, n ? n->duration : 0.0, tween, "Append");
    }
    return *this;
}

Sequence& Sequence::Join(const TweenHandle& tween) {
    if (TweenService* s = Service()) {
        const detail::Node* n = s->Find(id_);
        // Join reuses the last start, not the current end: with lastStart at 2 and a duration of
        // 5, the tween is placed at 2, where Append would use 5.
        s->Place(id_, n && n->timeline ? n->timeline->lastStart : 0.0, tween, "Join");
    }
    return *this;
}

Sequence& Sequence::Insert(float at, const TweenHandle& tween) {
    if (TweenService* s = Service()) s->Place(id_, at, tween, "Insert");
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    TweenService* s = Service();
    detail::Node* n = s ? s->Editable(id_, "AppendInterval") : nullptr;
    if (!n) return *this;
    // The negated test also rejects NaN; infinity would pass it and needs its own check.
    if (!(seconds >= 0.0f) || std::isinf(seconds)) {
        log::Warning("tween: AppendInterval needs 0 or more seconds, got {}; ignored", seconds);
        return *this;
    }
    // lastStart stays put, so a Join after an interval still lines up with the last tween, not
    // with the gap.
    n->duration += seconds;
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    TweenService* s = Service();
    detail::Node* n = s ? s->Editable(id_, "PrependInterval") : nullptr;
    if (!n) return *this;
    if (!(seconds >= 0.0f) || std::isinf(seconds)) {
        log::Warning("tween: PrependInterval needs 0 or more seconds, got {}; ignored", seconds);
        return *this;
    }
    // Equal shifts keep the entries in order. With entries at 0 and 1, lastStart 1 and duration 2,
    // prepending 0.5 gives 0.5 and 1.5, 1.5 and 2.5.
    for (auto& entry : n->timeline->entries)
        entry.at += seconds;
    n->timeline->lastStart += seconds;
    n->duration += seconds;
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (TweenService* s = Service()) {
        const detail::Node* n = s->Find(id_);
        s->PlaceCallback(id_, n ? n->duration : 0.0, std::move(callback), "AppendCallback");
    }
    return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
    if (TweenService* s = Service())
        s->PlaceCallback(id_, at, std::move(callback), "InsertCallback");
    return *this;
}

// Loops and delay are not counted: 3 seconds looped four times still reads 3.
double Sequence::Duration() const {
    const detail::Node* n = Active();
    return n ? n->duration : 0.0;
}

} // namespace engine::tween
