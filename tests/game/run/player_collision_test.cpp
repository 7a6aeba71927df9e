// A hero's contacts: which slot a touched piece flies to, the finish once per hero and OnFinish
// once per level, several checks on one volume, and only the shown hero taking contacts.

#include "engine/physics/box_collider.hpp"
#include "game/battle/FinishData.hpp"
#include "game/run/PlayerCollisionController.hpp"
#include "tests/game/run/body_fixture.hpp"
#include "tests/game/run/run_world.hpp"

#include <set>

namespace {

using game::BodyParts;
using game::Snapable;

// Fourteen pieces of the level, one per slot, far down the track where no hero runs into them
// by itself, and the same Head piece twice more.
std::string PieceLevel() {
    std::string pieces;
    for (int i = 0; i < game::kBodyPartCount; ++i)
        pieces += fmt::format(R"({{"slot": "{}", "position": [-7, 1, {}]}},)",
                              game::BodyPartName(static_cast<BodyParts>(i)), 100 + i);
    pieces +=
        R"({"slot": "Head", "position": [-7, 1, 120]}, {"slot": "Head", "position": [-7, 1, 121]})";
    return fmt::format(R"({{
      "track": {{"sections": [{{"length": 200}}]}},
      "pointer": {{"position": [0, 0, 3]}},
      "heroes": [{{"type": "Korvath"}}, {{"type": "Duskren"}}],
      "pieces": [{}],
      "finish": {{"position": [0, 0, 150], "endPoint": [0, 0, 154],
                 "dolly": [[6, 2.5, 148], [7, 3.5, 154], [3, 4, 160], [-4, 3.5, 159], [-6, 2.5, 154]]}},
      "enemy": {{"position": [0, 0, 159]}},
      "zones": [{{"position": [0, 0, 172]}}]
    }})",
                       pieces);
}

struct Contacts : test::RunWorld {
    std::vector<Snapable*> pieces; // in the file's order; they move under their slots once taken

    Contacts() : RunWorld(PieceLevel()) {
        for (std::size_t i = 0; i < 16; ++i) {
            const std::string slot =
                i < 14 ? std::string(game::BodyPartName(static_cast<BodyParts>(i))) : "Head";
            pieces.push_back(Object(fmt::format("Track/Section0/Piece_{}_{}", slot, i))
                                 .GetComponent<Snapable>());
        }
        StartRun();
    }

    Snapable& Piece(std::size_t index) const { return *pieces.at(index); }
    // The hero touches the object's first collider.
    void Touch(engine::GameObject& other, const char* hero = "Korvath") const {
        Hero(hero).GetComponent<game::PlayerCollisionController>()->OnTriggerEnter(
            *other.GetComponents<engine::Collider>().front());
    }
    // The slot a flying piece was sent to: the controller that gets it once it lands.
    void Land() { Seconds(1.0); }
    game::PlayerPartVisualController* Holder(const Snapable& piece, const char* hero = "Korvath") {
        for (const auto& slot : Body(hero).PlayerBodyDatas)
            if (slot.PartVisualController->CurrentPartOBj.Get() == &piece)
                return slot.PartVisualController.Get();
        return nullptr;
    }
};

TEST(PlayerCollision, APieceGoesToItsEmptySlotAndTheNextOneForItToARandomEmptySlot) {
    Contacts c;
    c.Touch(c.Piece(0).gameObject()); // Head
    c.Land();
    const auto* head = c.Body().GetBodyData(BodyParts::Head)->PartVisualController.Get();
    EXPECT_EQ(c.Holder(c.Piece(0)), head);

    // Another Head piece: its slot is filled, so an empty one takes it.
    Snapable& second = c.Piece(14);
    c.Touch(second.gameObject());
    c.Land();
    const auto* holder = c.Holder(second);
    ASSERT_NE(holder, nullptr);
    EXPECT_NE(holder, head);
    EXPECT_EQ(c.Body().GetCountOfParts(), 2);
}

TEST(PlayerCollision, OnACompleteCostumeAPieceGoesToARandomFilledSlot) {
    Contacts c;
    for (std::size_t i = 0; i < 14; ++i)
        c.Touch(c.Piece(i).gameObject());
    c.Land();
    ASSERT_TRUE(c.Body().IsAllFilled());
    EXPECT_EQ(c.Count("OnAllFilled"), 1);
    Snapable& extra = c.Piece(15);
    c.Touch(extra.gameObject());
    c.Land();
    ASSERT_NE(c.Holder(extra), nullptr);
    EXPECT_EQ(c.Body().GetCountOfParts(), 14);
    EXPECT_EQ(c.Count("OnGetPart"), 15);
    EXPECT_EQ(c.Count("OnAllFilled"), 2);
}

