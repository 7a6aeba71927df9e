// Obstacles sunk until the gate and raised in the chosen side's layout (or left sunk), one piece
// per obstacle whichever of its volumes is touched, the knock's feedback, the slider's round trip,
// the spinner's rate, and a track section turning to its angle, carrying the sections after it
// until it lets go.

#include "engine/camera/camera.hpp"
#include "engine/camera/camera_brain.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "game/run/GatesController.hpp"
#include "game/run/LevelRotator.hpp"
#include "game/run/OBTSCLRotator.hpp"
#include "game/run/Obstecl.hpp"
#include "game/run/PlayerCollisionController.hpp"
#include "game/ui/HitFlash.hpp"
#include "tests/game/run/run_world.hpp"

#include <algorithm>

namespace {

using game::Obstecl;

constexpr const char* kBox = R"({"shape": "box", "size": [1, 1, 1]})";

// Obstacles far to the side: 0 with all three layouts, 1 without "current", 2 whose left
// layout has two blocks, 3 sliding, 4 spinning; two pieces to lose.
std::string ObstacleLevel() {
    return fmt::format(R"({{
      "track": {{"sections": [{{"length": 200, "width": 16}}]}},
      "pointer": {{"position": [0, 0, 3]}},
      "heroes": [{{"type": "Korvath"}}, {{"type": "Duskren"}}],
      "pieces": [{{"slot": "Head", "position": [-7, 1, 100]}}, {{"slot": "Trusi", "position": [-7, 1, 101]}}],
      "obstacles": [
        {{"position": [-7, 1, 60], "layouts": {{"left": [{0}], "right": [{0}], "current": [{0}]}}}},
        {{"position": [-7, 1, 65], "layouts": {{"left": [{0}], "right": [{0}]}}}},
        {{"position": [-7, 1, 70], "layouts": {{
            "left": [{{"shape": "box", "offset": [-1, 0, 0], "size": [1, 1, 1]}},
                     {{"shape": "box", "offset": [1, 0, 0], "size": [1, 1, 1]}}],
            "right": [{0}], "current": [{0}]}}}},
        {{"position": [-5, 1, 80], "slider": {{"start": [-5, 1, 80], "end": [5, 1, 80], "time": 1.0,
                                             "ease": "Linear"}},
          "layouts": {{"left": [{0}], "right": [{0}], "current": [{0}]}}}},
        {{"position": [-7, 1, 85], "spinner": {{"speed": [0, 90, 0]}}}}],
      "decorations": [
        {{"block": {0}, "position": [-7, 1, 40], "rotate": [0, 90, 0], "turnTime": 1, "loop": false}},
        {{"block": {0}, "position": [-7, 1, 45], "rotate": [0, 90, 0], "turnTime": 1}}],
      "finish": {{"position": [0, 0, 150], "endPoint": [0, 0, 154],
                 "dolly": [[6, 2.5, 148], [7, 3.5, 154], [3, 4, 160], [-4, 3.5, 159], [-6, 2.5, 154]]}},
      "enemy": {{"position": [0, 0, 159]}},
      "zones": [{{"position": [0, 0, 172]}}]
    }})",
                       kBox);
}

struct Obstacles : test::RunWorld {
    Obstacles() : RunWorld(ObstacleLevel()) {}

    engine::GameObject& Obj(int i) const {
        return Object(fmt::format("Track/Section0/Obstecl_{}", i));
    }
    Obstecl& Ob(int i) const { return *Obj(i).GetComponent<Obstecl>(); }
    float LocalY(int i) const { return Obj(i).transform().localPosition().y; }
    void Hit(engine::Collider& volume) const {
        Hero().GetComponent<game::PlayerCollisionController>()->OnTriggerEnter(volume);
    }
};

