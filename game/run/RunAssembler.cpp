/*
 * Turns a level's run settings into scene objects, one Build function for each kind of object,
 * with AssembleRun calling them in order. The track comes first because everything positioned
 * along it goes through the TrackSections it yields. The pointer exists before the heroes, which
 * are assembled with it, and the pieces and obstacles exist before the gates controller, which
 * takes lists of them. The Add helpers split the work: some add only a look, others only a
 * collider, and the builders pair them where an object needs both.
 */
#include "game/run/RunAssembler.hpp"

#include "engine/anim/particle_effect.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "engine/render/render_frame.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/runtime.hpp"
#include "game/content/ContentCatalogue.hpp"
#include "game/content/EffectNames.hpp"
#include "game/content/LevelProps.hpp"
#include "game/content/MeshPieces.hpp"
#include "game/run/CollisionLayers.hpp"
#include "game/run/DiamondsController.hpp"
#include "game/run/GateTrigger.hpp"
#include "game/run/GatesController.hpp"
#include "game/run/HeadsVisual.hpp"
#include "game/run/LevelRotator.hpp"
#include "game/run/LevelSkyboxSetter.hpp"
#include "game/run/OBSTCLMover.hpp"
#include "game/run/OBTSCLRotator.hpp"
#include "game/run/ObjectRotateControl.hpp"
#include "game/run/Obstecl.hpp"
#include "game/run/PlayerData.hpp"
#include "game/run/PointerController.hpp"
#include "game/run/Snapable.hpp"
#include "game/run/TrackBend.hpp"
#include "game/run/TrackCoin.hpp"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace game {
namespace {

using content::ContentKind;
using engine::GameObject;
using engine::render::MeshKind;

// Draws only. A box that must also stop the hero needs an AddSolid with the same centre and size,
// as the ground has; the stripes go without.
void AddBox(GameObject& under, engine::Vec3 offset, engine::Vec3 size, engine::Color color) {
    content::AddMesh(under, "Mesh", MeshKind::Box, offset, size, content::Plain(color));
}

// The edges hold the hero inside the track wherever the pointer is steered (its range reaches
// past them), also where the track shows no walls.
constexpr float kEdgeHeight = 3.0f;
// Half of this is added to half the section's width, so a wall's inner face lies exactly on the
// ground's edge: at width 10 the wall's centre is at 5.25 and its face at 5.
constexpr float kEdgeThickness = 0.5f;
// A piece is taken when the hero runs within about a unit of it.
constexpr float kPieceVolume = 1.6f;
constexpr float kDiamondRadius = 0.6f;
constexpr float kCoinRadius = 0.7f;
// A turning section's volume lies this far before its start, so the swing is under way as the
// hero crosses the bend.
constexpr float kTurnLead = 6.0f;
constexpr float kTurnVolumeHeight = 3.0f;
constexpr float kSteepestBendCos = 0.2f; // a bend near square is reached from the side anyway

// Unlike AddVolume, this leaves the trigger flag alone and uses the default layer, because the
// ground and edges must block the hero and not merely report a touch.
engine::BoxCollider& AddSolid(GameObject& o, engine::Vec3 center, engine::Vec3 size) {
    auto& box = o.AddComponent<engine::BoxCollider>(size);
    box.SetCenter(center);
    box.SetLayer(CollisionLayers::kDefault);
    return box;
}

// A trigger volume standing on its object's origin (`size` high).
engine::BoxCollider& AddVolume(GameObject& o, engine::Vec3 size, float lift) {
    auto& box = o.AddComponent<engine::BoxCollider>(size);
    // `lift` is the height of the box's centre. Gates pass half their height, so the box rises
    // from the origin; pieces and plain obstacles pass 0 and are centred on it.
    box.SetCenter({0.0f, lift, 0.0f});
    box.SetTrigger(true);
    box.SetLayer(CollisionLayers::kTrigger);
    return box;
}

// Adds no trigger volume of its own: the obstacle builders add one beside each block, and
// decorations go without.
void AddBlock(GameObject& under, const level::Block& block,
              const content::ContentCatalogue& content) {
    content.Build(ContentKind::Block, block.shape, under,
                  {.offset = block.offset, .size = block.size, .color = block.color});
}

// A bent section's turn trigger is turned with it: it is made wide enough to reach across the
// whole straight track before it, where the hero comes from, so a hero by an edge meets it too.
float TurnVolumeWidth(const level::Track& track, std::size_t i) {
    // The volume turns about its section's start, so its centre swings sideways by kTurnLead *
    // sin(bend). Covering both edges of the approach takes twice that on top of the approach's
    // width, and dividing by the cosine makes up for the slant. With approach 10 and a bend of 30
    // degrees: (10 + 12 * 0.5) / 0.866, about 18.5. The first section has no approach and uses its
    // own width.
    const level::TrackSection& s = track.sections[i];
    if (s.heading == 0.0f) return s.width;
    const float approach = i > 0 ? track.sections[i - 1].width : s.width;
    const float bend = glm::radians(std::abs(s.heading));
    return std::max(s.width, (approach + 2.0f * kTurnLead * std::sin(bend)) /
                                 std::max(std::cos(bend), kSteepestBendCos));
}

// Each section is a child of the one before, so turning one carries the rest of the track along.
// That is why a section's local position needs only the previous length, while `z` sums all
// lengths so far. With lengths 40 and 30, the second section sits at local 40 and the third at
// local 30, but they are recorded at 40 and 70.
TrackSections BuildTrack(GameObject& level, const level::Track& track) {
    TrackSections out;
    GameObject& root = level.AddChild("Track");
    GameObject* parent = &root;
    LevelRotator* previousTurn = nullptr;
    float z = 0.0f;
    float previousLength = 0.0f;
    const engine::Color stripe{track.groundColor.r * 0.85f, track.groundColor.g * 0.85f,
                               track.groundColor.b * 0.85f, 1.0f};
    for (std::size_t i = 0; i < track.sections.size(); ++i) {
        const level::TrackSection& s = track.sections[i];
        GameObject& section = parent->AddChild(fmt::format("Section{}", i));
        // Each section starts where the one before ends; it bends on the level's first frame.
        section.transform().SetLocalPosition({0.0f, 0.0f, previousLength});
        if (s.heading != 0.0f) section.AddComponent<TrackBend>(s.heading);
        // The next section does not exist while a turn is being made, so the turn is linked one
        // pass later. Clearing the pointer afterwards keeps sections further on from overwriting
        // the link; a turn in the last section is given none.
        if (previousTurn) previousTurn->NextRotator = &section;
        previousTurn = nullptr;
        if (s.turnAngle) {
            auto& turn = section.AddComponent<LevelRotator>();
            turn.angle = *s.turnAngle;
            turn.deltaTimeToRot = s.turnTime;
            turn.Ease = s.turnEase;
            turn.TrackRoot = &root;
            // SetCenter replaces the centre AddVolume has just set, keeping the lift and moving
            // the box back along z. Being 1 deep, it spans -6.5 to -5.5 before the section's
            // start, over the ground of the section before.
            AddVolume(section, {TurnVolumeWidth(track, i), kTurnVolumeHeight, 1.0f},
                      kTurnVolumeHeight / 2.0f)
                .SetCenter({0.0f, kTurnVolumeHeight / 2.0f, -kTurnLead});
            previousTurn = &turn;
        }
        GameObject& ground = section.AddChild("Ground");
        // Centred half its thickness below zero, so the ground's upper face is at height 0, the
        // level on which the stripes, walls and turn volumes stand.
        AddBox(ground, {0.0f, -0.5f, s.length / 2.0f}, {s.width, 1.0f, s.length},
               track.groundColor);
        AddSolid(ground, {0.0f, -0.5f, s.length / 2.0f}, {s.width, 1.0f, s.length});
        // Stripes every few units, so the run's speed reads on the ground.
        GameObject& stripes = section.AddChild("Stripes");
        // Stripes are centred at 5, 15, 25 and so on, short of the section's end: a length of 30
        // gets three, and a length of 5 or less gets none. Their underside rests on the ground's
        // upper face.
        for (float at = 5.0f; at < s.length; at += 10.0f)
            AddBox(stripes, {0.0f, 0.005f, at}, {s.width * 0.9f, 0.01f, 0.6f}, stripe);
        const bool shown = track.walls && track.wallHeight > 0.0f;
        // The collider may be taller than the wall drawn, never lower: a wall of 1 still blocks up
        // to 3, a wall of 5 blocks up to 5, and a track without walls blocks up to 3.
        const float height = std::max(kEdgeHeight, shown ? track.wallHeight : 0.0f);
        for (const float side : {-1.0f, 1.0f}) {
            GameObject& wall = section.AddChild(side < 0 ? "WallLeft" : "WallRight");
            const float x = side * (s.width / 2.0f + kEdgeThickness / 2.0f);
            if (shown)
                AddBox(wall, {x, track.wallHeight / 2.0f, s.length / 2.0f},
                       {kEdgeThickness, track.wallHeight, s.length}, track.wallColor);
            AddSolid(wall, {x, height / 2.0f, s.length / 2.0f}, {kEdgeThickness, height, s.length});
        }
        // Recorded before `z` grows, so the section is stored with the distance at which it
        // starts, measured as if the track were straight.
        out.Add(section, z);
        z += s.length;
        previousLength = s.length;
        parent = &section;
    }
    return out;
}

// Keeps the order of the settings. AssembleRun relies on it when it takes the front hero as the
// one to start with.
std::vector<RunHero> BuildHeroes(GameObject& level, const level::RunSettings& run,
                                 GameObject& pointer, const content::ContentCatalogue& content) {
    std::vector<RunHero> out;
    GameObject& heroes = level.AddChild("Heroes");
    for (const level::Hero& hero : run.heroes)
        out.push_back(AssembleHero(heroes, hero, pointer, content));
    return out;
}

void BuildGates(const TrackSections& track, const level::RunSettings& run,
                const content::ContentCatalogue& content) {
    for (const level::Gate& g : run.gates) {
        GameObject& gate = track.Place(
            fmt::format("Gate_{}_{}", CharacterName(g.hero), g.isRight ? "right" : "left"),
            g.position);
        content::AddGateFrame(gate, g.hero, g.size);
        // The trigger fills the gate's whole opening from the ground up, using the same size as
        // the frame.
        AddVolume(gate, g.size, g.size.y / 2.0f);
        auto& trigger = gate.AddComponent<GateTrigger>();
        trigger._characterType = g.hero;
        trigger.isRight = g.isRight;
        if (g.head) {
            GameObject& head = gate.AddChild("Head");
            head.transform().SetLocalPosition({0.0f, g.size.y + 1.0f, 0.0f});
            content.Build(ContentKind::GateHead, CharacterName(g.hero), head);
            head.AddComponent<HeadsVisual>();
        }
    }
}

// Builds every look of a piece up front as a child and leaves only the initial one active, so a
// later change of hero just switches children on and off. If no look matches `initialLook`, none
// is shown and CurrentPart stays unset, which Snapable::OnChangeVisual allows for.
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
        snapable.VFXonChange = content::AddEffect(content, "VFXonChange", piece);
        for (const auto& [hero, look] : p.looks) {
            GameObject& visual = piece.AddChild(fmt::format("Look_{}", CharacterName(hero)));
            std::vector<GameObject*> skinned;
            content.Build(ContentKind::Piece, look, visual, {.skinRenderers = &skinned});
            const bool shown = p.initialLook == hero;
            visual.SetActive(shown);
            if (shown) snapable.CurrentPart = &visual;
            // The renderers collected while building this look are stored with it, so that a skin
            // can later be put on this look alone. `skinned` is declared inside the loop for that
            // reason: sharing it would mix the looks' renderers.
            snapable.SnapableData.SnapableParts.push_back(
                {hero, &visual, {skinned.begin(), skinned.end()}});
        }
        out.push_back(&snapable);
    }
    return out;
}

