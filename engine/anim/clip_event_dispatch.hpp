#pragma once
// Delivers the clip events an animator or clip player passed this frame: each is a message to
// the live components of the animated object (GameObject::SendMessage), in the order passed.
// An event no component handles is logged once per name and player.

#include "engine/anim/clip_playhead.hpp"

#include <string>
#include <vector>

namespace engine {

class GameObject;

class ClipEventDispatch {
  public:
    // Sorts by place in the frame (stable, so a clip's own order and the order of the players
    // that filled it break ties), then sends. Handlers may change anything: `events` is taken
    // over before the first send, and the clips must be kept alive by the caller.
    void Deliver(GameObject& target, std::vector<PassedEvent>& events);

  private:
    std::vector<PassedEvent> sending_;
    std::vector<std::string> unheard_;
};

} // namespace engine