TEST(Obstecl, SunkUntilTheGateThenRisesInTheChosenLayoutOrStaysSunk) {
    struct Case {
        bool right;
    };
    for (const Case c : {Case{false}, Case{true}}) {
        Obstacles o;
        for (int i : {0, 1}) {
            EXPECT_FLOAT_EQ(o.LocalY(i), 1.0f - Obstecl::kSinkDepth) << i;
            EXPECT_FALSE(o.Ob(i).Left->activeSelf()) << i;
            EXPECT_FALSE(o.Ob(i).Right->activeSelf()) << i;
        }
        EXPECT_FALSE(o.Ob(0).Current->activeSelf());
        game::GatesController::Instance()->OnChange(game::CharacterType::Duskren, c.right);
        o.Seconds(0.4);
        EXPECT_GT(o.LocalY(0), 1.0f - Obstecl::kSinkDepth);
        o.Seconds(0.4);
        EXPECT_FLOAT_EQ(o.LocalY(0), 1.0f) << "risen after 0.75 s";
        EXPECT_EQ(o.Ob(0).Left->activeSelf(), !c.right);
        EXPECT_EQ(o.Ob(0).Right->activeSelf(), c.right);
        EXPECT_FALSE(o.Ob(0).Current->activeSelf());
        // Without a "current" layout: sunk and hidden for good.
        EXPECT_FLOAT_EQ(o.LocalY(1), 1.0f - Obstecl::kSinkDepth);
        EXPECT_FALSE(o.Ob(1).Left->activeSelf());
        EXPECT_FALSE(o.Ob(1).Right->activeSelf());
    }
}

TEST(Obstecl, TakesOnePieceWhateverItsVolumesAndHowOftenTouched) {
    Obstacles o;
    o.StartRun();
    auto& contacts = *o.Hero().GetComponent<game::PlayerCollisionController>();
    for (const char* piece : {"Piece_Head_0", "Piece_Trusi_1"})
        contacts.OnTriggerEnter(*o.Object(fmt::format("Track/Section0/{}", piece))
                                     .GetComponents<engine::Collider>()[0]);
    o.Seconds(1.0);
    ASSERT_EQ(o.Body().GetCountOfParts(), 2);
    game::GatesController::Instance()->OnChange(game::CharacterType::Korvath, false);
    o.Frames(1);
    const auto volumes = o.Ob(2).Left->GetComponents<engine::Collider>();
    ASSERT_EQ(volumes.size(), 2u);
    o.Hit(*volumes[0]);
    o.Hit(*volumes[1]); // a second volume of the same obstacle in the same step
    o.Hit(*volumes[0]); // and the first again
    EXPECT_TRUE(o.Ob(2).IsUsed);
    EXPECT_EQ(o.Body().GetCountOfParts(), 1);
    EXPECT_EQ(o.Count("OnLosePart"), 1);
}

// Through the real path, well after the arrival's wobble: the limb the knock pushes is in the
// world, the screen flashes and the view shakes, and within half a second both are over with the
// camera where the director put it.
TEST(Obstecl, AKnockPushesALimbInTheWorldFlashesAndShakesTheView) {
    Obstacles o;
    o.StartRun();
    o.Hero().GetComponent<game::PlayerCollisionController>()->OnTriggerEnter(
        *o.Object("Track/Section0/Piece_Head_0").GetComponents<engine::Collider>()[0]);
    o.Seconds(1.0);
    ASSERT_EQ(o.Body().GetCountOfParts(), 1);
    const auto filled = std::find_if(
        o.Body().PlayerBodyDatas.begin(), o.Body().PlayerBodyDatas.end(),
        [](const game::PlayerBodyData& s) { return s.PartVisualController->IsFilled; });
    ASSERT_NE(filled, o.Body().PlayerBodyDatas.end());
    auto* limb = filled->PosForImpulse->GetComponent<engine::Rigidbody>();
    ASSERT_NE(limb, nullptr);
    EXPECT_FALSE(limb->inWorld()) << "the wobble is over";
    game::GatesController::Instance()->OnChange(game::CharacterType::Korvath, false);
    o.Frames(1);
    auto* flash = game::HitFlash::Instance();
    auto* camera = engine::camera::Camera::Main(o.w.rt);
    auto* brain = camera ? camera->GetComponent<engine::camera::CameraBrain>() : nullptr;
    ASSERT_TRUE(flash && brain);
    EXPECT_FALSE(flash->IsFlashing());

    engine::log::Capture log;
    o.Hit(*o.Ob(0).Left->GetComponents<engine::Collider>()[0]);
    EXPECT_EQ(o.Count("OnLosePart"), 1);
    EXPECT_FALSE(log.Contains("outside the world"));
    EXPECT_TRUE(limb->inWorld());
    EXPECT_LT(limb->velocity().z, -1.0f) << "pushed back";
    EXPECT_TRUE(flash->IsFlashing());
    EXPECT_TRUE(camera->shake().active());

    o.Seconds(0.5);
    EXPECT_FALSE(flash->IsFlashing());
    EXPECT_FALSE(camera->shake().active());
    EXPECT_EQ(camera->transform().position(), brain->output().position);
    EXPECT_EQ(camera->transform().rotation(), brain->output().rotation);
}

