// The level's hero switch at its first gate: once per level, the other heroes gone, the pieces
// worn kept, every piece re-dressed one a frame (skipping the ones that cannot be), the
// obstacles raised on the gate's side and the heads flying off; a gate of a hero not on the
// level changes nothing.

#include "engine/physics/collider.hpp"
#include "game/run/GateTrigger.hpp"
#include "game/run/GatesController.hpp"
#include "game/run/HeadsVisual.hpp"
#include "game/run/Obstecl.hpp"
#include "game/run/PlayerCollisionController.hpp"
#include "tests/game/run/run_world.hpp"

namespace {

using game::BodyParts;
using game::CharacterType;

// Three heroes, the gates across the track at z 30, two pieces and an obstacle far to the side
// where nobody runs into them; `extraPieces` more Head pieces further on.
std::string GateLevel(int extraPieces = 0) {
    std::string pieces = R"({"slot": "Head", "position": [-7, 1, 100], "initialLook": "Korvath"},
                            {"slot": "Arm_Left", "position": [-7, 1, 104], "initialLook": "Korvath"})";
    for (int i = 0; i < extraPieces; ++i)
        pieces += fmt::format(
            R"(, {{"slot": "Head", "position": [-7, 1, {}], "initialLook": "Korvath"}})", 110 + i);
    return fmt::format(R"({{
      "track": {{"sections": [{{"length": 200, "width": 16}}]}},
      "pointer": {{"position": [0, 0, 3]}},
      "heroes": [{{"type": "Korvath"}}, {{"type": "Duskren"}}, {{"type": "Balgrim"}}],
      "gates": [{{"hero": "Duskren", "side": "left", "position": [-4, 0, 30], "size": [8, 4, 0.5]}},
                {{"hero": "Korvath", "side": "right", "position": [4, 0, 30], "size": [8, 4, 0.5]}}],
      "pieces": [{}],
      "obstacles": [{{"position": [-7, 1, 90], "layouts": {{
          "left": [{{"shape": "box", "size": [1, 1, 1]}}], "right": [{{"shape": "box", "size": [1, 1, 1]}}],
          "current": [{{"shape": "box", "size": [1, 1, 1]}}]}}}}],
      "finish": {{"position": [0, 0, 150], "endPoint": [0, 0, 154],
                 "dolly": [[6, 2.5, 148], [7, 3.5, 154], [3, 4, 160], [-4, 3.5, 159], [-6, 2.5, 154]]}},
      "enemy": {{"position": [0, 0, 159]}},
      "zones": [{{"position": [0, 0, 172]}}]
    }})",
                       pieces);
}

struct Gates : test::RunWorld {
    std::vector<game::Snapable*> pieces; // they move under their slots once taken

    explicit Gates(int extraPieces = 0) : RunWorld(GateLevel(extraPieces)) {
        for (int i = 0; i < 2 + extraPieces; ++i)
            pieces.push_back(
                Object(fmt::format("Track/Section0/Piece_{}_{}", i == 1 ? "Arm_Left" : "Head", i))
                    .GetComponent<game::Snapable>());
        Frames(2); // the heads and movers subscribe one frame after their first
    }

    game::GatesController& gates() const { return *game::GatesController::Instance(); }
    void Touch(engine::GameObject& other, const char* hero = "Korvath") const {
        Hero(hero).GetComponent<game::PlayerCollisionController>()->OnTriggerEnter(
            *other.GetComponents<engine::Collider>().front());
    }
    engine::GameObject& Gate(const char* name) const {
        return Object(fmt::format("Track/Section0/{}", name));
    }
    engine::GameObject& Piece(int i) const {
        return pieces.at(static_cast<std::size_t>(i))->gameObject();
    }
    game::Snapable& Snap(int i) const { return *pieces.at(static_cast<std::size_t>(i)); }
    engine::GameObject* Look(int i) const { return Snap(i).CurrentPart.Get(); }
    bool HeroThere(const char* name) const {
        engine::GameObject* level = w.rt.Find("Level");
        const engine::GameObject* hero = level->Find(fmt::format("Heroes/Hero_{}", name));
        return hero && !hero->IsDestroyed();
    }
    game::Obstecl& Obstacle() const {
        return *Object("Track/Section0/Obstecl_0").GetComponent<game::Obstecl>();
    }
};

TEST(GatesController, TheFirstGateSwitchesOnceAndRemovesEveryOtherHero) {
    Gates g;
    ASSERT_FALSE(g.gates().IsChanged);
    g.Touch(g.Gate("Gate_Duskren_left"));
    EXPECT_TRUE(g.gates().IsChanged);
    EXPECT_EQ(g.gates().CharactersType, CharacterType::Duskren);
    EXPECT_EQ(g.Count("OnChangeCharacter"), 1);
    g.Frames(1);
    EXPECT_TRUE(g.HeroThere("Duskren"));
    EXPECT_FALSE(g.HeroThere("Korvath"));
    EXPECT_FALSE(g.HeroThere("Balgrim")); // not only the first other one
    EXPECT_EQ(g.pointer().Mover.Get(), &g.Hero("Duskren"));
    EXPECT_TRUE(g.Obstacle().Left->activeSelf());

    // A second gate, the other side's: no event, the layout stays the left one.
    g.Touch(g.Gate("Gate_Korvath_right"), "Duskren");
    g.Frames(1);
    EXPECT_EQ(g.Count("OnChangeCharacter"), 1);
    EXPECT_EQ(g.gates().CharactersType, CharacterType::Duskren);
    EXPECT_TRUE(g.Obstacle().Left->activeSelf());
    EXPECT_FALSE(g.Obstacle().Right->activeSelf());
}

