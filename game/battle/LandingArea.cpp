/*
 * Computes one axis-aligned box around the enemy's start and the zones, then builds colliders
 * around it. LandingAreaBounds merges the x and z extents and flattens the box to the lowest
 * height; AddLandingArea turns the result into a floor and three walls under one parent object.
 * The low-z side stays open.
 */
#include "game/battle/LandingArea.hpp"

#include "engine/physics/box_collider.hpp"
#include "engine/scene/game_object.hpp"
#include "game/run/CollisionLayers.hpp"

#include <algorithm>

namespace game {

namespace {

constexpr float kMargin = 1.0f;
constexpr float kFloorThickness = 1.0f;
constexpr float kWallHeight = 20.0f;
constexpr float kWallThickness = 1.0f;

void AddSolid(engine::GameObject& parent, const char* name, engine::Vec3 centre,
              engine::Vec3 size) {
    engine::GameObject& o = parent.AddChild(name);
    o.transform().SetPosition(centre);
    auto& box = o.AddComponent<engine::BoxCollider>(size);
    box.SetLayer(CollisionLayers::kDefault);
}

} // namespace

LandingBounds LandingAreaBounds(const std::vector<level::Zone>& zones, engine::Vec3 from) {
    LandingBounds b;
    // Starting from the enemy's position rather than from zero keeps the result valid for an empty
    // zone list: a 2 by 2 square around that point.
    b.min = {from.x, from.y, from.z};
    b.max = b.min;
    for (const level::Zone& z : zones) {
        // Only x and z use the half size; a zone's y is taken as its floor height.
        const engine::Vec3 half = z.size * 0.5f;
        b.min = glm::min(b.min,
                         engine::Vec3{z.position.x - half.x, z.position.y, z.position.z - half.z});
        b.max = glm::max(b.max,
                         engine::Vec3{z.position.x + half.x, z.position.y, z.position.z + half.z});
    }
    // For a start at the origin and one zone at z 10, sized 4 by 6 in x and z, the box is x -2 to
    // 2 and z 0 to 13, and the margin makes it -3 to 3 and -1 to 14.
    b.min -= engine::Vec3{kMargin, 0.0f, kMargin};
    b.max += engine::Vec3{kMargin, 0.0f, kMargin};
    // The floor's top is the lowest zone's floor.
    b.max.y = b.min.y;
    return b;
}

engine::GameObject& AddLandingArea(engine::GameObject& level, const LandingBounds& b) {
    engine::GameObject& area = level.AddChild("LandingArea");
    const engine::Vec3 size = b.max - b.min;
    const engine::Vec3 mid = (b.min + b.max) * 0.5f;
    const float y = b.min.y;
    // The centre lies half a thickness below y, so the top face is exactly at y: for y 0 the slab
    // fills -1 to 0. The extra width carries it under both side walls.
    AddSolid(area, "Floor", {mid.x, y - kFloorThickness / 2.0f, mid.z},
             {size.x + 2.0f * kWallThickness, kFloorThickness, size.z + 2.0f * kWallThickness});
    const float wallY = y + kWallHeight / 2.0f;
    AddSolid(area, "WallLeft", {b.min.x - kWallThickness / 2.0f, wallY, mid.z},
             {kWallThickness, kWallHeight, size.z});
    AddSolid(area, "WallRight", {b.max.x + kWallThickness / 2.0f, wallY, mid.z},
             {kWallThickness, kWallHeight, size.z});
    // Wider than the enclosed floor by both side walls, which closes the two far corners. The
    // walls stand outside the bounds, so the inner space keeps its full size.
    AddSolid(area, "WallEnd", {mid.x, wallY, b.max.z + kWallThickness / 2.0f},
             {size.x + 2.0f * kWallThickness, kWallHeight, kWallThickness});
    return area;
}

} // namespace game
