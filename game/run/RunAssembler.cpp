#include "game/run/RunAssembler.hpp"

#include "engine/render/render_frame.hpp"
#include "engine/scene/game_object.hpp"
#include "game/content/ContentCatalogue.hpp"
#include "game/content/LevelProps.hpp"
#include "game/content/MeshPieces.hpp"
#include "game/run/LevelSkyboxSetter.hpp"

#include <fmt/format.h>

namespace game {
namespace {

using content::ContentKind;
using engine::GameObject;
using engine::render::MeshKind;

void AddBox(GameObject& under, engine::Vec3 offset, engine::Vec3 size, engine::Color color) {
    content::AddMesh(under, "Mesh", MeshKind::Box, offset, size, content::Plain(color));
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
        AddBox(section.AddChild("Ground"), {0.0f, -0.5f, s.length / 2.0f},
               {s.width, 1.0f, s.length}, track.groundColor);
        // Stripes every few units, so the run's speed reads on the ground.
        GameObject& stripes = section.AddChild("Stripes");
        for (float at = 5.0f; at < s.length; at += 10.0f)
            AddBox(stripes, {0.0f, 0.005f, at}, {s.width * 0.9f, 0.01f, 0.6f}, stripe);
        if (track.walls && track.wallHeight > 0.0f) {
            for (const float side : {-1.0f, 1.0f})
                AddBox(section.AddChild(side < 0 ? "WallLeft" : "WallRight"),
                       {side * (s.width / 2.0f + 0.25f), track.wallHeight / 2.0f, s.length / 2.0f},
                       {0.5f, track.wallHeight, s.length}, track.wallColor);
        }
        out.Add(section, z);
        z += s.length;
        parent = &section;
    }
    return out;
}

std::vector<GameObject*> BuildHeroes(GameObject& level, const level::RunSettings& run,
                                     const content::ContentCatalogue& content) {
    std::vector<GameObject*> out;
    GameObject& heroes = level.AddChild("Heroes");
    for (std::size_t i = 0; i < run.heroes.size(); ++i) {
        const level::Hero& h = run.heroes[i];
        GameObject& hero = heroes.AddChild(fmt::format("Hero_{}", CharacterName(h.type)));
        hero.SetTag("Player");
        hero.transform().SetPosition(h.placement.position);
        hero.transform().SetEulerAngles(h.placement.rotation);
        GameObject& body = hero.AddChild("Body");
        content.Build(ContentKind::Body, CharacterName(h.type), body);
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
        out.push_back(&hero);
    }
    return out;
}

void BuildGates(const TrackSections& track, const level::RunSettings& run,
                const content::ContentCatalogue& content) {
    for (const level::Gate& g : run.gates) {
        GameObject& gate = track.Place(
            fmt::format("Gate_{}_{}", CharacterName(g.hero), g.isRight ? "right" : "left"),
            g.position);
        content::AddGateFrame(gate, g.hero, g.size);
        if (g.head) {
            GameObject& head = gate.AddChild("Head");
            head.transform().SetLocalPosition({0.0f, g.size.y + 1.0f, 0.0f});
            content.Build(ContentKind::GateHead, CharacterName(g.hero), head);
        }
    }
}

void BuildPieces(const TrackSections& track, const level::RunSettings& run,
                 const content::ContentCatalogue& content) {
    for (std::size_t i = 0; i < run.pieces.size(); ++i) {
        const level::Piece& p = run.pieces[i];
        GameObject& piece =
            track.Place(fmt::format("Piece_{}_{}", BodyPartName(p.slot), i), p.position);
        for (const auto& [hero, look] : p.looks) {
            GameObject& visual = piece.AddChild(fmt::format("Look_{}", CharacterName(hero)));
            content.Build(ContentKind::Piece, look, visual);
            visual.SetActive(p.initialLook == hero);
        }
    }
}

void BuildObstacles(const TrackSections& track, const level::RunSettings& run,
                    const content::ContentCatalogue& content) {
    for (std::size_t i = 0; i < run.obstacles.size(); ++i) {
        const level::Obstacle& o = run.obstacles[i];
        GameObject& obstacle =
            track.Place(fmt::format("Obstecl_{}", i), o.slider ? o.slider->start : o.position);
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
    level.AddComponent<LevelSkyboxSetter>(
        engine::render::SkyGradient{run.sky.top, run.sky.horizon, run.sky.bottom});
    out.track = BuildTrack(level, run.track);

    out.pointer = &out.track.Place("Pointer", run.pointer.position);
    out.pointer->transform().SetEulerAngles(run.pointer.rotation);

    out.heroes = BuildHeroes(level, run, content);
    BuildGates(out.track, run, content);
    BuildPieces(out.track, run, content);
    for (std::size_t i = 0; i < run.diamonds.size(); ++i)
        content::AddDiamond(out.track.Place(fmt::format("Diamond_{}", i), run.diamonds[i]));
    BuildObstacles(out.track, run, content);
    for (std::size_t i = 0; i < run.decorations.size(); ++i)
        AddBlock(out.track.Place(fmt::format("Decoration_{}", i), run.decorations[i].position),
                 run.decorations[i].block, content);
    return out;
}

} // namespace game
