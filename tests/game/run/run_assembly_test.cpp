// The run's part of a level scene as the assemblers build it from the first level's file: who
// refers to whom, the physical world's layers and its volumes.

#include "engine/camera/dolly_path.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/puppet/physics_puppet.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render_scene/blob_shadow_caster.hpp"
#include "game/battle/FinishData.hpp"
#include "game/run/CollisionLayers.hpp"
#include "game/run/PlayerCollisionController.hpp"
#include "tests/game/run/run_world.hpp"
#include "tests/support/temp_folder.hpp"

#include <cstdlib>
#include <filesystem>

namespace {

namespace layers = game::CollisionLayers;

// Every test builds its own copy of the shipped first level. Text() is static because its result
// is an argument of the base constructor, which runs before this object exists. That constructor
// parses the text, builds the scene and steps until the level is loaded, and throws otherwise, so
// a test body starts on a playable level whose run has not begun.
struct FirstLevel : test::RunWorld {
    FirstLevel() : RunWorld(Text()) {}
    static std::string Text() {
        // Without the variable the path is relative to the working folder, so the test then has to
        // be started from the source root.
        const char* root = std::getenv("SUITUP_SOURCE_DIR");
        return support::ReadFile(std::filesystem::path(root ? root : ".") / "assets" / "levels" /
                                 "01.json");
    }
};

TEST(RunAssembly, ThePointerAndEveryHeroShareTheLevelsOneCinematicPath) {
    FirstLevel l;
    const auto* path = l.Object("CinematickPath").GetComponent<engine::camera::DollyPath>();
    ASSERT_NE(path, nullptr);
    // Addresses are compared here and below, so a second path with the same points would fail.
    EXPECT_EQ(l.pointer().Path.Get(), path);
    EXPECT_EQ(l.pointer().Mover.Get(), &l.Hero("Korvath")) << "the first hero is steered";
    for (const char* hero : {"Korvath", "Duskren"}) {
        EXPECT_EQ(l.Movable(hero).Path.Get(), path) << hero;
        EXPECT_EQ(l.Movable(hero).Pointer.Get(), &l.pointer().gameObject()) << hero;
        const auto& contacts = *l.Hero(hero).GetComponent<game::PlayerCollisionController>();
        EXPECT_EQ(contacts.Movable.Get(), &l.Movable(hero));
        EXPECT_EQ(contacts.CurrentData.Get(), &l.Body(hero));
    }
}

TEST(RunAssembly, FromTheFirstFrameOnlyTheStartingHerosBareBodyAndShadowShow) {
    FirstLevel l;
    for (const char* hero : {"Korvath", "Duskren"}) {
        const auto& bare = *l.Body(hero).AllHumanPartsVisualController;
        // With no holders the loop below would pass without checking anything, so the count is
        // asserted first.
        ASSERT_GT(bare.RendersByFill.size(), 1u) << "a holder per bone";
        // Comparing with this flag checks both ways in one loop: Korvath's parts must be on and
        // Duskren's must be off.
        const bool shown = std::string(hero) == "Korvath";
        for (const auto& holder : bare.RendersByFill)
            EXPECT_EQ(holder->activeSelf(), shown) << hero;
        ASSERT_TRUE(l.Body(hero).BodyShadow) << hero;
        EXPECT_EQ(l.Body(hero).BodyShadow->enabled(), shown) << hero << "'s shadow";
    }
}

TEST(RunAssembly, EachSlotPushesItsOwnPuppetBody) {
    FirstLevel l;
    const auto& puppet = *l.Hero().GetComponent<engine::PhysicsPuppet>();
    ASSERT_TRUE(puppet.built());
    // A slot's Muscle picks one body of the puppet. The slot and its visual controller must both
    // push that very object, or a hit on one part would move another.
    for (const game::PlayerBodyData& slot : l.Body().PlayerBodyDatas) {
        ASSERT_TRUE(slot.PosForImpulse) << game::BodyPartName(slot.BodyPart);
        EXPECT_EQ(slot.PosForImpulse.Get(), &puppet.body(slot.Muscle)->gameObject());
        EXPECT_EQ(slot.PartVisualController->PostoImpulse.Get(), slot.PosForImpulse.Get());
        EXPECT_EQ(slot.PartVisualController->PlayerData.Get(), &l.Body());
    }
}

TEST(RunAssembly, LayersKeepHeroesApartAndContactsToTheirMovers) {
    FirstLevel l;
    const auto& world = l.w.rt.Module<engine::PhysicsWorld>();
    struct Pair {
        int a, b;
        bool meet;
    };
    // The hero's mover meets triggers while the puppet's bodies do not, so a gate or piece is
    // touched by the mover and not again by the bones. All three moving layers still meet the
    // default layer, which keeps them on solid ground.
    for (const Pair p :
         {Pair{layers::kHero, layers::kHero, false}, Pair{layers::kHero, layers::kHeroBody, false},
          Pair{layers::kHeroBody, layers::kHeroBody, false},
          Pair{layers::kHeroBody, layers::kTrigger, false},
          Pair{layers::kDebris, layers::kHero, false},
          Pair{layers::kDebris, layers::kTrigger, false},
          Pair{layers::kHero, layers::kTrigger, true}, Pair{layers::kHero, layers::kDefault, true},
          Pair{layers::kHeroBody, layers::kDefault, true},
          Pair{layers::kDebris, layers::kDefault, true}})
        EXPECT_EQ(world.LayersCollide(p.a, p.b), p.meet) << p.a << "-" << p.b;

    // The pairs above only matter if the objects carry those layers, so the mover and the puppet's
    // colliders are checked as well.
    EXPECT_EQ(l.Hero().GetComponent<engine::CharacterMover>()->layer(), layers::kHero);
    const auto* holder = l.Hero().GetComponent<engine::PhysicsPuppet>()->holder();
    for (const auto* body : holder->GetComponentsInChildren<engine::Collider>())
        EXPECT_EQ(body->layer(), layers::kHeroBody);
}

TEST(RunAssembly, PiecesGatesObstaclesTheFinishAndTheZonesAreTriggerVolumes) {
    FirstLevel l;
    // Gives the object's first collider, or null when it has none, so that the caller can fail
    // with the path in its message. An object missing from the level throws inside Object()
    // instead.
    const auto volume = [&](const std::string& path) -> const engine::Collider* {
        const auto colliders = l.Object(path).GetComponents<engine::Collider>();
        return colliders.empty() ? nullptr : colliders.front();
    };
    // One object of each kind stands for the rest, since the assembler builds a kind the same way
    // wherever it lies.
    for (const char* path : {"Track/Section0/Piece_Head_0", "Track/Section0/Diamond_0",
                             "Track/Section0/Gate_Duskren_left", "Track/Section0/Obstecl_0/Left",
                             "Track/Section0/Section1/Finish", "MultiplyZones/Zone_x2"}) {
        const engine::Collider* c = volume(path);
        ASSERT_NE(c, nullptr) << path;
        EXPECT_TRUE(c->isTrigger()) << path;
        EXPECT_EQ(c->layer(), layers::kTrigger) << path;
    }
    const engine::GameObject& finish = l.Object("Track/Section0/Section1/Finish");
    EXPECT_TRUE(finish.CompareTag("Finish"));
    // The end point has to be the finish's own child, found by its full path, not just some object
    // of that name.
    EXPECT_EQ(finish.GetComponent<game::FinishData>()->EndPoint.Get(),
              &l.Object("Track/Section0/Section1/Finish/EndPoint"));
    // The ground and the track's edges are solid.
    for (const char* path :
         {"Track/Section0/Ground", "Track/Section0/WallLeft", "Track/Section0/WallRight"}) {
        const engine::Collider* c = volume(path);
        ASSERT_NE(c, nullptr) << path;
        EXPECT_FALSE(c->isTrigger()) << path;
    }
}

TEST(RunAssembly, APieceShowsItsInitialLookAndKnowsEveryHerosLook) {
    FirstLevel l;
    const auto& piece = *l.Object("Track/Section0/Piece_Head_0").GetComponent<game::Snapable>();
    EXPECT_EQ(piece.SnapableData.BodyPart, game::BodyParts::Head);
    // One look for each of the two heroes, so the piece can change its look with the hero who
    // takes it.
    ASSERT_EQ(piece.SnapableData.SnapableParts.size(), 2u);
    for (const auto& look : piece.SnapableData.SnapableParts) {
        // Korvath's look must be both active and current, and the other neither, so two looks
        // shown at once would fail.
        const bool initial = look.CharacterType == game::CharacterType::Korvath;
        EXPECT_EQ(look.Part->activeSelf(), initial);
        EXPECT_EQ(piece.CurrentPart.Get() == look.Part.Get(), initial);
        // This holds for the hidden look too, as it may be shown later and then needs its
        // renderers.
        EXPECT_FALSE(look.RendererToChangeSkin.empty());
    }
}

} // namespace
