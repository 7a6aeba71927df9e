/*
 * Answers questions about a hero's slots by reading IsFilled from each slot's controller; no tally
 * is kept here that could drift from them. Slot records are handed out as copies, but their refs
 * lead to the same controllers, so a change made through a copy counts for the hero. Start links
 * the controllers to this owner and to the bodies they push, and their check for a complete
 * costume needs that link.
 */
#include "game/run/PlayerData.hpp"

#include "engine/physics/puppet/physics_puppet.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render_scene/blob_shadow_caster.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/runtime.hpp"
#include "game/core/Extensions.hpp"
#include "game/run/PlayerPartVisualController.hpp"
#include "game/run/Snapable.hpp"

#include <algorithm>

namespace game {

void PlayerData::Start() {
    const engine::PhysicsPuppet* puppet = Puppet.Get();
    for (PlayerBodyData& slot : PlayerBodyDatas) {
        if (!slot.PosForImpulse && puppet)
            if (engine::Rigidbody* body = puppet->body(slot.Muscle))
                slot.PosForImpulse = &body->gameObject();
        if (PlayerPartVisualController* controller = slot.PartVisualController.Get()) {
            // Copied after the puppet lookup, so the controller gets the body found there; if
            // there is none, its pushes do nothing.
            controller->PostoImpulse = slot.PosForImpulse;
            controller->PlayerData = this;
        }
    }
}

bool PlayerData::Filled(const PlayerBodyData& slot) const {
    const PlayerPartVisualController* controller = slot.PartVisualController.Get();
    // A slot without a controller counts as unfilled, so the costume cannot be complete while it
    // has one.
    return controller && controller->IsFilled;
}

const PlayerBodyData* PlayerData::GetBodyData(BodyParts part) const {
    const auto it = std::find_if(PlayerBodyDatas.begin(), PlayerBodyDatas.end(),
                                 [part](const PlayerBodyData& s) { return s.BodyPart == part; });
    // Points into the vector, so the result must not be kept across a change to PlayerBodyDatas.
    return it == PlayerBodyDatas.end() ? nullptr : &*it;
}

bool PlayerData::IsAllFilled() const {
    return std::all_of(PlayerBodyDatas.begin(), PlayerBodyDatas.end(),
                       [this](const PlayerBodyData& s) { return Filled(s); });
}

int PlayerData::GetCountOfParts() const {
    return static_cast<int>(std::count_if(PlayerBodyDatas.begin(), PlayerBodyDatas.end(),
                                          [this](const PlayerBodyData& s) { return Filled(s); }));
}

int PlayerData::GetMaxPartsCount() const {
    return static_cast<int>(PlayerBodyDatas.size());
}

// Both draws pick from the whole list until one fits, so each is uniform over the slots that
// fit; the callers make sure one does.
PlayerBodyData PlayerData::GetRandomFillPart() {
    // Without a filled slot the loop below would never end; this also covers an empty list.
    if (GetCountOfParts() == 0) return {};
    engine::Random& random = runtime().random();
    for (;;) {
        // With three slots of which two are filled, a draw of the empty one is thrown away and
        // repeated.
        PlayerBodyData slot = Extensions::GetRandom(PlayerBodyDatas, random);
        if (Filled(slot)) return slot;
    }
}

PlayerBodyData PlayerData::GetRandomUnfillPart() {
    // A body without slots counts as all filled, so it leaves here with the empty record instead
    // of drawing from an empty list.
    if (IsAllFilled()) return GetRandomFillPart();
    engine::Random& random = runtime().random();
    for (;;) {
        PlayerBodyData slot = Extensions::GetRandom(PlayerBodyDatas, random);
        if (!Filled(slot)) return slot;
    }
}

void PlayerData::LoseRandomPart() {
    const PlayerBodyData slot = GetRandomFillPart();
    if (PlayerPartVisualController* controller = slot.PartVisualController.Get()) {
        // Raised before the controller changes anything, so the slot still has its old stage and
        // piece at this point. With no filled slot the record has no controller, and nothing is
        // raised.
        OnLosePart.Raise(slot.BodyPart);
        controller->OnLosePart();
    }
}

void PlayerData::TakeOverParts(PlayerData& from) {
    for (const PlayerBodyData& worn : from.PlayerBodyDatas) {
        PlayerPartVisualController* old = worn.PartVisualController.Get();
        // A bare slot is skipped, so the matching slot here keeps its own state. IsFilled is
        // tested beside count because a slot with a single look is filled at count 0.
        if (!old || (old->count <= 0 && !old->IsFilled)) continue;
        const PlayerBodyData* mine = GetBodyData(worn.BodyPart);
        PlayerPartVisualController* controller = mine ? mine->PartVisualController.Get() : nullptr;
        if (!controller) {
            // No slot here can hold the piece, so it is told of the loss before the reference to
            // it is cleared.
            if (Snapable* piece = old->CurrentPartOBj.Get()) piece->OnLose();
            old->CurrentPartOBj = nullptr;
            continue;
        }
        // mine cannot be null here, since the controller was found through it.
        controller->TakeOver(*old, mine->PosForBodyPart.Get());
    }
}

void PlayerData::DisableAllRenders() {
    if (PlayerPartVisualController* bare = AllHumanPartsVisualController.Get())
        bare->DisableAllParts();
    if (engine::render::BlobShadowCaster* shadow = BodyShadow.Get()) shadow->SetEnabled(false);
}

// Not the exact reverse of hiding: DisableAllRenders turns off both look lists of the controller,
// this turns on RendersByFill only.
void PlayerData::EnableAllRenders() {
    if (PlayerPartVisualController* bare = AllHumanPartsVisualController.Get())
        bare->EnableAllHumanParts();
    if (engine::render::BlobShadowCaster* shadow = BodyShadow.Get()) shadow->SetEnabled(true);
}

} // namespace game
