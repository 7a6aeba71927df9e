// The game's effects: every documented name builds a stopped effect that shows particles as
// soon as it plays and is over within a few seconds, the looping ones until stopped; the build
// options place, tint and scale it; a hero's trails run while they are shown.

#include "engine/anim/particle_effect.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/runtime.hpp"
#include "game/content/EffectNames.hpp"
#include "game/content/GameContent.hpp"
#include "game/content/HeroBody.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace {

using game::content::AddEffect;
using game::content::ContentKind;
using game::content::GameContent;

class EffectsTest : public testing::Test {
  protected:
    // The fixture is constructed anew for each test, so every test starts with its own runtime and
    // an empty scene already loaded. The scene has to be added first, because it is then loaded by
    // its index, 0.
    EffectsTest() {
        rt.AddSceneToBuild("s", nullptr);
        rt.LoadSceneNow(0);
    }
    engine::Runtime rt;
};

TEST_F(EffectsTest, TheCatalogueHoldsExactlyTheDocumentedNames) {
    const auto names = GameContent().Names(ContentKind::Effect);
    // Sets take order and duplicates out of the comparison. Equality fails both for a documented
    // name that isn't registered and for a registered one that isn't documented.
    const std::set<std::string> registered(names.begin(), names.end());
    const std::set<std::string> documented(game::content::kEffectNames.begin(),
                                           game::content::kEffectNames.end());
    EXPECT_EQ(registered, documented);
}

TEST_F(EffectsTest, EachPlaysVisiblyAndIsOverSoonOrWhenStopped) {
    // These two have no end of their own and take the extra branch below; a new looping effect has
    // to be added here or its final check fails.
    const std::set<std::string_view> looping{"VfxOnFlex", "VfxsOnFlight"};
    for (const std::string_view name : game::content::kEffectNames) {
        SCOPED_TRACE(name);
        engine::GameObject& holder = rt.CreateObject("holder");
        engine::ParticleEffect* effect = AddEffect(GameContent(), name, holder);
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(effect->gameObject().name(), "Effect");
        // A frame passes before the check, so an effect that starts by itself would be caught.
        rt.Step();
        EXPECT_FALSE(effect->IsAlive()) << "stopped until played";
        effect->Play();
        rt.Run(3);
        EXPECT_TRUE(effect->IsAlive());
        // Particles are summed over every effect under the holder, because a composite effect may
        // emit from its children and not from its root.
        std::size_t shown = 0;
        for (auto* e : holder.GetComponentsInChildren<engine::ParticleEffect>())
            shown += e->particleCount();
        EXPECT_GT(shown, 0u);
        if (looping.contains(name)) {
            // At 60 frames a second this is five seconds, longer than the three allowed to an
            // effect that ends by itself.
            rt.Run(300);
            EXPECT_TRUE(effect->IsAlive()) << "loops until stopped";
            effect->Stop();
        }
        // A looping effect gets the same 180 frames after Stop, which leaves time for particles
        // already in the air to fade.
        rt.Run(180);
        EXPECT_FALSE(effect->IsAlive()) << "over within three seconds";
    }
}

TEST_F(EffectsTest, OptionsPlaceTintAndScaleAnEffect) {
    engine::GameObject& plain = rt.CreateObject("plain");
    engine::GameObject& varied = rt.CreateObject("varied");
    const engine::Color red = engine::Color::Rgb(255, 0, 0);
    // Both objects get the same effect, so any difference between them comes from the options
    // alone.
    auto* a = AddEffect(GameContent(), "VfxOnGet", plain);
    auto* b = AddEffect(GameContent(), "VfxOnGet", varied,
                        {.offset = {0, 2, 0}, .size = engine::Vec3{2.0f}, .color = red});
    ASSERT_TRUE(a && b);
    EXPECT_EQ(b->gameObject().transform().localPosition(), engine::Vec3(0, 2, 0));
    EXPECT_EQ(b->settings().startColor, red);
    // The plain effect must not be red already, or the tint check above would prove nothing.
    EXPECT_NE(a->settings().startColor, red);
    EXPECT_FLOAT_EQ(b->settings().startSize.max, a->settings().startSize.max * 2.0f);
}

TEST_F(EffectsTest, AnUnknownNameBuildsNothing) {
    engine::GameObject& holder = rt.CreateObject("holder");
    EXPECT_EQ(AddEffect(GameContent(), "Slot/Explode", holder), nullptr);
    EXPECT_EQ(holder.childCount(), 0u);
}

TEST_F(EffectsTest, AHerosTrailsRunWhileShown) {
    const auto body =
        game::content::BuildHeroBody(rt.CreateObject("hero"), game::CharacterType::Tessaro);
    // The trails are still inactive in this frame. Activating them afterwards has to be enough to
    // start them, as nothing here calls Play.
    rt.Step();
    for (engine::GameObject* trail : body.trails)
        trail->SetActive(true);
    rt.Run(10);
    for (engine::GameObject* trail : body.trails)
        EXPECT_GT(trail->GetComponent<engine::ParticleEffect>()->particleCount(), 0u);
}

} // namespace