// The volumes of an obstacle with layouts are its blocks', on each layout's object, so only the
// layout shown takes contacts, where it stands.
GameObject* BuildLayout(GameObject& obstacle, const char* name,
                        const std::vector<level::Block>& blocks,
                        const content::ContentCatalogue& content) {
    // A side without blocks gets no object, and the obstacle's field for it is null.
    if (blocks.empty()) return nullptr;
    GameObject& holder = obstacle.AddChild(name);
    for (const level::Block& block : blocks) {
        AddBlock(holder, block, content);
        // All the boxes of a layout sit on the one holder, each moved over its own block, since
        // AddVolume alone can shift a box only upwards.
        AddVolume(holder, block.size, 0.0f).SetCenter(block.offset);
    }
    return &holder;
}

std::vector<Obstecl*> BuildObstacles(const TrackSections& track, const level::RunSettings& run,
                                     const content::ContentCatalogue& content) {
    std::vector<Obstecl*> out;
    for (std::size_t i = 0; i < run.obstacles.size(); ++i) {
        const level::Obstacle& o = run.obstacles[i];
        // A sliding obstacle is placed at its slider's start, and its own `position` is then
        // ignored.
        GameObject& obstacle =
            track.Place(fmt::format("Obstecl_{}", i), o.slider ? o.slider->start : o.position);
        // Only an obstacle without any layout gets a volume and a block on itself. With layouts, a
        // volume here would go on taking contacts whichever layout is shown.
        if (o.left.empty() && o.right.empty() && o.current.empty()) {
            AddVolume(obstacle, o.size, 0.0f);
            AddBlock(obstacle, {"rounded_box", {}, o.size, engine::Color::Rgb(230, 70, 70)},
                     content);
        }
        auto& obstecl = obstacle.AddComponent<Obstecl>();
        obstecl.Left = BuildLayout(obstacle, "Left", o.left, content);
        obstecl.Right = BuildLayout(obstacle, "Right", o.right, content);
        obstecl.Current = BuildLayout(obstacle, "Current", o.current, content);
        if (o.slider) {
            auto& mover = obstacle.AddComponent<OBSTCLMover>();
            mover.StartPos = track.Local(o.slider->start);
            // The end is the local start plus the travel, not a conversion of its own, so the
            // distance holds even if the end falls in another section: from z 38 to 44 the
            // obstacle moves 6 ahead.
            mover.EndPos = mover.StartPos + (o.slider->end - o.slider->start);
            mover.DeltaTimeToMove = o.slider->time;
            mover.Ease = o.slider->ease;
            mover.ISLookAtEndPos = o.slider->lookAtEnd;
        }
        // Independent of the slider, so one obstacle can both slide and spin.
        if (o.spinner) obstacle.AddComponent<OBTSCLRotator>(o.spinner->speed);
        out.push_back(&obstecl);
    }
    return out;
}

