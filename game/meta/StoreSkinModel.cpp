/*
 * Makes templates that build a hero's body in one skin, dress it fully and give it a one-shot
 * selection animation. When a template runs, the body comes first, since the animation's tracks
 * are addressed by the paths of its bones; the animator is then added and handed to
 * SkinController. The clip is computed from curves rather than stored keys, with the hop and spin
 * on the body's root and the arm swing on the two upper arms.
 */
#include "game/meta/StoreSkinModel.hpp"

#include "engine/anim/animation_clip.hpp"
#include "engine/anim/animator.hpp"
#include "engine/anim/animator_controller.hpp"
#include "engine/scene/game_object.hpp"
#include "game/content/HeroBody.hpp"
#include "game/meta/SkinController.hpp"

#include <cmath>
#include <numbers>
#include <string>

namespace game {

namespace {

constexpr float kSelectSeconds = 0.9f;
constexpr float kHopHeight = 0.35f;
constexpr float kArmsUpDegrees = 150.0f;

const char* FieldOf(SkinType skin) {
    switch (skin) {
    case SkinType::FreeSkin:
        return "freeSkin";
    case SkinType::DiamondSkin:
        return "diamondSkin";
    case SkinType::AdSkin:
        return "adSkin";
    }
    return "skin";
}

// The path from `root` down to `bone` ("Body/Hips/Spine"), so a track finds exactly that bone.
std::string PathFrom(const engine::GameObject& root, const engine::GameObject& bone) {
    std::string path = bone.name();
    // Stops below `root`, so the model's own name is not part of the path.
    for (const engine::GameObject* o = bone.parent(); o && o != &root; o = o->parent())
        path = o->name() + "/" + path;
    return path;
}

// 0 -> 1 -> 0 over the clip, smooth at both ends.
float Swell(float t) {
    return std::sin(std::numbers::pi_v<float> * t);
}
// 0 -> 1, easing in and out.
float Smooth(float t) {
    // The slope is zero at 0 and 1, and halfway the result is 0.5; t = 0.25 gives 0.0625 * 2.5,
    // about 0.156.
    return t * t * (3.0f - 2.0f * t);
}

engine::BoneTrack ArmTrack(const engine::GameObject& model, const engine::GameObject* arm,
                           float side) {
    // An empty track has no pose function, which is how SkinSelectionController drops an arm the
    // rig does not have.
    if (!arm) return {};
    return {PathFrom(model, *arm), [side](float t, engine::BonePose& pose) {
                pose.rotation =
                    engine::AngleAxisDegrees(side * kArmsUpDegrees * Swell(t), engine::kForward) *
                    pose.rotation;
            }};
}

content::HeroBodyOptions WithSkin(SkinType skin) {
    content::HeroBodyOptions options;
    options.skin = skin;
    return options;
}

} // namespace

void PutWholeCostumeOn(const content::HeroBodyParts& body) {
    for (const content::HeroSlotParts& slot : body.slots) {
        // Reached only when the list has an entry, so back() is valid; an empty list is passed
        // over.
        for (engine::GameObject* stage : slot.stages)
            if (stage) stage->SetActive(stage == slot.stages.back());
        for (engine::GameObject* stage : slot.stages1)
            if (stage) stage->SetActive(stage == slot.stages1.back());
        if (slot.cap) slot.cap->SetActive(true);
    }
}

std::shared_ptr<const engine::AnimatorController>
SkinSelectionController(const engine::GameObject& model, const content::HeroBodyParts& body) {
    engine::ClipDefinition clip{.name = "Select", .duration = kSelectSeconds, .loop = false};
    if (body.root) {
        clip.tracks.push_back({PathFrom(model, *body.root), [](float t, engine::BonePose& pose) {
                                   // Hop and spin end at 60 % of the clip, 0.54 s of 0.9 s, while
                                   // the arms use its whole length. The hop peaks at t = 0.3 with
                                   // 0.35 units. The clamp holds the ending: without it Swell
                                   // would go negative past t = 0.6 and push the body below its
                                   // rest height.
                                   pose.position.y += kHopHeight * Swell(std::min(1.0f, t / 0.6f));
                                   pose.rotation =
                                       engine::AngleAxisDegrees(
                                           360.0f * Smooth(std::min(1.0f, t / 0.6f)), engine::kUp) *
                                       pose.rotation;
                               }});
    }
    const auto bone = [&](engine::Muscle m) { return body.rig.bones[engine::Index(m)].Get(); };
    for (auto track : {ArmTrack(model, bone(engine::Muscle::UpperArmLeft), -1.0f),
                       ArmTrack(model, bone(engine::Muscle::UpperArmRight), 1.0f)})
        if (track.pose) clip.tracks.push_back(std::move(track));

    auto controller = std::make_shared<engine::AnimatorController>("StoreSkin");
    controller->AddParameter("OnSelect", engine::ParameterKind::Trigger);
    controller->AddState({.name = "Idle"});
    controller->AddState({.name = "Select", .clip = engine::MakeClip(std::move(clip))});
    // Leaving out `from` lets the trigger act in either state.
    controller->AddTransition({.to = "Select",
                               .conditions = {{.parameter = "OnSelect"}},
                               .duration = 0.05f,
                               .canTransitionToSelf = true});
    controller->AddTransition(
        {.from = "Select", .to = "Idle", .hasExitTime = true, .exitTime = 1.0f, .duration = 0.1f});
    return controller;
}

engine::Template SkinModelTemplate(CharacterType hero, SkinType skin) {
    // Hero and skin are captured by value because the function runs later, when the template is
    // instantiated.
    return {FieldOf(skin), [hero, skin](engine::GameObject& model) {
                const content::HeroBodyParts body =
                    content::BuildHeroBody(model, hero, WithSkin(skin));
                PutWholeCostumeOn(body);
                auto& animator =
                    model.AddComponent<engine::Animator>(SkinSelectionController(model, body));
                auto& skinController = model.AddComponent<SkinController>();
                skinController.anim = &animator;
            }};
}

} // namespace game
