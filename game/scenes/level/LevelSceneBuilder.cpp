#include "game/scenes/level/LevelSceneBuilder.hpp"

#include "engine/camera/composer.hpp"
#include "engine/camera/dolly_path.hpp"
#include "engine/camera/offset_follow.hpp"
#include "engine/camera/virtual_camera.hpp"
#include "game/camera/LevelCameraController.hpp"
#include "game/content/GameContent.hpp"
#include "game/content/LevelProps.hpp"
#include "game/content/MeshPieces.hpp"
#include "game/level/LevelFile.hpp"
#include "game/run/LevelSkyboxSetter.hpp"
#include "game/scenes/level/LevelInfo.hpp"

#include <fmt/format.h>
#include <stdexcept>

namespace game::level {
namespace {

using content::ContentKind;
using engine::GameObject;
using engine::Vec3;
using engine::camera::VirtualCamera;

const content::ContentCatalogue& Content() {
    return content::GameContent();
}

GameObject& AddBlock(GameObject& parent, const Block& b) {
    Content().Build(ContentKind::Block, b.shape, parent,
                    {.offset = b.offset, .size = b.size, .color = b.color});
    return parent;
}

// Sections are nested: turning one carries every section after it, as a turning level
// section does until it lets the next one go.
struct TrackBuild {
    std::vector<GameObject*> sections;
    std::vector<float> starts;