// The sphere is a trigger on the trigger layer, so a diamond reports the hero's touch without
// blocking the run. The index in the name tells the diamonds apart; coins follow the same pattern.
void BuildDiamonds(const TrackSections& track, const level::RunSettings& run,
                   const content::ContentCatalogue& content) {
    for (std::size_t i = 0; i < run.diamonds.size(); ++i) {
        GameObject& diamond = track.Place(fmt::format("Diamond_{}", i), run.diamonds[i]);
        content::AddDiamond(diamond);
        auto& volume = diamond.AddComponent<engine::SphereCollider>(kDiamondRadius);
        volume.SetTrigger(true);
        volume.SetLayer(CollisionLayers::kTrigger);
        diamond.AddComponent<DiamondsController>().VfxOnSnap =
            content::AddEffect(content, "VfxOnSnap", diamond);
    }
}

void BuildCoins(const TrackSections& track, const level::RunSettings& run,
                const content::ContentCatalogue& content) {
    for (std::size_t i = 0; i < run.coins.size(); ++i) {
        GameObject& coin = track.Place(fmt::format("Coin_{}", i), run.coins[i]);
        content::AddCoin(coin);
        auto& volume = coin.AddComponent<engine::SphereCollider>(kCoinRadius);
        volume.SetTrigger(true);
        volume.SetLayer(CollisionLayers::kTrigger);
        coin.AddComponent<TrackCoin>().VfxOnPickup =
            content::AddEffect(content, "CoinPickup", coin);
    }
}

