// The controllers and clips by name: an assembler builds an animator under the object whose
// descendants hold the rig, and the animation testers a clip player.
#include "engine/anim/animator.hpp"
#include "engine/anim/clip_player.hpp"
#include "engine/scene/game_object.hpp"
#include "game/content/Animations.hpp"
#include "game/content/GameContent.hpp"

namespace game::content {

void RegisterAnimationContent(ContentCatalogue& catalogue) {
    const std::initializer_list<
        std::pair<const char*, std::shared_ptr<const engine::AnimatorController> (*)()>>
        controllers{{"Hero", &HeroAnimatorController},
                    {"Enemy", &EnemyAnimatorController},
                    {"Store", &StoreAnimatorController}};
    for (const auto& [name, controller] : controllers)
        catalogue.Register(ContentKind::Animator, name,
                           [make = controller](engine::GameObject& under, const LookOptions&) {
                               under.AddComponent<engine::Animator>(make());
                           });
    for (const auto* set : {&HeroClips(), &EnemyClips()})
        for (const engine::ClipPtr& clip : *set)
            catalogue.Register(ContentKind::Clip, clip->name(),
                               [clip](engine::GameObject& under, const LookOptions&) {
                                   under.AddComponent<engine::ClipPlayer>(
                                       std::vector<engine::ClipPtr>{clip});
                               });
}

} // namespace game::content
