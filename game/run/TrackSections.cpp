#include "game/run/TrackSections.hpp"

#include "engine/scene/game_object.hpp"

namespace game {

void TrackSections::Add(engine::GameObject& section, float startZ) {
    sections_.push_back(&section);
    starts_.push_back(startZ);
}

engine::GameObject& TrackSections::SectionAt(float z) const {
    std::size_t i = 0;
    while (i + 1 < starts_.size() && z >= starts_[i + 1])
        ++i;
    return *sections_[i];
}

engine::GameObject& TrackSections::Place(const std::string& name, const engine::Vec3& world) const {
    engine::GameObject& o = SectionAt(world.z).AddChild(name);
    o.transform().SetPosition(world);
    return o;
}

} // namespace game
