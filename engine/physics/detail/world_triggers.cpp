// Trigger overlaps through the trigger tree, and the entries delivered after the step.

#include "engine/physics/collider.hpp"
#include "engine/physics/detail/world_impl.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/game_object.hpp"

#include <algorithm>

namespace engine::physics_detail {

namespace {

// Each ref is resolved again just before its call, so a component destroyed or disabled by an
// earlier handler is skipped, and one added meanwhile gets no call for this entry.
void Notify(GameObject& object, Collider& other) {
    // A snapshot: a handler may add or remove components of this object.
    std::vector<Ref<Component>> receivers;
    receivers.reserve(object.components().size());
    for (const auto& c : object.components())
        receivers.emplace_back(c.get());
    for (auto& ref : receivers)
        if (Component* c = ref.Get(); c && c->isActiveAndEnabled() && !c->IsDestroyed())
            c->OnTriggerEnter(other);
}

} // namespace

void WorldImpl::FindOverlaps(std::vector<TriggerPair>& out) {
    out.clear();
    // Takes over the pairs that NoteMoverOverlaps stored between steps and leaves pending_ empty
    // for the next ones.
    out.swap(pending_);
    for (PhysicsObject* record : moving_) {
        // A sleeping body stays where it was: its overlaps change only when a volume moved.
        const Rigidbody* body = record->body;
        const BodyState* b = body ? body->state() : nullptr;
        if (!triggersMoved_ && !record->mover && b && b->rigid && !b->rigid->isActive()) {
            auto ours = [record](const Ref<Collider>& c) {
                const Collider* collider = c.Get();
                return collider && collider->state() && collider->state()->record == record;
            };
            // The sleeper's old pairs are carried over instead of queried again. If they were
            // dropped, the overlap would look new later and be entered a second time.
            for (const TriggerPair& p : previous_)
                if (ours(p.other) || ours(p.trigger)) out.push_back(p);
            continue;
        }
        CollectFor(*record, out);
    }
    triggersMoved_ = false;
    // One pair can arrive twice, from pending_ and from a query, or from both sides when two
    // moving triggers meet. Sorting puts the copies side by side, which unique needs.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    // Pairs noted between steps whose colliders left the world since are not entries.
    std::erase_if(out, [](const TriggerPair& p) {
        const Collider* t = p.trigger.Get();
        const Collider* o = p.other.Get();
        if (!t || !o || !t->state() || !o->state()) return true;
        // The serials must still be those noted with the pair: one noted with 4 and 9 is dropped
        // if the second collider now has 12.
        const auto a = t->state()->serial;
        const auto b = o->state()->serial;
        return std::min(a, b) != p.low || std::max(a, b) != p.high;
    });
}

void WorldImpl::NoteMoverOverlaps(const PhysicsObject& record) {
    CollectFor(record, pending_);
}

void WorldImpl::CollectFor(const PhysicsObject& record, std::vector<TriggerPair>& out) {
    const BodyState* body = record.body ? record.body->state() : nullptr;
    for (Collider* c : record.colliders) {
        const ColliderState& s = *c->state();
        if (!s.shape) continue;
        btTransform pose = s.pose;
        if (s.role == Role::BodyPart) {
            if (!body || !body->rigid) continue;
            // The index of a collider in parts is also its child index in the compound, so both
            // lists must keep the same order.
            const auto it = std::find(body->parts.begin(), body->parts.end(), c);
            if (it == body->parts.end()) continue;
            pose = body->rigid->getWorldTransform();
            if (body->compound)
                pose = pose * body->compound->getChildTransform(
                                  static_cast<int>(it - body->parts.begin()));
        }
        btVector3 mn, mx;
        s.shape->getAabb(pose, mn, mx);
        triggers_.Query(mn, mx, [&](ColliderState& t) {
            // Volumes of the same record and layer pairs that ignore each other are left out
            // before counting, so triggerCandidates holds only the exact shape tests.
            if (t.record == &record || !LayersCollide(c->layer(), t.collider->layer())) return;
            ++stats.triggerCandidates;
            if (!ShapesOverlap(*s.shape, pose, *t.shape, t.pose)) return;
            TriggerPair pair;
            // Ordering the serials gives a pair the same low and high whichever side found it.
            pair.low = std::min(s.serial, t.serial);
            pair.high = std::max(s.serial, t.serial);
            pair.trigger = t.collider;
            pair.other = c;
            out.push_back(std::move(pair));
        });
    }
}

void WorldImpl::Deliver(const std::vector<TriggerPair>& entries) {
    stats.triggerEntries = static_cast<int>(entries.size());
    for (const TriggerPair& p : entries) {
        Collider* trigger = p.trigger.Get();
        Collider* other = p.other.Get();
        if (!trigger || !other) continue;
        Notify(trigger->gameObject(), *other);
        // The first object's handlers may have destroyed either collider, so both refs are read
        // again before the second object is told.
        trigger = p.trigger.Get();
        other = p.other.Get();
        if (!trigger || !other) continue;
        Notify(other->gameObject(), *trigger);
    }
}

} // namespace engine::physics_detail
