#pragma once
// A level's track as its scene holds it: "Track" with its sections nested one in the next, each
// starting where the one before ends, bent by its change of heading (TrackBend), so turning a
// section carries every section after it (as a turning level section does until it lets the next
// one go). Everything that stands on the track is placed under the section that holds its stretch
// of z, in that section's frame: positions are the straight track's (x across, z along from the
// start), which is where they are in the world once every turn is done.

#include "engine/core/math.hpp"

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

class TrackSections {
  public:
    void Add(engine::GameObject& section, float startZ);

    // The section holding track z (the first before its start, the last past the end).
    engine::GameObject& SectionAt(float z) const;
    // A track position in the frame of the section holding its z.
    engine::Vec3 Local(const engine::Vec3& track) const;
    // A new object `name` at a track position, under the section that holds that z.
    engine::GameObject& Place(const std::string& name, const engine::Vec3& track) const;

    const std::vector<engine::GameObject*>& sections() const { return sections_; }

  private:
    std::size_t IndexAt(float z) const;

    std::vector<engine::GameObject*> sections_;
    std::vector<float> starts_;
};

} // namespace game