// Each decoration gets the turning component, with its loop, easing, angle and time taken from the
// settings.
void BuildDecorations(const TrackSections& track, const level::RunSettings& run,
                      const content::ContentCatalogue& content) {
    for (std::size_t i = 0; i < run.decorations.size(); ++i) {
        const level::Decoration& d = run.decorations[i];
        GameObject& decoration = track.Place(fmt::format("Decoration_{}", i), d.position);
        AddBlock(decoration, d.block, content);
        auto& turn = decoration.AddComponent<ObjectRotateControl>();
        turn._isLoop = d.loop;
        turn._rotateEaseType = d.ease;
        turn._rotateValue = d.rotate;
        turn._rotateSpeed = d.turnTime;
    }
}

} // namespace

// The objects belong to the scene under `level`; the result only points at them, so its pointers
// must not be used once those objects are destroyed.
RunObjects AssembleRun(GameObject& level, const level::RunSettings& run,
                       const content::ContentCatalogue& content) {
    RunObjects out;
    CollisionLayers::Configure(level.runtime().Module<engine::PhysicsWorld>());
    level.AddComponent<LevelSkyboxSetter>(
        engine::render::SkyGradient{run.sky.top, run.sky.horizon, run.sky.bottom});
    out.track = BuildTrack(level, run.track);

    out.pointer = &out.track.Place("Pointer", run.pointer.position);
    // The pointer advances along its own forward axis, so this rotation decides the direction of
    // the run.
    out.pointer->transform().SetEulerAngles(run.pointer.rotation);
    out.pointerController = &out.pointer->AddComponent<PointerController>();

    out.heroes = BuildHeroes(level, run, *out.pointer, content);
    // The steered hero here and the gates controller's CharactersType below must name the same
    // hero, so both use the front of the list. Without heroes, both keep their defaults.
    if (!out.heroes.empty()) out.pointerController->Mover = out.heroes.front().object;
    BuildGates(out.track, run, content);
    out.pieces = BuildPieces(out.track, run, content);
    BuildDiamonds(out.track, run, content);
    BuildCoins(out.track, run, content);
    out.obstacles = BuildObstacles(out.track, run, content);
    BuildDecorations(out.track, run, content);

    // After the heroes, so its first frame (showing only the first hero) follows theirs.
    auto& gates = level.AddChild("GatesController").AddComponent<GatesController>();
    // Type and object are handed over in pairs, in the heroes' order, so the controller can find
    // the object for the type a gate names.
    for (const RunHero& hero : out.heroes)
        gates.charactersOnLevel.push_back({hero.type, hero.object});
    if (!out.heroes.empty()) gates.CharactersType = out.heroes.front().type;
    gates.PartsOnLevel.assign(out.pieces.begin(), out.pieces.end());
    gates.Obstecls.assign(out.obstacles.begin(), out.obstacles.end());
    out.gates = &gates;
    return out;
}

} // namespace game
