/*
 * Draws the game's content as a set of named sheets, each saved as one PNG. A sheet's function
 * sets up a Stage of its own, places objects on it, aims the camera and returns what Shoot
 * reports, so one sheet's objects never show up in another. PlaceHero, RowX and Pose do the shared
 * work of dressing, spacing and posing. Sheets binds each function to its name and arguments
 * through Make, and nothing is built or drawn until a sheet's shoot is called.
 */
#include "gallery_sheets.hpp"

#include "engine/anim/particle_effect.hpp"
#include "engine/scene/game_object.hpp"
#include "gallery_stage.hpp"
#include "game/content/Animations.hpp"
#include "game/content/BodyPose.hpp"
#include "game/content/EffectNames.hpp"
#include "game/content/GameContent.hpp"
#include "game/content/HeroBody.hpp"
#include "game/content/HeroRig.hpp"
#include "game/content/LevelProps.hpp"
#include "game/content/MeshPieces.hpp"

#include <fmt/format.h>

namespace gallery {
namespace {

using engine::Vec3;
using game::BodyParts;
using game::CharacterType;
using game::SkinType;
using game::content::HeroBodyParts;

// Shows a slot as the body model does once it is filled.
void Fill(game::content::HeroSlotParts& slot) {
    // Only the last stage is switched on. The slot needs at least one stage, while the second list
    // may be empty or end in null and the cap may be missing.
    slot.stages.back()->SetActive(true);
    if (!slot.stages1.empty() && slot.stages1.back()) slot.stages1.back()->SetActive(true);
    if (slot.cap) slot.cap->SetActive(true);
}

// How much of a costume PlaceHero fills: no slot, those with an even index (0, 2, 4 and so on), or
// all of them.
enum class Dress { Bare, Half, Complete };

// Builds one hero under a holder named after it and fills the slots `dress` asks for. The holder
// carries place and yaw, so the body's own bones stay free for Pose to turn.
HeroBodyParts PlaceHero(Stage& stage, CharacterType hero, Vec3 at, float yaw, Dress dress,
                        SkinType skin = SkinType::FreeSkin) {
    engine::GameObject& holder = stage.Add(std::string(game::CharacterName(hero)), at, {0, yaw, 0});
    game::content::HeroBodyOptions options;
    options.skin = skin;
    HeroBodyParts body = game::content::BuildHeroBody(holder, hero, options);
    // Slots passed over stay as BuildHeroBody left them, which is what the bare and half sheets
    // show.
    for (std::size_t i = 0; i < body.slots.size(); ++i)
        if (dress == Dress::Complete || (dress == Dress::Half && i % 2 == 0)) Fill(body.slots[i]);
    // Poses needs the rig in these parts; the other sheets drop them.
    return body;
}

float RowX(std::size_t i, std::size_t n, float spacing) {
    return (static_cast<float>(i) - static_cast<float>(n - 1) / 2.0f) * spacing;
}

// The seven in a row, from the front (yaw 180 shows their faces to a camera at -z).
bool HeroRow(engine::render::Renderer& r, const std::filesystem::path& file, Dress dress,
             SkinType skin, bool fromBehind = false) {
    Stage stage;
    stage.AddFloor({20.0f, 8.0f});
    // The row is centred for exactly seven heroes; with another number in kAllCharacters it would
    // stand off centre until the 7 follows.
    for (std::size_t i = 0; i < game::kAllCharacters.size(); ++i)
        PlaceHero(stage, game::kAllCharacters[i], {RowX(i, 7, 1.5f), 0, 0},
                  fromBehind ? 0.0f : 180.0f, dress, skin);
    // The camera stays on the -z side in both views. The heroes turn round instead, and the view
    // of their backs is taken from higher up, 5 instead of 1.7.
    if (fromBehind)
        stage.Aim({0, 5.0f, -8.0f}, {0, 1.0f, 0}, 36.0f);
    else
        stage.Aim({0, 1.7f, -9.0f}, {0, 1.15f, 0}, 32.0f);
    return stage.Shoot(r, file, 2100, 900);
}

// One hero where the run starts, through the run camera's lens: 7 up and 9 behind, 60 degrees.
bool RunCamera(engine::render::Renderer& r, const std::filesystem::path& file, Dress dress) {
    Stage stage;
    stage.AddFloor({16.0f, 60.0f}, {0, 0, 20});
    // One hero stands 3 units further along the track than the other, so the picture shows the
    // costumes at two distances.
    PlaceHero(stage, CharacterType::Korvath, {-2.2f, 0, 0}, 0.0f, dress);
    PlaceHero(stage, CharacterType::Duskren, {2.2f, 0, 3}, 0.0f, dress);
    stage.Aim({0, 7.0f, -9.0f}, {0, 0, 8.0f}, 60.0f);
    return stage.Shoot(r, file, 720, 1280);
}

// A few heroes up close, three-quarters from the front.
bool Closeup(engine::render::Renderer& r, const std::filesystem::path& file, std::size_t first,
             std::size_t count, SkinType skin) {
    // first + count must not pass the end of kAllCharacters, as the index is not checked. Sheets
    // asks for 0 with 4 and 4 with 3, which together cover the seven.
    Stage stage;
    stage.AddFloor({20.0f, 8.0f});
    for (std::size_t i = 0; i < count; ++i)
        PlaceHero(stage, game::kAllCharacters[first + i], {RowX(i, count, 1.3f), 0, 0}, 155.0f,
                  Dress::Complete, skin);
    stage.Aim({0.8f, 1.6f, -4.6f}, {0, 1.15f, 0}, 40.0f);
    return stage.Shoot(r, file, 1800, 1000);
}

// Lays the pieces out as a grid, one row for each hero and one column for each body part.
bool Pieces(engine::render::Renderer& r, const std::filesystem::path& file) {
    Stage stage;
    const auto& content = game::content::GameContent();
    for (std::size_t h = 0; h < game::kAllCharacters.size(); ++h) {
        const CharacterType hero = game::kAllCharacters[h];
        for (int s = 0; s < game::kBodyPartCount; ++s) {
            const auto slot = static_cast<BodyParts>(s);
            // The first hero's row is on top: h = 0 gives 1 + 1.6 * 6 = 10.6 and h = 6 gives 1.0.
            // The camera aims at 5.8, halfway between them. The columns run from -10.4 to 10.4,
            // centred for 14 parts.
            engine::GameObject& piece = stage.Add(
                "Piece", {RowX(static_cast<std::size_t>(s), 14, 1.6f), 1.0f + 1.6f * (6.0f - h), 0},
                {0, 200, 0});
            // A piece is looked up as hero name, slash, part name, so both must be spelled as the
            // content knows them.
            content.Build(game::content::ContentKind::Piece,
                          fmt::format("{}/{}", game::CharacterName(hero), game::BodyPartName(slot)),
                          piece);
        }
    }
    stage.Aim({0, 5.8f, -30.0f}, {0, 5.8f, 0}, 22.0f);
    return stage.Shoot(r, file, 2000, 1000);
}

// Gate heads are looked up by the hero's name alone. They stand from -5.1 to 5.1, turned 20
// degrees past facing the camera so that some of the side shows.
bool Heads(engine::render::Renderer& r, const std::filesystem::path& file) {
    Stage stage;
    const auto& content = game::content::GameContent();
    for (std::size_t i = 0; i < game::kAllCharacters.size(); ++i) {
        engine::GameObject& head = stage.Add("Head", {RowX(i, 7, 1.7f), 1.2f, 0}, {0, 200, 0});
        content.Build(game::content::ContentKind::GateHead,
                      std::string(game::CharacterName(game::kAllCharacters[i])), head);
    }
    stage.Aim({0, 1.6f, -14.0f}, {0, 1.2f, 0}, 30.0f);
    return stage.Shoot(r, file, 1600, 500);
}

// Puts the rig in a clip's pose at a normalised time, as the animator would.
void Pose(const engine::PuppetRig& rig, std::string_view clip, float t) {
    // An unknown clip leaves the rig as it was built.
    const engine::ClipPtr c = game::content::FindClip(clip);
    if (!c) return;
    const game::content::BodyPose pose = game::content::SamplePose(*c, t);
    // rig.bones and pose.turn share the muscle index. Each bone is used without a null check, so
    // the rig must be complete.
    for (std::size_t b = 0; b < engine::kMuscleCount; ++b) {
        engine::GameObject* bone = rig.bones[b].Get();
        bone->transform().SetLocalEulerAngles(pose.turn[b]);
        // Only the hips move as well as turn. The clip gives their shift from the rest position,
        // so that is added back; the other bones keep their local positions, and with them the
        // lengths of the limbs.
        if (b == engine::Index(engine::Muscle::Hips))
            bone->transform().SetLocalPosition(game::content::BoneRestOffset(engine::Muscle::Hips) +
                                               pose.hips);
    }
}

// A clip and a moment in it. The time is in seconds, while Pose wants a share of the clip, so
// callers divide by the duration: 0.5 seconds into a 2 second clip would be 0.25.
struct PoseShot {
    const char* clip;
    float seconds; // into the clip
};

// A complete hero in each pose the animator reaches, three-quarters from the front.
bool Poses(engine::render::Renderer& r, const std::filesystem::path& file, CharacterType hero,
           float yaw = 140.0f) {
    // A clip may be listed more than once to show different moments of it. The row's spacing
    // follows the length of this list, but the camera does not: twelve shots 1.9 apart reach from
    // -10.45 to 10.45, and a longer list needs a wider view.
    const std::vector<PoseShot> shots{
        {"Hero/Idle", 0.0f},      {"Hero/Run", 0.0f},        {"Hero/Run", 0.155f},
        {"Hero/Fly", 0.0f},       {"Hero/Flex", 0.6f},       {"Hero/Flex", 1.6f},
        {"Hero/FightIdle", 0.0f}, {"Hero/Punch0", 0.17f},    {"Hero/Punch1", 0.17f},
        {"Hero/Punch2", 0.17f},   {"Hero/FinalPunch", 0.4f}, {"Hero/FinalPunch", 0.55f}};
    Stage stage;
    stage.AddFloor({40.0f, 10.0f});
    for (std::size_t i = 0; i < shots.size(); ++i) {
        const HeroBodyParts body =
            PlaceHero(stage, hero, {RowX(i, shots.size(), 1.9f), 0, 0}, yaw, Dress::Complete);
        // Looked up here for its duration, before Pose looks it up again. Pose puts up with an
        // unknown name but this division does not, so every clip listed above must exist.
        const engine::ClipPtr clip = game::content::FindClip(shots[i].clip);
        Pose(body.rig, shots[i].clip, shots[i].seconds / clip->duration());
    }
    stage.Aim({0, 2.4f, -15.0f}, {0, 1.2f, 0}, 30.0f);
    return stage.Shoot(r, file, 2400, 700);
}

bool Enemy(engine::render::Renderer& r, const std::filesystem::path& file) {
    Stage stage;
    stage.AddFloor({20.0f, 10.0f});
    // The same clip at two times shows two stages of the punch.
    const std::vector<PoseShot> shots{{"Enemy/Guard", 0.0f},
                                      {"Enemy/Punch", 0.28f},
                                      {"Enemy/Punch", 0.44f},
                                      {"Enemy/Hit", 0.1f},
                                      {"Enemy/Victory", 0.4f}};
    // Five enemies 2.6 apart stand from -5.2 to 5.2. The hero after the loop takes the last place
    // of a row of six, (5 - 2.5) * 2.6 = 6.5, which is 1.3 beyond the last enemy.
    for (std::size_t i = 0; i < shots.size(); ++i) {
        // The first enemy faces the camera squarely; the others are turned 30 degrees away from
        // it, so the reach of an arm can be seen.
        engine::GameObject& enemy = stage.Add("Enemy", {RowX(i, shots.size(), 2.6f), 0, 0},
                                              {0, i == 0 ? 180.0f : 150.0f, 0});
        const auto parts = game::content::AddEnemyBody(enemy.AddChild("Body"));
        const engine::ClipPtr clip = game::content::FindClip(shots[i].clip);
        Pose(parts.rig, shots[i].clip, shots[i].seconds / clip->duration());
    }
    // One hero for scale.
    PlaceHero(stage, CharacterType::Korvath, {RowX(5, 6, 2.6f), 0, 0}, 180.0f, Dress::Complete);
    stage.Aim({0, 2.4f, -13.0f}, {0, 1.4f, 0}, 32.0f);
    return stage.Shoot(r, file, 2000, 800);
}

// Spreads the props in depth so that they don't hide each other: the finish line at z = -3,
// diamonds and coins at 0, gates and arena at 6, zones at 14 and blocks at 22. The camera looks
// down on them from 13 up.
bool Props(engine::render::Renderer& r, const std::filesystem::path& file) {
    Stage stage;
    stage.AddFloor({40.0f, 40.0f}, {0, 0, 6});
    const auto& content = game::content::GameContent();
    // Two gates, each with its head floating above.
    for (const auto& [hero, x] :
         {std::pair{CharacterType::Duskren, -3.5f}, std::pair{CharacterType::Korvath, 3.5f}}) {
        engine::GameObject& gate = stage.Add("Gate", {x, 0, 6});
        game::content::AddGateFrame(gate, hero, {7.0f, 4.0f, 1.0f});
        // A child of the gate, so its position counts from the gate: 5 up clears the frame, which
        // is 4 high. Half a turn makes it face the camera.
        engine::GameObject& head = gate.AddChild("Head");
        head.transform().SetLocalPosition({0, 5.0f, 0});
        head.transform().SetLocalEulerAngles({0, 180, 0});
        content.Build(game::content::ContentKind::GateHead, std::string(game::CharacterName(hero)),
                      head);
    }
    // Diamonds run from x = -6 to -2.4 and coins from 2.5 to 6.1. Each is turned a little further
    // than the one before, so the row shows the shape from several sides.
    for (int i = 0; i < 4; ++i) {
        game::content::AddDiamond(
            stage.Add("Diamond", {-6.0f + i * 1.2f, 1.0f, 0}, {0, i * 20.0f, 0}));
        game::content::AddCoin(
            stage.Add("Coin", {2.5f + i * 1.2f, 1.0f, 0}, {0, 180.0f + i * 25.0f, 0}));
    }
    const int multipliers[] = {2, 3, 5, 10};
    // The tiles are 6 wide and 6 apart, so they touch. Doubling i passes the indices 0, 2, 4 and
    // 6, a sample of the seven that the zones sheet shows in full.
    for (std::size_t i = 0; i < 4; ++i)
        game::content::AddZoneTile(stage.Add("Zone", {-9.0f + i * 6.0f, 0, 14}), {6.0f, 1.0f, 5.0f},
                                   i * 2, multipliers[i]);
    game::content::AddFinishLine(stage.Add("Finish", {0, 0, -3}), 14.0f);
    game::content::AddArena(stage.Add("Arena", {12, 0, 6}), 3.5f);
    const char* blocks[] = {"barrier", "spikes", "pillar", "rounded_box",
                            "torus",   "wedge",  "frustum"};
    // Seven blocks 4 apart fill x = -12 to 12. All get the same size and colour, so only their
    // shapes differ.
    for (std::size_t i = 0; i < std::size(blocks); ++i)
        content.Build(game::content::ContentKind::Block, blocks[i],
                      stage.Add("Block", {-12.0f + 4.0f * static_cast<float>(i), 1.0f, 22.0f}),
                      {.size = {3, 2, 1}, .color = engine::Color::Rgb(230, 70, 70)});
    stage.Aim({0, 13.0f, -16.0f}, {0, 0.5f, 9.0f}, 48.0f);
    return stage.Shoot(r, file, 1600, 1200);
}

// The zone row as the finish camera sees it: from behind and above.
bool Zones(engine::render::Renderer& r, const std::filesystem::path& file) {
    Stage stage;
    const int multipliers[] = {2, 3, 4, 5, 6, 8, 10};
    // Each tile is 9 deep and starts 9 after the one before, so they join into one strip with
    // centres from z = 0 to 54. The index and the multiplier go in separately, as the multipliers
    // are not evenly spaced.
    for (std::size_t i = 0; i < 7; ++i)
        game::content::AddZoneTile(stage.Add("Zone", {0, 0, 9.0f * static_cast<float>(i)}),
                                   {24.0f, 8.0f, 9.0f}, i, multipliers[i]);
    stage.Aim({0, 14.0f, -14.0f}, {0, 0, 18.0f}, 55.0f);
    return stage.Shoot(r, file, 720, 1280);
}

// Sets the effects out six to a row, then starts them together so that the picture catches them
// equally far along.
bool Effects(engine::render::Renderer& r, const std::filesystem::path& file) {
    Stage stage;
    const auto& content = game::content::GameContent();
    std::vector<engine::ParticleEffect*> effects;
    const auto& names = game::content::kEffectNames;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Item 7 is the second in the second row: x = (1 - 2.5) * 3.2 = -4.8 and y = 5.6 - 2.8 =
        // 2.8. i / 6 has to stay a whole-number division, or the rows would slope.
        const float x = RowX(i % 6, 6, 3.2f);
        const float y = 5.6f - 2.8f * static_cast<float>(i / 6);
        engine::GameObject& at = stage.Add("Effect", {x, y, 0});
        // An effect that could not be made is left out of the list to play. Its marker is still
        // placed, 1 below the spot, so the gap shows in the picture and the other effects keep
        // their places.
        if (auto* e = game::content::AddEffect(content, names[i], at)) effects.push_back(e);
        game::content::AddMesh(at, "Marker", engine::render::MeshKind::Sphere, {0, -1.0f, 0},
                               engine::Vec3{0.15f},
                               game::content::Plain(engine::Color::Rgb(90, 90, 90)));
    }
    // The runtime steps once with the effects in place before any is played; Shoot comes after the
    // last Play.
    stage.runtime().Step();
    for (auto* e : effects)
        e->Play();
    stage.Aim({0, 2.8f, -17.0f}, {0, 2.8f, 0}, 32.0f);
    return stage.Shoot(r, file, 1800, 900, 8);
}

// Turns a drawing function that takes a file into a sheet that takes a folder.
Sheet Make(std::string name, std::string about,
           std::function<bool(engine::render::Renderer&, const std::filesystem::path&)> shoot) {
    // The name is copied, not moved, because the lambda needs it too. The lambda holds its own
    // copies, as it is called long after Make has returned.
    return {name, std::move(about),
            [name, shoot](engine::render::Renderer& r, const std::filesystem::path& folder) {
                // The sheet's name is also its file name: "heads" becomes heads.png in the folder.
                // Two sheets of one name would overwrite each other.
                return shoot(r, folder / (name + ".png"));
            }};
}

} // namespace