TEST(PlayerCollision, OnlyTheHeroThePointerSteersTakesContacts) {
    Contacts c;
    c.Touch(c.Piece(0).gameObject(), "Duskren");
    EXPECT_TRUE(c.Piece(0).IsLying()) << "the hidden hero takes nothing";
    c.Touch(c.Piece(0).gameObject(), "Korvath");
    EXPECT_FALSE(c.Piece(0).IsLying());

    // Once the pointer steers the other hero, contacts are its own.
    c.pointer().GetMover(c.Hero("Duskren").transform(), nullptr);
    c.Touch(c.Piece(1).gameObject(), "Korvath");
    EXPECT_TRUE(c.Piece(1).IsLying());
    c.Touch(c.Piece(1).gameObject(), "Duskren");
    c.Land();
    EXPECT_EQ(c.Holder(c.Piece(1), "Duskren"),
              c.Body("Duskren").GetBodyData(BodyParts::Arm_Left)->PartVisualController.Get());
}

TEST(PlayerCollision, TheFinishWalksEachHeroOnceAndRaisesOnFinishOncePerLevel) {
    Contacts c;
    engine::GameObject& finish = c.Object("Track/Section0/Finish");
    ASSERT_TRUE(finish.CompareTag("Finish"));
    c.Touch(finish);
    c.Touch(finish); // the same volume again
    auto& contacts = *c.Hero().GetComponent<game::PlayerCollisionController>();
    EXPECT_TRUE(contacts.isFinishInvoke);
    c.Seconds(0.6);
    EXPECT_EQ(c.Count("OnShowCinematick"), 1);

    // A second hero reaching the finish (once the pointer steers it) plays nothing again.
    c.pointer().GetMover(c.Hero("Duskren").transform(), nullptr);
    c.Touch(finish, "Duskren");
    c.Seconds(4.0);
    EXPECT_EQ(c.Count("OnShowCinematick"), 1);
    EXPECT_EQ(c.Count("OnEndCinematick"), 1);
    EXPECT_EQ(c.Count("OnFinish"), 1);
}

TEST(PlayerCollision, ASecondFinishVolumeDoesNothing) {
    Contacts c;
    engine::GameObject& other = c.Object("Track/Section0").AddChild("AnotherFinish");
    other.SetTag("Finish");
    other.AddComponent<engine::BoxCollider>().SetTrigger(true);
    other.AddComponent<game::FinishData>().EndPoint = &c.Object("Track/Section0/Finish/EndPoint");
    c.Touch(c.Object("Track/Section0/Finish"));
    c.Touch(other);
    c.Seconds(4.0);
    EXPECT_EQ(c.Count("OnShowCinematick"), 1);
    EXPECT_EQ(c.Count("OnFinish"), 1);
}

TEST(PlayerCollision, OneVolumeCarryingAPieceAndTheFinishTriggersBoth) {
    Contacts c;
    engine::GameObject& piece = c.Piece(3).gameObject();
    piece.SetTag("Finish");
    piece.AddComponent<game::FinishData>().EndPoint = &c.Object("Track/Section0/Finish/EndPoint");
    c.Touch(piece);
    EXPECT_FALSE(c.Piece(3).IsLying()) << "the piece first";
    EXPECT_FALSE(c.Movable().isRun) << "then the finish";
    c.Seconds(4.0);
    EXPECT_EQ(c.Count("OnGetPart"), 1);
    EXPECT_EQ(c.Count("OnFinish"), 1);
}

TEST(PlayerCollision, ABodyLackingThePiecesSlotTakesItInARandomEmptySlotAndABareOneNone) {
    struct Case {
        std::vector<test::SlotSpec> slots;
        bool taken;
    };
    for (const Case& k :
         {Case{{{BodyParts::Head, 2}, {BodyParts::Trusi, 2}}, true}, Case{{}, false}}) {
        test::BodyWorld b(k.slots);
        auto& contacts = b.hero->AddComponent<game::PlayerCollisionController>();
        contacts.CurrentData = b.data;
        engine::GameObject& o = b.w.rt.CreateObject("Boot");
        o.AddComponent<engine::BoxCollider>().SetTrigger(true);
        auto& piece = o.AddComponent<Snapable>();
        piece.SnapableData.BodyPart = BodyParts::Boot_Left;
        b.w.rt.Step();
        contacts.OnTriggerEnter(*o.GetComponent<engine::Collider>());
        for (int i = 0; i < 60; ++i)
            b.w.rt.Step();
        EXPECT_EQ(b.data->GetCountOfParts(), k.taken ? 1 : 0) << k.slots.size() << " slots";
        EXPECT_EQ(piece.IsLying(), !k.taken) << k.slots.size() << " slots";
    }
}

} // namespace
