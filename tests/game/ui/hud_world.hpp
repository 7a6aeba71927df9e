#pragma once
// The main scene with its HUD on fake services (an empty level and store after it), started
// and waiting for the first touch of level 0, with helpers to reach the HUD's pieces, end a
// level as the battle would and run seconds of game time.

#include "engine/scene/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/interface.hpp"
#include "engine/ui/text.hpp"
#include "game/core/GameC.hpp"
#include "game/save/SLS.hpp"
#include "game/save/SaveDocument.hpp"
#include "game/save/SaveLoadData.hpp"
#include "game/ui/MenuUI.hpp"
#include "tests/game/support/main_world.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace test {

struct HudWorld {
    MainWorld w;

    explicit HudWorld(int savedLevel = 0, const std::string& savedData = {}) : w(true, savedData) {
        if (savedLevel != 0) {
            // As a returning player's record would hold it.
            w.rt.Run(2);
            data().Game.Level.Value(savedLevel);
            game().RestartLevel();
        }
        w.rt.Run(2);
        EXPECT_TRUE(w.Playable());
    }

    game::GameC& game() const { return *game::GameC::Instance(); }
    game::MenuUI& menu() const { return *game::MenuUI::Instance(); }
    game::SaveLoadData& data() const { return *game::SLS::Data(); }
    engine::ui::Interface& ui() { return w.rt.Module<engine::ui::Interface>(); }

    // The first object of that name, active or not.
    engine::GameObject* Any(const std::string& name) const {
        engine::GameObject* found = nullptr;
        w.rt.ForEachObject([&](engine::GameObject& o) {
            if (!found && !o.IsDestroyed() && o.name() == name) found = &o;
        });
        return found;
    }
    bool Shown(const std::string& name) const {
        const engine::GameObject* o = Any(name);
        return o && o->activeInHierarchy();
    }
    template <class T> T& Of(const std::string& name) const {
        engine::GameObject* o = Any(name);
        if (!o || !o->GetComponent<T>()) throw std::runtime_error("no " + name);
        return *o->GetComponent<T>();
    }

    void Seconds(float s) { w.rt.Run(static_cast<int>(std::lround(s * 60.0f))); }

    // The first touch of the level, in the middle of the screen.
    void Touch() { w.Tap(0.5f, 0.5f); }
    // A level won as the zones would end it: diamonds picked up and the landing zone's value.
    void Win(int diamonds, int multiplier) {
        game().DiamondsCurrentLevel = diamonds;
        game().MultiplayerCurrentLevel = multiplier;
        game().LevelEnd(true);
    }
    // A click as a script's `click NAME` makes it; the message when it could not.
    std::string Click(const std::string& name) {
        const auto result = ui().ClickButton(name);
        w.rt.Step();
        return result.clicked ? std::string() : result.message;
    }

    game::SaveLoadData Stored() {
        auto parsed = game::SaveDocument::Parse(w.fakes.profile.prefs().GetString("Data"));
        return parsed.data ? std::move(*parsed.data) : game::SaveLoadData{};
    }
};

} // namespace test
