/*
 * Sets up a running game for the camera tests and gives them short ways to find its cameras, see
 * which one is live and drive it by frames and taps. The constructor only fills the build list; a
 * level's objects exist once enough frames have been stepped, so a test calls RunUntilLevelReady
 * before it uses them. Objects are looked up by name on each call, so a lookup made after a level
 * change finds the new level's object. Priorities and OnlyLive write the same text format, one
 * from the world and one as the expected value, so that one comparison covers all six cameras.
 */
#pragma once
// The game's main scene (with its camera director and level loader) on fake services, and a
// build list of level scenes made in code: each holds its three battle cameras, a
// LevelCameraController, a pointer, a hero and a five-waypoint dolly path. The store scene is
// last.

#include "engine/camera/composer.hpp"
#include "engine/camera/dolly_path.hpp"
#include "engine/camera/third_person_follow.hpp"
#include "engine/camera/tracked_dolly.hpp"
#include "engine/camera/virtual_camera.hpp"
#include "engine/ui/interface.hpp"
#include "game/camera/CameraController.hpp"
#include "game/camera/LevelCameraController.hpp"
#include "game/core/GameC.hpp"
#include "game/scenes/StoreScene.hpp"
#include "tests/game/support/main_world.hpp"

#include <fmt/format.h>
#include <string>
#include <vector>

namespace test {

inline void BuildLevelWithCameras(engine::Scene& scene) {
    engine::GameObject& root = scene.CreateObject("Level");
    auto camera = [&root](const char* name) {
        auto& c = root.AddChild(name).AddComponent<engine::camera::VirtualCamera>();
        // Priorities therefore reads "0 0 0" for a level's three cameras until a switch raises one
        // of them.
        c.SetPriority(0);
        return &c;
    };
    auto* fight = camera("fightCamera");
    auto* lastPunch = camera("fightCameraLastPunch");
    auto* finish = camera("finishCamera");
    root.AddComponent<game::LevelCameraController>(*fight, *lastPunch, *finish);
    root.AddChild("Pointer").transform().SetPosition({0, 0, 5});
    root.AddChild("Hero").transform().SetPosition({0, 0, 2});
    root.AddChild("Enemy").transform().SetPosition({0, 0, 90});
    // Counted from 0, the last of the five waypoints is number 4, the path position at which the
    // ride tests expect the dolly to stop.
    root.AddChild("Path").AddComponent<engine::camera::DollyPath>(
        std::vector<engine::Vec3>{{6, 3, 80}, {4, 3, 84}, {0, 3, 86}, {-4, 3, 84}, {-6, 3, 80}});
}

struct DirectorWorld {
    // Both Priorities and OnlyLive walk this list, so its order is the order of the numbers in
    // every expected text, such as "5 6 7 - - -". The names are used for the lookup in the scene
    // and must match it letter for letter.
    static constexpr const char* kCameras[] = {"StoreCamera",          "runcCamera",
                                               "cinematickCamera",     "fightCamera",
                                               "fightCameraLastPunch", "finishCamera"};

    MainWorld w{false};

    // Two levels by default, so that a test can go on from the first to a next one.
    explicit DirectorWorld(int levels = 2) {
        for (int i = 1; i <= levels; ++i)
            w.rt.AddSceneToBuild(fmt::format("Level{}", i), BuildLevelWithCameras);
        w.rt.AddSceneToBuild(std::string(game::kStoreSceneName),
                             game::StoreSceneBuilder(w.fakes.services()));
    }

    game::CameraController& director() const { return *game::CameraController::Instance(); }
    game::GameC& gameC() const { return *game::GameC::Instance(); }
    engine::GameObject& Object(const char* name) const {
        engine::GameObject* o = w.rt.Find(name);
        if (!o) throw std::runtime_error(fmt::format("no object '{}'", name));
        return *o;
    }
    // Returns null for a missing camera, where Object throws: tests use this to ask whether a
    // level is in at all, and Priorities turns the null into "-".
    engine::camera::VirtualCamera* Camera(const char* name) const {
        engine::GameObject* o = w.rt.Find(name);
        return o ? o->GetComponent<engine::camera::VirtualCamera>() : nullptr;
    }
    // Needs the camera to be there, as do the three accessors below. The run and cinematic cameras
    // belong to the main scene and outlast a level, unlike the three battle cameras.
    engine::camera::VirtualCamera& run() const { return *Camera("runcCamera"); }
    engine::camera::ThirdPersonFollow& runBody() const {
        return *run().GetBody<engine::camera::ThirdPersonFollow>();
    }
    engine::camera::Composer& runComposer() const {
        return *run().GetAim<engine::camera::Composer>();
    }
    engine::camera::TrackedDolly& dolly() const {
        return *Camera("cinematickCamera")->GetBody<engine::camera::TrackedDolly>();
    }

    // The live cameras' priorities, in the director's order, e.g. "0 999 0 0 0 0"; a camera
    // that is not there reads "-".
    std::string Priorities() const {
        std::string out;
        for (const char* name : kCameras) {
            const auto* c = Camera(name);
            out +=
                (out.empty() ? "" : " ") + (c ? std::to_string(c->priority()) : std::string("-"));
        }
        return out;
    }
    // "0 999 0 0 0 0" with 999 at the named camera.
    static std::string OnlyLive(const char* live) {
        std::string out;
        // Wrapping the name in a std::string compares the text; two plain char pointers would
        // compare addresses. A name that is not in the list gives six zeros.
        for (const char* name : kCameras)
            out += std::string(out.empty() ? "" : " ") + (name == std::string(live) ? "999" : "0");
        return out;
    }

    // Steps until the level scene is in and has handed its cameras over (its first frame).
    void RunUntilLevelReady(int maxFrames = 30) {
        for (int i = 0; i < maxFrames; ++i) {
            w.rt.Step();
            // The camera alone is not enough: after NextLevel the old level's fight camera can
            // still be found for some frames. The event count must also have passed the one noted
            // last time. If the first level brought it to 1, the next call waits for 2.
            if (Camera("fightCamera") && Raised("OnLevelLoaded") > loadedSeen_) {
                loadedSeen_ = Raised("OnLevelLoaded");
                return;
            }
        }
        throw std::runtime_error("the level did not load");
    }
    // How often the trace shows the event raised.
    int Raised(const std::string& name) const {
        // Counts over the whole trace since the world was made, which is why RunUntilLevelReady
        // compares with an earlier count and does not test for zero.
        int n = 0;
        for (const auto& r : w.trace)
            n += r["type"] == "event" && r["name"] == name ? 1 : 0;
        return n;
    }
    void Press() {
        auto& ui = w.rt.Module<engine::ui::Interface>();
        // Down and up are each followed by a frame of their own, so a press moves the game on by
        // two frames.
        ui.QueuePointer({engine::PointerEvent::Phase::Down, 0, ui.screenSize() * 0.5f});
        w.rt.Step();
        ui.QueuePointer({engine::PointerEvent::Phase::Up, 0, ui.screenSize() * 0.5f});
        w.rt.Step();
    }
    // Adding a half before the cast rounds to the nearest frame: 0.3 s gives 18 frames even if the
    // float product falls just short of 18.
    void Seconds(float s) { w.rt.Run(static_cast<int>(s * 60.0f + 0.5f)); }
    // Call it once the level is in; before that, Object throws for the missing pointer, hero or
    // path.
    void HandTheHeroOver() {
        director().SetStartCamera(&Object("Pointer").transform(), &Object("Hero").transform(),
                                  Object("Path").GetComponent<engine::camera::DollyPath>());
    }

  private:
    int loadedSeen_ = 0;
};

} // namespace test