TEST(OBSTCLMover, SlidesOneWayPerDurationAndBackWithoutSinking) {
    Obstacles o;
    // Sampled each frame over three seconds: the ends are reached one second apart.
    std::vector<std::pair<double, float>> xs;
    for (int i = 0; i < 180; ++i) {
        o.Frames(1);
        xs.emplace_back(o.w.rt.time().GameTime(), o.Obj(3).transform().localPosition().x);
    }
    EXPECT_FLOAT_EQ(o.Obj(3).transform().localPosition().y, 1.0f); // a slider never sinks
    const auto [lo, hi] = std::minmax_element(xs.begin(), xs.end(),
                                              [](auto& a, auto& b) { return a.second < b.second; });
    EXPECT_NEAR(lo->second, -5.0f, 0.2f);
    EXPECT_NEAR(hi->second, 5.0f, 0.2f);
    EXPECT_NEAR(std::abs(hi->first - lo->first), 1.0, 2.0 * test::kRunDt);
    // The gate shows its layout, in place.
    game::GatesController::Instance()->OnChange(game::CharacterType::Korvath, true);
    EXPECT_TRUE(o.Ob(3).Right->activeSelf());
    EXPECT_FLOAT_EQ(o.Obj(3).transform().localPosition().y, 1.0f);
}

TEST(OBTSCLRotator, TurnsAtItsRateAndInverseTurnsBack) {
    Obstacles o;
    auto& spinner = *o.Obj(4).GetComponent<game::OBTSCLRotator>();
    const auto yaw = [&] { return o.Obj(4).transform().eulerAngles().y; };
    const float before = yaw();
    o.Seconds(0.5);
    EXPECT_NEAR(yaw() - before, 45.0f, 2.0f); // a quarter turn a second
    spinner.InverseRotation();
    o.Seconds(0.5);
    EXPECT_NEAR(yaw(), before, 2.0f);
}

TEST(ObjectRotateControl, AddsItsTurnOnceOrOverAndOver) {
    Obstacles o;
    const auto yaw = [&](int i) {
        return o.Object(fmt::format("Track/Section0/Decoration_{}", i)).transform().eulerAngles().y;
    };
    o.Seconds(1.2);
    EXPECT_NEAR(yaw(0), 90.0f, 0.5f);
    o.Seconds(0.5);
    EXPECT_NEAR(yaw(0), 90.0f, 0.5f) << "a single turn stays where it ended";
    // A looping one starts its turn over every second.
    const float at = yaw(1);
    o.Seconds(1.0);
    EXPECT_NEAR(yaw(1), at, 0.5f);
    o.Seconds(0.25);
    EXPECT_GT(std::abs(yaw(1) - at), 10.0f);
}

