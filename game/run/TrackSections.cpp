/*
 * Maps straight-track positions to sections through two parallel lists, filled together by Add.
 */
#include "game/run/TrackSections.hpp"

#include "engine/scene/game_object.hpp"

namespace game {

void TrackSections::Add(engine::GameObject& section, float startZ) {
    sections_.push_back(&section);
    starts_.push_back(startZ);
}

// Starts must be added in ascending order. With starts 0, 50 and 120, z 50 gives 1, z -5 gives 0
// and z 500 gives 2.
std::size_t TrackSections::IndexAt(float z) const {
    std::size_t i = 0;
    while (i + 1 < starts_.size() && z >= starts_[i + 1])
        ++i;
    return i;
}

engine::GameObject& TrackSections::SectionAt(float z) const {
    return *sections_[IndexAt(z)];
}

engine::Vec3 TrackSections::Local(const engine::Vec3& track) const {
    return track - engine::Vec3{0.0f, 0.0f, starts_[IndexAt(track.z)]};
}

engine::GameObject& TrackSections::Place(const std::string& name, const engine::Vec3& track) const {
    engine::GameObject& o = SectionAt(track.z).AddChild(name);
    o.transform().SetLocalPosition(Local(track));
    return o;
}

} // namespace game
