#pragma once
// A hero's body model built in code in the main scene: PlayerData with a list of slots, each
// with its stage looks, a CAP, an arrival effect and a body piece to push, plus a bare body; the
// game controller's costume events are recorded as "F" (OnAllFilled) and "D" (OnAllDisfilled).

#include "engine/anim/particle_effect.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "engine/scene/game_object.hpp"
#include "game/core/GameC.hpp"
#include "game/run/PlayerData.hpp"
#include "game/run/PlayerPartVisualController.hpp"
#include "game/run/Snapable.hpp"
#include "tests/game/support/main_world.hpp"

#include <fmt/format.h>
#include <string>
#include <utility>
#include <vector>

namespace test {

struct SlotSpec {
    game::BodyParts part = game::BodyParts::Head;
    int stages = 2;
};

struct BodyWorld {
    MainWorld w;
    engine::GameObject* hero = nullptr;
    game::PlayerData* data = nullptr;
    std::vector<game::PlayerPartVisualController*> slots;
    std::vector<std::vector<engine::GameObject*>> stages;
    std::vector<engine::GameObject*> caps;
    std::vector<engine::Rigidbody*> bodies;
    std::vector<engine::ParticleEffect*> effects;
    engine::GameObject* bare = nullptr;
    std::string costume; // "F" and "D", in the order raised

    explicit BodyWorld(const std::vector<SlotSpec>& specs) {
        w.rt.Step(); // the game controller's first frame
        hero = &w.rt.CreateObject("Hero");
        data = &hero->AddComponent<game::PlayerData>();
        for (const SlotSpec& spec : specs) {
            engine::GameObject& slot = hero->AddChild(std::string(game::BodyPartName(spec.part)));
            auto& controller = slot.AddComponent<game::PlayerPartVisualController>();
            std::vector<engine::GameObject*> looks;
            for (int s = 0; s < spec.stages; ++s) {
                looks.push_back(&slot.AddChild(fmt::format("Stage{}", s)));
                controller.RendersByFill.emplace_back(looks.back());
            }
            caps.push_back(&slot.AddChild("CAP"));
            caps.back()->SetActive(false);
            controller.CAP = caps.back();
            auto& effect = slot.AddChild("VfxOnGet").AddComponent<engine::ParticleEffect>();
            controller.VfxOnGet = &effect;
            engine::GameObject& piece = slot.AddChild("PosForImpulse");
            auto& body = piece.AddComponent<engine::Rigidbody>(2.0f);
            body.SetUseGravity(false);
            piece.AddComponent<engine::SphereCollider>(0.2f);
            game::PlayerBodyData record;
            record.BodyPart = spec.part;
            record.PosForBodyPart = &slot.AddChild("PosForBodyPart");
            record.PosForImpulse = &piece;
            record.PartVisualController = &controller;
            data->PlayerBodyDatas.push_back(record);
            slots.push_back(&controller);
            stages.push_back(std::move(looks));
            bodies.push_back(&body);
            effects.push_back(&effect);
        }
        bare = &hero->AddChild("BareBody");
        auto& bareController =
            hero->AddChild("Bare").AddComponent<game::PlayerPartVisualController>();
        bareController.RendersByFill.emplace_back(bare);
        data->AllHumanPartsVisualController = &bareController;
        game::GameC& game = *game::GameC::Instance();
        game.OnAllFilled.Add([this] { costume += "F"; }, hero);
        game.OnAllDisfilled.Add([this] { costume += "D"; }, hero);
        w.rt.Step(); // their first frames
    }

    // A piece object for a slot to hold.
    game::Snapable& Piece() {
        engine::GameObject& o = w.rt.CreateObject(fmt::format("Piece{}", pieces++));
        return o.AddComponent<game::Snapable>();
    }
    // Index of the one stage look shown, -1 for none, -2 for several.
    int Shown(std::size_t slot) const {
        int shown = -1;
        for (std::size_t s = 0; s < stages[slot].size(); ++s)
            if (stages[slot][s]->activeSelf()) shown = shown == -1 ? static_cast<int>(s) : -2;
        return shown;
    }

    int pieces = 0;
};

} // namespace test