// The gallery's list and its drawing both follow this order. A new sheet needs a drawing function
// above and an entry here, with a name that is unique and works as a file name.
std::vector<Sheet> Sheets() {
    using R = engine::render::Renderer;
    using Path = std::filesystem::path;
    return {
        Make("heroes-bare", "the seven heroes bare, from the front",
             [](R& r, const Path& f) { return HeroRow(r, f, Dress::Bare, SkinType::FreeSkin); }),
        Make("heroes-half", "every other slot filled, free skin",
             [](R& r, const Path& f) { return HeroRow(r, f, Dress::Half, SkinType::FreeSkin); }),
        Make(
            "heroes-free", "complete costumes, free skin",
            [](R& r, const Path& f) { return HeroRow(r, f, Dress::Complete, SkinType::FreeSkin); }),
        Make("heroes-diamond", "complete costumes, diamond skin",
             [](R& r, const Path& f) {
                 return HeroRow(r, f, Dress::Complete, SkinType::DiamondSkin);
             }),
        Make("heroes-video", "complete costumes, rewarded-video skin",
             [](R& r, const Path& f) { return HeroRow(r, f, Dress::Complete, SkinType::AdSkin); }),
        Make("heroes-back", "complete costumes from behind and above, as the run sees them",
             [](R& r, const Path& f) {
                 // The last argument turns the heroes' backs to the camera and raises it.
                 return HeroRow(r, f, Dress::Complete, SkinType::FreeSkin, true);
             }),
        Make("closeup-1", "Korvath, Duskren, Balgrim and Gromak up close",
             [](R& r, const Path& f) { return Closeup(r, f, 0, 4, SkinType::FreeSkin); }),
        Make("closeup-2", "Tessaro, Mirelle and Nyssra up close",
             [](R& r, const Path& f) { return Closeup(r, f, 4, 3, SkinType::FreeSkin); }),
        Make("run-bare", "two bare heroes through the run camera's lens",
             [](R& r, const Path& f) { return RunCamera(r, f, Dress::Bare); }),
        Make("run-complete", "two complete heroes through the run camera's lens",
             [](R& r, const Path& f) { return RunCamera(r, f, Dress::Complete); }),
        Make("pieces", "every hero's fourteen pieces as they lie on the track",
             [](R& r, const Path& f) { return Pieces(r, f); }),
        Make("heads", "the heads above the gates", [](R& r, const Path& f) { return Heads(r, f); }),
        Make("poses", "Korvath in every pose the animator reaches",
             [](R& r, const Path& f) { return Poses(r, f, CharacterType::Korvath); }),
        Make("poses-side", "Korvath's poses from his right side",
             [](R& r, const Path& f) { return Poses(r, f, CharacterType::Korvath, 270.0f); }),
        Make("poses-balgrim", "Balgrim in the same poses",
             [](R& r, const Path& f) { return Poses(r, f, CharacterType::Balgrim); }),
        Make("enemy", "the enemy: guard, haymaker, recoil, victory, beside a hero",
             [](R& r, const Path& f) { return Enemy(r, f); }),
        Make("props", "gates with heads, diamonds, coins, zones, the finish line, the arena",
             [](R& r, const Path& f) { return Props(r, f); }),
        Make("zones", "the multiplier zones from behind and above, as the finish camera sees them",
             [](R& r, const Path& f) { return Zones(r, f); }),
        Make("effects", "every effect a few frames after it starts, in EffectNames order",
             [](R& r, const Path& f) { return Effects(r, f); }),
    };
}

} // namespace gallery
