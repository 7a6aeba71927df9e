/*
 * Sorts the frame's passed events and sends each to the target by function name, remembering names
 * that found no handler so that each is logged once.
 */
#include "engine/anim/clip_event_dispatch.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/game_object.hpp"

#include <algorithm>

namespace engine {

void ClipEventDispatch::Deliver(GameObject& target, std::vector<PassedEvent>& events) {
    if (events.empty()) return;
    // Swapping leaves `events` with the emptied buffer of the last call, so it can be filled again
    // during the loop.
    sending_.swap(events);
    std::stable_sort(sending_.begin(), sending_.end(),
                     [](const PassedEvent& a, const PassedEvent& b) {
                         return a.frameFraction < b.frameFraction;
                     });
    for (const PassedEvent& e : sending_) {
        const std::string& name = e.event->function;
        // A target that is inactive after the send is not reported as lacking a handler.
        if (target.SendMessage(name) || !target.activeInHierarchy()) continue;
        if (std::find(unheard_.begin(), unheard_.end(), name) != unheard_.end()) continue;
        unheard_.push_back(name);
        log::Warning("clip \"{}\": no component of \"{}\" handles event \"{}\"", e.clip->name(),
                     target.name(), name);
    }
    sending_.clear();
}

} // namespace engine