    GameObject& SectionAt(float z) const {
        std::size_t i = 0;
        while (i + 1 < starts.size() && z >= starts[i + 1])
            ++i;
        return *sections[i];
    }
};

TrackBuild BuildTrack(GameObject& root, const Track& track) {
    TrackBuild out;
    GameObject* parent = &root.AddChild("Track");
    float z = 0.0f;
    for (std::size_t i = 0; i < track.sections.size(); ++i) {
        const TrackSection& s = track.sections[i];
        GameObject& section = parent->AddChild(fmt::format("Section{}", i));
        section.transform().SetPosition({0.0f, 0.0f, z});
        AddBlock(section.AddChild("Ground"), Block{"box",
                                                   {0.0f, -0.5f, s.length / 2.0f},
                                                   {s.width, 1.0f, s.length},
                                                   track.groundColor});
        // Stripes every few units, so the run's speed reads on the ground.
        GameObject& stripes = section.AddChild("Stripes");
        for (float at = 5.0f; at < s.length; at += 10.0f)
            AddBlock(stripes,
                     Block{"box",
                           {0.0f, 0.005f, at},
                           {s.width * 0.9f, 0.01f, 0.6f},
                           engine::Color{track.groundColor.r * 0.85f, track.groundColor.g * 0.85f,
                                         track.groundColor.b * 0.85f, 1.0f}});
        if (track.walls && track.wallHeight > 0.0f) {
            for (const float side : {-1.0f, 1.0f}) {
                AddBlock(section.AddChild(side < 0 ? "WallLeft" : "WallRight"),
                         Block{"box",
                               {side * (s.width / 2.0f + 0.25f), track.wallHeight / 2.0f,
                                s.length / 2.0f},
                               {0.5f, track.wallHeight, s.length},
                               track.wallColor});
            }
        }
        out.sections.push_back(&section);
        out.starts.push_back(z);
        z += s.length;
        parent = &section;
    }
    return out;
}

// Places an object at a world position under the section that holds that stretch of track.
GameObject& Place(const TrackBuild& track, const std::string& name, const Vec3& world) {
    GameObject& o = track.SectionAt(world.z).AddChild(name);
    o.transform().SetPosition(world);
    return o;
}

void BuildHeroes(GameObject& root, const LevelDefinition& L) {
    GameObject& heroes = root.AddChild("Heroes");
    for (std::size_t i = 0; i < L.run.heroes.size(); ++i) {
        const Hero& h = L.run.heroes[i];
        GameObject& hero = heroes.AddChild(fmt::format("Hero_{}", CharacterName(h.type)));
        hero.SetTag("Player");
        hero.transform().SetPosition(h.placement.position);
        hero.transform().SetEulerAngles(h.placement.rotation);
        GameObject& body = hero.AddChild("Body");
        Content().Build(ContentKind::Body, CharacterName(h.type), body);
        // Only the starting hero's bare body shows until a gate picks another.
        body.SetActive(i == 0);
        hero.AddChild("PosToSnapDiamond").transform().SetLocalPosition({0.0f, 1.2f, 0.3f});
        GameObject& slots = hero.AddChild("Slots");
        for (const BodyParts part : h.slots) {
            GameObject& slot = slots.AddChild(std::string(BodyPartName(part)));
            slot.AddChild("PosForBodyPart");
            for (int stage = 0; stage < h.stagesPerSlot; ++stage)
                slot.AddChild(fmt::format("Stage{}", stage)).SetActive(false);
        }
    }
}

void BuildPieces(const TrackBuild& track, const LevelDefinition& L) {
    for (std::size_t i = 0; i < L.run.pieces.size(); ++i) {
        const Piece& p = L.run.pieces[i];
        GameObject& piece =
            Place(track, fmt::format("Piece_{}_{}", BodyPartName(p.slot), i), p.position);
        for (const auto& [hero, look] : p.looks) {
            GameObject& visual = piece.AddChild(fmt::format("Look_{}", CharacterName(hero)));
            Content().Build(ContentKind::Piece, look, visual);
            visual.SetActive(p.initialLook == hero);
        }
    }
}

void BuildObstacles(const TrackBuild& track, const LevelDefinition& L) {
    for (std::size_t i = 0; i < L.run.obstacles.size(); ++i) {
        const Obstacle& o = L.run.obstacles[i];
        GameObject& obstacle =
            Place(track, fmt::format("Obstecl_{}", i), o.slider ? o.slider->start : o.position);
        const auto layout = [&](const char* name, const std::vector<Block>& blocks) {
            if (blocks.empty()) return;
            GameObject& holder = obstacle.AddChild(name);
            for (const Block& block : blocks)
                AddBlock(holder, block);
        };
        layout("Left", o.left);
        layout("Right", o.right);
        layout("Current", o.current);
        if (o.left.empty() && o.right.empty() && o.current.empty())
            AddBlock(obstacle, Block{"rounded_box", {}, o.size, engine::Color::Rgb(230, 70, 70)});
    }
}

void BuildFinishAndBattle(GameObject& root, const TrackBuild& track, const LevelDefinition& L) {
    GameObject& finish = Place(track, "Finish", L.battle.finish.position);
    finish.SetTag("Finish");
    finish.AddChild("EndPoint").transform().SetPosition(L.battle.finish.endPoint);
    AddBlock(finish.AddChild("Line"), Block{"box",
                                            {0.0f, 0.01f, 0.0f},
                                            {L.battle.finish.size.x, 0.02f, 1.0f},
                                            engine::Color::Rgb(255, 255, 255)});
    // The heroes' cinematic path: the cinematic camera rides it from waypoint 0 to 4.
    root.AddChild("CinematickPath").AddComponent<engine::camera::DollyPath>(L.battle.finish.dolly);

    GameObject& enemy = Place(track, "Enemy", L.battle.enemy.placement.position);
    enemy.transform().SetEulerAngles(L.battle.enemy.placement.rotation);
    content::AddEnemyBody(enemy.AddChild("Body"));
    enemy.AddChild("TransformToFollowFin").transform().SetLocalPosition({0.0f, 1.0f, 0.0f});

    GameObject& zones = root.AddChild("MultiplyZones");
    for (std::size_t i = 0; i < L.battle.zones.size(); ++i) {
        GameObject& zone = zones.AddChild(fmt::format("Zone_x{}", L.battle.zones[i].multiplier));
        zone.transform().SetPosition(L.battle.zones[i].position);
        content::AddZoneTile(zone, L.battle.zones[i].size, i);
    }

    // The level's three battle cameras, handed to the camera director on the level's first
    // frame; all start at priority 0 so the director alone decides what is shown.
    GameObject& cameras = root.AddChild("BattleCameras");
    const auto shot = [&](const char* name, const CameraShot& s) -> VirtualCamera& {
        GameObject& cam = cameras.AddChild(name);
        cam.transform().SetPosition(s.position);
        cam.transform().LookAt(s.lookAt);
        auto& camera = cam.AddComponent<VirtualCamera>();
        camera.SetPriority(0);
        camera.SetFieldOfView(s.fieldOfView);
        return camera;
    };
    VirtualCamera& fight = shot("fightCamera", L.cameras.fight);
    VirtualCamera& lastPunch = shot("fightCameraLastPunch", L.cameras.lastPunch);
    GameObject& fin = cameras.AddChild("finishCamera");
    fin.transform().SetPosition(L.battle.enemy.placement.position + L.cameras.finishOffset);
    fin.transform().LookAt(L.battle.enemy.placement.position);
    auto& flight = fin.AddComponent<VirtualCamera>();
    flight.SetPriority(0);
    flight.SetFieldOfView(L.cameras.finishFieldOfView);
    // It follows the flying enemy once the enemy hands itself over.
    flight.SetBody<engine::camera::OffsetFollow>().offset = L.cameras.finishOffset;
    flight.SetAim<engine::camera::Composer>();
    cameras.AddComponent<LevelCameraController>(fight, lastPunch, flight);
}

} // namespace

void BuildLevelScene(engine::Scene& scene, const LevelDefinition& L, const std::string& file) {
    GameObject& root = scene.CreateObject("Level");
    root.AddComponent<LevelInfo>(file, L);
    root.AddComponent<LevelSkyboxSetter>(
        engine::render::SkyGradient{L.run.sky.top, L.run.sky.horizon, L.run.sky.bottom});

    const TrackBuild track = BuildTrack(root, L.run.track);

    GameObject& pointer = Place(track, "Pointer", L.run.pointer.position);
    pointer.transform().SetEulerAngles(L.run.pointer.rotation);

    BuildHeroes(root, L);

    for (std::size_t i = 0; i < L.run.gates.size(); ++i) {
        const Gate& g = L.run.gates[i];
        GameObject& gate = Place(
            track, fmt::format("Gate_{}_{}", CharacterName(g.hero), g.isRight ? "right" : "left"),
            g.position);
        content::AddGateFrame(gate, g.hero, g.size);
        if (g.head) {
            GameObject& head = gate.AddChild("Head");
            head.transform().SetLocalPosition({0.0f, g.size.y + 1.0f, 0.0f});
            Content().Build(ContentKind::GateHead, CharacterName(g.hero), head);
        }
    }

    BuildPieces(track, L);
    for (std::size_t i = 0; i < L.run.diamonds.size(); ++i)
        content::AddDiamond(Place(track, fmt::format("Diamond_{}", i), L.run.diamonds[i]));
    BuildObstacles(track, L);
    for (std::size_t i = 0; i < L.run.decorations.size(); ++i) {
        GameObject& deco =
            Place(track, fmt::format("Decoration_{}", i), L.run.decorations[i].position);
        AddBlock(deco, L.run.decorations[i].block);
    }
    BuildFinishAndBattle(root, track, L);
}

engine::SceneBuilder LevelSceneFromFile(std::filesystem::path path, std::string displayName) {
    return [path = std::move(path), name = std::move(displayName)](engine::Scene& scene) {
        const LevelLoad load = ReadLevelFile(path, name);
        if (!load) throw std::runtime_error(load.error);
        BuildLevelScene(scene, *load.level, name);
    };
}

} // namespace game::level
