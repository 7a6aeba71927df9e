#include "game/battle/BattleAssembler.hpp"

#include "engine/camera/dolly_path.hpp"
#include "engine/scene/game_object.hpp"
#include "game/content/LevelProps.hpp"
#include "game/content/MeshPieces.hpp"
#include "game/run/RunAssembler.hpp"

#include <fmt/format.h>

namespace game {

using engine::GameObject;

BattleObjects AssembleBattle(GameObject& level, const level::BattleSettings& battle,
                             const content::ContentCatalogue& /*content*/, const RunObjects& run) {
    BattleObjects out;
    GameObject& finish = run.track.Place("Finish", battle.finish.position);
    finish.SetTag("Finish");
    finish.AddChild("EndPoint").transform().SetPosition(battle.finish.endPoint);
    content::AddMesh(finish.AddChild("Line"), "Mesh", engine::render::MeshKind::Box,
                     {0.0f, 0.01f, 0.0f}, {battle.finish.size.x, 0.02f, 1.0f},
                     content::Plain(engine::Color::Rgb(255, 255, 255)));
    out.finish = &finish;
    // The cinematic camera rides it from waypoint 0 to 4.
    out.cinematickPath = &level.AddChild("CinematickPath")
                              .AddComponent<engine::camera::DollyPath>(battle.finish.dolly);

    GameObject& enemy = run.track.Place("Enemy", battle.enemy.placement.position);
    enemy.transform().SetEulerAngles(battle.enemy.placement.rotation);
    content::AddEnemyBody(enemy.AddChild("Body"));
    enemy.AddChild("TransformToFollowFin").transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    out.enemy = &enemy;

    GameObject& zones = level.AddChild("MultiplyZones");
    for (std::size_t i = 0; i < battle.zones.size(); ++i) {
        const level::Zone& z = battle.zones[i];
        GameObject& zone = zones.AddChild(fmt::format("Zone_x{}", z.multiplier));
        zone.transform().SetPosition(z.position);
        content::AddZoneTile(zone, z.size, i);
    }
    return out;
}

} // namespace game