constexpr const char* kTurnLevel = R"({
  "track": {"sections": [{"length": 50}, {"length": 50, "heading": 30, "turnAngle": 0,
                                         "turnTime": 0.5, "turnEase": "Linear"},
                         {"length": 100}]},
  "pointer": {"position": [0, 0, 3]},
  "heroes": [{"type": "Korvath"}],
  "diamonds": [[2, 1, 120]],
  "finish": {"position": [0, 0, 150], "endPoint": [0, 0, 154],
             "dolly": [[6, 2.5, 148], [7, 3.5, 154], [3, 4, 160], [-4, 3.5, 159], [-6, 2.5, 154]]},
  "enemy": {"position": [0, 0, 159]},
  "zones": [{"position": [0, 0, 172]}]
})";

TEST(LevelRotator, TurnsToItsAngleCarryingTheNextSectionsThenLetsThemGo) {
    test::RunWorld t(kTurnLevel);
    engine::GameObject& bent = t.Object("Track/Section0/Section1");
    engine::GameObject& next = t.Object("Track/Section0/Section1/Section2");
    engine::GameObject& diamond = t.Object("Track/Section0/Section1/Section2/Diamond_0");
    const auto yaw = [](const engine::GameObject& o) {
        return engine::ToEulerDegrees(o.transform().rotation()).y;
    };
    // Bent from the first frame: the sections after it too.
    EXPECT_NEAR(yaw(bent), 30.0f, 0.01f);
    EXPECT_NEAR(yaw(next), 30.0f, 0.01f);
    EXPECT_GT(diamond.transform().position().x, 30.0f);

    auto& turn = *bent.GetComponent<game::LevelRotator>();
    t.Hero().GetComponent<game::PlayerCollisionController>()->OnTriggerEnter(
        *bent.GetComponent<engine::Collider>());
    t.Seconds(0.25);
    EXPECT_NEAR(yaw(bent), 15.0f, 1.0f);
    EXPECT_NEAR(yaw(next), 15.0f, 1.0f); // carried
    t.Seconds(0.3);
    EXPECT_NEAR(yaw(bent), 0.0f, 0.01f);
    EXPECT_NEAR(yaw(next), 0.0f, 0.01f);
    // Straight again: everything on it is where the file put it.
    const engine::Vec3 at = diamond.transform().position();
    EXPECT_NEAR(at.x, 2.0f, 0.01f);
    EXPECT_NEAR(at.z, 120.0f, 0.01f);
    EXPECT_EQ(next.parent(), &t.Object("Track"));

    // Let go: a later turn of the section leaves the next one where it is.
    turn.angle = 45.0f;
    turn.Rotation();
    t.Seconds(0.6);
    EXPECT_NEAR(yaw(bent), 45.0f, 0.01f);
    EXPECT_NEAR(yaw(next), 0.0f, 0.01f);
}

TEST(LevelRotator, ABentSectionsTriggerReachesAcrossTheWholeTrackBeforeIt) {
    // Turned with its section, a trigger only as wide as the track missed a hero by the edge on
    // the bend's outer side, which then ran off the track.
    test::RunWorld t(kTurnLevel);
    engine::GameObject& bent = t.Object("Track/Section0/Section1");
    const auto* volume = bent.GetComponent<engine::BoxCollider>();
    ASSERT_NE(volume, nullptr);
    const engine::Transform& frame = bent.transform();
    // Where the trigger crosses each line a hero can run along the straight section before it.
    for (const float x : {-6.5f, 0.0f, 6.5f}) {
        bool met = false;
        for (float z = 35.0f; z < 50.0f && !met; z += 0.1f) {
            const engine::Vec3 local = frame.InverseTransformPoint({x, 1.0f, z}) - volume->center();
            const engine::Vec3 half = volume->size() / 2.0f;
            met = std::abs(local.x) <= half.x && std::abs(local.y) <= half.y &&
                  std::abs(local.z) <= half.z;
        }
        EXPECT_TRUE(met) << "a hero at x " << x << " never meets the turn";
    }
}

} // namespace