TEST(GatesController, TheShownHerosGateKeepsItAndStillRedressesAndRaises) {
    Gates g;
    g.Touch(g.Gate("Gate_Korvath_right"));
    g.Frames(2);
    EXPECT_EQ(g.Count("OnChangeCharacter"), 1);
    EXPECT_TRUE(g.HeroThere("Korvath"));
    EXPECT_FALSE(g.HeroThere("Duskren"));
    EXPECT_FALSE(g.HeroThere("Balgrim"));
    EXPECT_EQ(g.Look(0)->name(), "Look_Korvath");
    EXPECT_EQ(g.Look(1)->name(), "Look_Korvath");
    EXPECT_TRUE(g.Obstacle().Right->activeSelf());
    EXPECT_FALSE(g.Obstacle().Left->activeSelf());
}

TEST(GatesController, TheChosenHeroWearsWhatTheShownOneCollected) {
    Gates g;
    g.Touch(g.Piece(0));
    g.Seconds(1.0);
    const auto* korvathHead = g.Body("Korvath").GetBodyData(BodyParts::Head);
    ASSERT_TRUE(korvathHead->PartVisualController->IsFilled);

    g.Touch(g.Gate("Gate_Duskren_left"));
    g.Frames(2);
    const auto* head = g.Body("Duskren").GetBodyData(BodyParts::Head);
    const auto& slot = *head->PartVisualController;
    EXPECT_TRUE(slot.IsFilled);
    EXPECT_EQ(slot.count, 1);
    ASSERT_EQ(slot.CurrentPartOBj.Get(), &g.Snap(0));
    EXPECT_EQ(g.Snap(0).gameObject().parent(), head->PosForBodyPart.Get());
    EXPECT_TRUE(slot.RendersByFill.back()->activeSelf()); // the complete stage shows
    EXPECT_EQ(g.Body("Duskren").GetCountOfParts(), 1);
    // Re-dressed with the rest, and still lost to an obstacle like any worn piece.
    EXPECT_EQ(g.Look(0)->name(), "Look_Duskren");
    g.Body("Duskren").LoseRandomPart();
    EXPECT_EQ(g.Count("OnLosePart"), 1);
    EXPECT_EQ(g.Snap(0).state(), game::Snapable::State::Dropped);
}

TEST(GatesController, AGateWhoseHeroIsNotOnTheLevelChangesNothing) {
    Gates g;
    g.gates().OnChange(CharacterType::Nyssra, true);
    g.Frames(2);
    EXPECT_FALSE(g.gates().IsChanged);
    EXPECT_EQ(g.Count("OnChangeCharacter"), 0);
    EXPECT_TRUE(g.HeroThere("Korvath"));
    EXPECT_TRUE(g.HeroThere("Duskren"));
    EXPECT_TRUE(g.HeroThere("Balgrim"));
    EXPECT_FALSE(g.Obstacle().Right->activeSelf());
    // A real gate still switches afterwards.
    g.Touch(g.Gate("Gate_Duskren_left"));
    EXPECT_EQ(g.Count("OnChangeCharacter"), 1);
}

TEST(GatesController, FortyPiecesChangeOneAFrameInListOrder) {
    Gates g(38);
    ASSERT_EQ(g.gates().PartsOnLevel.size(), 40u);
    const auto look = [&](std::size_t i) { return g.gates().PartsOnLevel[i]->CurrentPart->name(); };
    g.gates().OnChange(CharacterType::Duskren, false);
    EXPECT_EQ(look(0), "Look_Duskren"); // at once
    EXPECT_EQ(look(1), "Look_Korvath");
    g.Frames(38);
    EXPECT_EQ(look(38), "Look_Duskren");
    EXPECT_EQ(look(39), "Look_Korvath");
    g.Frames(1);
    EXPECT_EQ(look(39), "Look_Duskren"); // 39 frames after the switch
}

TEST(GatesController, RedressingSkipsPiecesGoneOrWithoutTheHerosLookAndGoesOn) {
    Gates g(2);
    g.w.rt.Destroy(g.Piece(1));
    auto& parts = g.Snap(2).SnapableData.SnapableParts;
    std::erase_if(parts, [](const game::SnapablePartVisual& v) {
        return v.CharacterType == CharacterType::Duskren;
    });
    g.Frames(1);
    g.gates().OnChange(CharacterType::Duskren, false);
    g.Frames(4);
    EXPECT_EQ(g.Look(0)->name(), "Look_Duskren");
    EXPECT_EQ(g.Look(2)->name(), "Look_Korvath"); // keeps the look it has
    EXPECT_EQ(g.Look(3)->name(), "Look_Duskren");
}

TEST(GatesController, TheHeadsFlyUpAtTheSwitchAndKeepSpinning) {
    Gates g;
    engine::GameObject& head = g.Object("Track/Section0/Gate_Duskren_left/Head");
    ASSERT_NE(head.GetComponent<game::HeadsVisual>(), nullptr);
    const float yaw = head.transform().eulerAngles().y;
    g.Touch(g.Gate("Gate_Duskren_left"));
    const float y = head.transform().position().y;
    g.Seconds(2.1);
    EXPECT_NEAR(head.transform().position().y, y + game::HeadsVisual::kFlyHeight, 0.01f);
    EXPECT_NE(head.transform().eulerAngles().y, yaw);
}

} // namespace
