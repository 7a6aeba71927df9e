#include "game/run/RunAssembler.hpp"

#include "engine/physics/box_collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "engine/render/render_frame.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/runtime.hpp"
#include "game/content/ContentCatalogue.hpp"
#include "game/content/LevelProps.hpp"
#include "game/content/MeshPieces.hpp"
#include "game/run/CollisionLayers.hpp"
#include "game/run/HeroesOnLevel.hpp"
#include "game/run/LevelSkyboxSetter.hpp"
#include "game/run/PlayerData.hpp"
#include "game/run/PointerController.hpp"
#include "game/run/Snapable.hpp"

#include <algorithm>
#include <fmt/format.h>

namespace game {
namespace {

using content::ContentKind;
using engine::GameObject;
using engine::render::MeshKind;

void AddBox(GameObject& under, engine::Vec3 offset, engine::Vec3 size, engine::Color color) {
    content::AddMesh(under, "Mesh", MeshKind::Box, offset, size, content::Plain(color));
}

// The edges hold the hero inside the track wherever the pointer is steered (its range reaches
// past them), also where the track shows no walls.
constexpr float kEdgeHeight = 3.0f;
constexpr float kEdgeThickness = 0.5f;
// A piece is taken when the hero runs within about a unit of it.
constexpr float kPieceVolume = 1.6f;
constexpr float kDiamondRadius = 0.6f;

engine::BoxCollider& AddSolid(GameObject& o, engine::Vec3 center, engine::Vec3 size) {
    auto& box = o.AddComponent<engine::BoxCollider>(size);
    box.SetCenter(center);
    box.SetLayer(CollisionLayers::kDefault);
    return box;
}

// A trigger volume standing on its object's origin (`size` high).
engine::BoxCollider& AddVolume(GameObject& o, engine::Vec3 size, float lift) {
    auto& box = o.AddComponent<engine::BoxCollider>(size);
    box.SetCenter({0.0f, lift, 0.0f});
    box.SetTrigger(true);
    box.SetLayer(CollisionLayers::kTrigger);
    return box;
}

void AddBlock(GameObject& under, const level::Block& block,
              const content::ContentCatalogue& content) {
    content.Build(ContentKind::Block, block.shape, under,
                  {.offset = block.offset, .size = block.size, .color = block.color});
}

TrackSections BuildTrack(GameObject& level, const level::Track& track) {
    TrackSections out;
    GameObject* parent = &level.AddChild("Track");
    float z = 0.0f;
    const engine::Color stripe{track.groundColor.r * 0.85f, track.groundColor.g * 0.85f,
                               track.groundColor.b * 0.85f, 1.0f};
    for (std::size_t i = 0; i < track.sections.size(); ++i) {
        const level::TrackSection& s = track.sections[i];
        GameObject& section = parent->AddChild(fmt::format("Section{}", i));
        section.transform().SetPosition({0.0f, 0.0f, z});
        GameObject& ground = section.AddChild("Ground");
        AddBox(ground, {0.0f, -0.5f, s.length / 2.0f}, {s.width, 1.0f, s.length},
               track.groundColor);
        AddSolid(ground, {0.0f, -0.5f, s.length / 2.0f}, {s.width, 1.0f, s.length});
        // Stripes every few units, so the run's speed reads on the ground.
        GameObject& stripes = section.AddChild("Stripes");
        for (float at = 5.0f; at < s.length; at += 10.0f)
            AddBox(stripes, {0.0f, 0.005f, at}, {s.width * 0.9f, 0.01f, 0.6f}, stripe);
        const bool shown = track.walls && track.wallHeight > 0.0f;
        const float height = std::max(kEdgeHeight, shown ? track.wallHeight : 0.0f);
        for (const float side : {-1.0f, 1.0f}) {
            GameObject& wall = section.AddChild(side < 0 ? "WallLeft" : "WallRight");
            const float x = side * (s.width / 2.0f + kEdgeThickness / 2.0f);
            if (shown)
                AddBox(wall, {x, track.wallHeight / 2.0f, s.length / 2.0f},
                       {kEdgeThickness, track.wallHeight, s.length}, track.wallColor);
            AddSolid(wall, {x, height / 2.0f, s.length / 2.0f}, {kEdgeThickness, height, s.length});
        }
        out.Add(section, z);
        z += s.length;
        parent = &section;
    }
    return out;
}

std::vector<RunHero> BuildHeroes(GameObject& level, const level::RunSettings& run,
                                 GameObject& pointer, const content::ContentCatalogue& content) {
    std::vector<RunHero> out;
    GameObject& heroes = level.AddChild("Heroes");
    for (const level::Hero& hero : run.heroes)
        out.push_back(AssembleHero(heroes, hero, pointer, content));
    auto& onLevel = heroes.AddComponent<HeroesOnLevel>();
    for (const RunHero& hero : out)
        onLevel.Heroes.emplace_back(hero.data);
    return out;
}

void BuildGates(const TrackSections& track, const level::RunSettings& run,
                const content::ContentCatalogue& content) {
    for (const level::Gate& g : run.gates) {
        GameObject& gate = track.Place(
            fmt::format("Gate_{}_{}", CharacterName(g.hero), g.isRight ? "right" : "left"),
            g.position);
        content::AddGateFrame(gate, g.hero, g.size);
        AddVolume(gate, g.size, g.size.y / 2.0f);
        if (g.head) {
            GameObject& head = gate.AddChild("Head");
            head.transform().SetLocalPosition({0.0f, g.size.y + 1.0f, 0.0f});
            content.Build(ContentKind::GateHead, CharacterName(g.hero), head);
        }
    }
}

std::vector<Snapable*> BuildPieces(const TrackSections& track, const level::RunSettings& run,
                                   const content::ContentCatalogue& content) {
    std::vector<Snapable*> out;
    for (std::size_t i = 0; i < run.pieces.size(); ++i) {
        const level::Piece& p = run.pieces[i];
        GameObject& piece =
            track.Place(fmt::format("Piece_{}_{}", BodyPartName(p.slot), i), p.position);
        AddVolume(piece, engine::Vec3(kPieceVolume), 0.0f);
        auto& snapable = piece.AddComponent<Snapable>();
        snapable.SnapableData.BodyPart = p.slot;
        for (const auto& [hero, look] : p.looks) {
            GameObject& visual = piece.AddChild(fmt::format("Look_{}", CharacterName(hero)));
            std::vector<GameObject*> skinned;
            content.Build(ContentKind::Piece, look, visual, {.skinRenderers = &skinned});
            const bool shown = p.initialLook == hero;
            visual.SetActive(shown);
            if (shown) snapable.CurrentPart = &visual;
            snapable.SnapableData.SnapableParts.push_back(
                {hero, &visual, {skinned.begin(), skinned.end()}});
        }
        out.push_back(&snapable);
    }
    return out;
}

void BuildObstacles(const TrackSections& track, const level::RunSettings& run,
                    const content::ContentCatalogue& content) {
    for (std::size_t i = 0; i < run.obstacles.size(); ++i) {
        const level::Obstacle& o = run.obstacles[i];
        GameObject& obstacle =
            track.Place(fmt::format("Obstecl_{}", i), o.slider ? o.slider->start : o.position);
        AddVolume(obstacle, o.size, 0.0f);
        const auto layout = [&](const char* name, const std::vector<level::Block>& blocks) {
            if (blocks.empty()) return;
            GameObject& holder = obstacle.AddChild(name);
            for (const level::Block& block : blocks)
                AddBlock(holder, block, content);
        };
        layout("Left", o.left);
        layout("Right", o.right);
        layout("Current", o.current);
        if (o.left.empty() && o.right.empty() && o.current.empty())
            AddBlock(obstacle, {"rounded_box", {}, o.size, engine::Color::Rgb(230, 70, 70)},
                     content);
    }
}

} // namespace

RunObjects AssembleRun(GameObject& level, const level::RunSettings& run,
                       const content::ContentCatalogue& content) {
    RunObjects out;
    CollisionLayers::Configure(level.runtime().Module<engine::PhysicsWorld>());
    level.AddComponent<LevelSkyboxSetter>(
        engine::render::SkyGradient{run.sky.top, run.sky.horizon, run.sky.bottom});
    out.track = BuildTrack(level, run.track);

    out.pointer = &out.track.Place("Pointer", run.pointer.position);
    out.pointer->transform().SetEulerAngles(run.pointer.rotation);
    out.pointerController = &out.pointer->AddComponent<PointerController>();

    out.heroes = BuildHeroes(level, run, *out.pointer, content);
    if (!out.heroes.empty()) out.pointerController->Mover = out.heroes.front().object;
    BuildGates(out.track, run, content);
    out.pieces = BuildPieces(out.track, run, content);
    for (std::size_t i = 0; i < run.diamonds.size(); ++i) {
        GameObject& diamond = out.track.Place(fmt::format("Diamond_{}", i), run.diamonds[i]);
        content::AddDiamond(diamond);
        auto& volume = diamond.AddComponent<engine::SphereCollider>(kDiamondRadius);
        volume.SetTrigger(true);
        volume.SetLayer(CollisionLayers::kTrigger);
    }
    BuildObstacles(out.track, run, content);
    for (std::size_t i = 0; i < run.decorations.size(); ++i)
        AddBlock(out.track.Place(fmt::format("Decoration_{}", i), run.decorations[i].position),
                 run.decorations[i].block, content);
    return out;
}

} // namespace game
