#pragma once
// The game's main scene on fake services, two small level scenes and the store scene, with the
// store opened from the first level once the saved record has been set up.

#include "engine/scene/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/interface.hpp"
#include "engine/ui/text.hpp"
#include "game/meta/StoreController.hpp"
#include "game/meta/StoreUIController.hpp"
#include "game/run/CharacterSwitcher.hpp"
#include "game/save/SLS.hpp"
#include "game/save/SaveLoadData.hpp"
#include "tests/game/camera/director_world.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace test {

struct StoreWorld {
    DirectorWorld d;

    explicit StoreWorld(const std::function<void(game::GameData&)>& setup = {}) {
        d.RunUntilLevelReady();
        if (setup) setup(saved());
        d.gameC().LoadStore();
        // The store loads, shows its first hero and turns to the skin it wears.
        RunUntil("OnPlatformEndRotate");
        d.w.rt.Run(2);
    }

    game::GameData& saved() const { return game::SLS::Data()->Game; }
    game::StoreController& store() const { return *game::StoreController::Instance(); }
    game::StoreSkinData& Record(game::CharacterType hero) const {
        return game::CharacterSwitcher::GetDataByCharacter(hero);
    }
    engine::GameObject& Object(const std::string& name) const { return d.Object(name.c_str()); }
    // An object by name, or by a path of names below a named one ("DuskrenButton/Lock").
    bool Shown(const std::string& path) const {
        const auto slash = path.find('/');
        engine::GameObject* o = d.w.rt.Find(path.substr(0, slash));
        if (o && slash != std::string::npos) o = o->Find(path.substr(slash + 1));
        return o && o->activeInHierarchy();
    }
    std::string Text(const std::string& name) const {
        return Object(name).GetComponent<engine::ui::Text>()->text();
    }
    bool Usable(const std::string& name) const {
        return Object(name).GetComponent<engine::ui::Button>()->IsInteractable();
    }
    bool Click(const std::string& name) {
        const auto result = d.w.rt.Module<engine::ui::Interface>().ClickButton(name);
        d.w.rt.Step();
        return result.clicked;
    }
    // Steps until the event has been raised once more than now.
    void RunUntil(const std::string& event, int maxFrames = 120) {
        const int seen = d.Raised(event);
        for (int i = 0; i < maxFrames; ++i) {
            d.w.rt.Step();
            if (d.Raised(event) > seen) return;
        }
        throw std::runtime_error("no " + event);
    }
    // Turns the turntable with a selection control and waits until the screen has settled.
    void Turn(const std::string& control) {
        ASSERT_TRUE(Click(control)) << control;
        RunUntil("OnPlatformEndRotate");
        d.w.rt.Run(2);
    }
    float TurntableAngle() const {
        float y = Object("Platform").transform().eulerAngles().y;
        return y > 180.0f ? y - 360.0f : y;
    }
    void WatchVideo() {
        d.w.fakes.ads.Rewarded();
        d.w.fakes.ads.Closed();
        d.w.rt.Step();
    }
};

} // namespace test
