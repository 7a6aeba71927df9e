// A hero's body as the run and the battle rely on it: every hero builds the whole contract (a
// rig of uniquely named bones, fourteen slots anchored on their bones with the stages asked
// for, skin renderers that wear the skin's material), the three skins differ, and the seven
// heroes differ from each other.

#include "engine/anim/particle_effect.hpp"
#include "engine/render_scene/mesh_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/runtime.hpp"
#include "game/content/HeroBody.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <tuple>

namespace {

using engine::GameObject;
using engine::render::MeshRenderer;
using game::BodyParts;
using game::CharacterType;
using game::SkinType;
using game::content::BuildHeroBody;
using game::content::HeroBodyOptions;
using game::content::HeroBodyParts;

// Inactive objects are included because a slot's stages are built switched off; without that their
// meshes would be missed and every stage would look empty.
std::vector<const MeshRenderer*> MeshesUnder(const GameObject& o) {
    std::vector<const MeshRenderer*> out;
    for (const MeshRenderer* m : o.GetComponentsInChildren<MeshRenderer>(true))
        out.push_back(m);
    return out;
}

// Counts the object itself and then recurses into its children, so the whole tree below the
// starting object ends up in the map, which the caller passes in empty.
void CountNames(const GameObject& o, std::map<std::string, int>& names) {
    ++names[o.name()];
    for (std::size_t i = 0; i < o.childCount(); ++i)
        CountNames(o.child(i), names);
}

class HeroBodyTest : public testing::TestWithParam<CharacterType> {
  protected:
    // May be called several times in one test: each call builds on a new object in the same
    // runtime. The returned parts point to objects of that runtime, which is why it is a fixture
    // member that outlives them.
    HeroBodyParts Build(HeroBodyOptions options = {}) {
        return BuildHeroBody(rt.CreateObject("hero"), GetParam(), options);
    }
    engine::Runtime rt;
};

TEST_P(HeroBodyTest, BuildsTheRigTheBareBodyAndEveryAnchorOnItsBone) {
    const HeroBodyParts body = Build();
    ASSERT_NE(body.root, nullptr);
    EXPECT_EQ(body.root->name(), "Body");
    // Bones and names share one index, so this also pins the rig's order to that of kMuscleNames.
    for (std::size_t i = 0; i < engine::kMuscleCount; ++i) {
        ASSERT_TRUE(body.rig.bones[i]) << engine::kMuscleNames[i];
        EXPECT_EQ(body.rig.bones[i]->name(), engine::kMuscleNames[i]);
    }
    for (const auto& end : {body.rig.handLeft, body.rig.handRight, body.rig.footLeft,
                            body.rig.footRight, body.rig.headTop})
        EXPECT_TRUE(end);
    // Clips find bones by name: no other object of the body may carry one.
    std::map<std::string, int> names;
    CountNames(*body.root, names);
    // Indexing the map yields 0 for a name that was never counted, so this fails for a missing
    // bone as well as for a duplicated one.
    for (const std::string_view bone : engine::kMuscleNames)
        EXPECT_EQ(names[std::string(bone)], 1) << bone;

    ASSERT_FALSE(body.bareBody.empty());
    // The bare body is visible from the start, unlike the trails and the slot stages, which wait
    // to be switched on.
    for (const GameObject* bare : body.bareBody) {
        EXPECT_TRUE(bare->activeSelf());
        EXPECT_FALSE(MeshesUnder(*bare).empty());
    }
    ASSERT_NE(body.diamondAnchor, nullptr);
    EXPECT_TRUE(body.diamondAnchor->IsChildOf(*body.root));
    ASSERT_EQ(body.trails.size(), 4u);
    for (const GameObject* trail : body.trails) {
        EXPECT_FALSE(trail->activeSelf());
        EXPECT_NE(trail->GetComponent<engine::ParticleEffect>(), nullptr);
    }

    ASSERT_EQ(body.slots.size(), static_cast<std::size_t>(game::kBodyPartCount));
    for (std::size_t s = 0; s < body.slots.size(); ++s) {
        const auto& slot = body.slots[s];
        SCOPED_TRACE(game::BodyPartName(slot.part));
        // A body built with default options can therefore be indexed by BodyParts. That doesn't
        // hold once the options name their own slots, as a later test shows.
        EXPECT_EQ(slot.part, static_cast<BodyParts>(s)) << "in BodyParts order";
        ASSERT_NE(slot.anchor, nullptr);
        // The anchor has to be a direct child of the bone its slot names; an extra object in
        // between would fail here.
        EXPECT_EQ(slot.anchor->parent(), body.rig.bones[engine::Index(slot.muscle)].Get());
        EXPECT_EQ(slot.anchor->name(), fmt::format("PosForBodyPart_{}", BodyPartName(slot.part)));
    }
}

// Stage 0 is the empty slot; each stage after it shows more of the piece; the last is whole.
TEST_P(HeroBodyTest, SlotsHaveTheStagesAskedForGrowingToTheCompletePiece) {
    // Two is the smallest case, with just the empty and the whole stage; three and five add steps
    // in between.
    for (const int stages : {2, 3, 5}) {
        SCOPED_TRACE(fmt::format("{} stages", stages));
        HeroBodyOptions options;
        options.stagesPerSlot = stages;
        const HeroBodyParts body = Build(options);
        for (const auto& slot : body.slots) {
            SCOPED_TRACE(game::BodyPartName(slot.part));
            ASSERT_EQ(slot.stages.size(), static_cast<std::size_t>(stages));
            // The second list of stages is optional, but when present it runs parallel to the
            // first, so one stage index serves both.
            EXPECT_TRUE(slot.stages1.empty() || slot.stages1.size() == slot.stages.size());
            EXPECT_TRUE(MeshesUnder(*slot.stages.front()).empty());
            // Holds the mesh count of the previous stage. Equal counts are allowed, so 0, 2, 2, 5
            // passes while 0, 3, 2 fails. The first stage was just checked to be empty, and the
            // check after the loop makes sure the last one isn't.
            std::size_t shown = 0;
            for (const GameObject* stage : slot.stages) {
                // No stage is shown after building, not even the first; whoever uses the body has
                // to activate the one it wants.
                EXPECT_FALSE(stage->activeSelf());
                EXPECT_EQ(stage->parent(), slot.anchor);
                EXPECT_GE(MeshesUnder(*stage).size(), shown);
                shown = MeshesUnder(*stage).size();
            }
            EXPECT_GT(shown, 0u);
            ASSERT_FALSE(slot.skinRenderers.empty());
            for (const GameObject* skin : slot.skinRenderers) {
                EXPECT_TRUE(skin->IsChildOf(*slot.anchor));
                EXPECT_NE(skin->GetComponent<MeshRenderer>(), nullptr);
            }
            // Not every slot needs a cap, so a null pointer is accepted here and has to be
            // expected by users of the slot.
            if (slot.cap) {
                EXPECT_FALSE(slot.cap->activeSelf());
            }
        }
    }
}

TEST_P(HeroBodyTest, BuildsOnlyTheSlotsAskedForInTheirOrder) {
    HeroBodyOptions options;
    // The list is both a filter and an order: the results come back as requested, so slots[0] is
    // Trusi here.
    options.slots = {BodyParts::Trusi, BodyParts::Head};
    const HeroBodyParts body = Build(options);
    ASSERT_EQ(body.slots.size(), 2u);
    EXPECT_EQ(body.slots[0].part, BodyParts::Trusi);
    EXPECT_EQ(body.slots[1].part, BodyParts::Head);
}

TEST_P(HeroBodyTest, SkinRenderersWearTheSkinTheBodyWasBuiltIn) {
    const game::SkinMaterial skins = game::content::HeroSkins(GetParam());
    EXPECT_EQ(skins.CharacterType, GetParam());
    const std::vector<std::pair<SkinType, engine::render::Material>> cases{
        {SkinType::FreeSkin, skins.FreeSkin},
        {SkinType::DiamondSkin, skins.DiamondSkin},
        {SkinType::AdSkin, skins.ADSkin}};
    for (const auto& [skin, material] : cases) {
        HeroBodyOptions options;
        options.skin = skin;
        // Looping over a member of the returned temporary is sound because the range binds to that
        // member directly, which keeps the whole HeroBodyParts alive until the loop ends. Going
        // through an accessor function would not extend its life in the same way before C++23.
        for (const auto& slot : Build(options).slots)
            for (const GameObject* o : slot.skinRenderers)
                EXPECT_EQ(o->GetComponent<MeshRenderer>()->material(), material)
                    << BodyPartName(slot.part);
    }
    // The diamond skin reads as precious: it glows a little and shines more than the free one.
    EXPECT_GT(skins.DiamondSkin.emissive.r + skins.DiamondSkin.emissive.g +
                  skins.DiamondSkin.emissive.b,
              0.05f);
    // Strictly greater, so giving both skins the same specular value fails.
    EXPECT_GT(skins.DiamondSkin.specular, skins.FreeSkin.specular);
}

// The hero's name becomes the end of each test's name, so GoogleTest needs it to be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(EveryHero, HeroBodyTest, testing::ValuesIn(game::kAllCharacters),
                         [](const testing::TestParamInfo<CharacterType>& info) {
                             return std::string(game::CharacterName(info.param));
                         });

// Sums the absolute differences of red, green and blue and leaves alpha out. For (0.2, 0.4, 0.6)
// and (0.3, 0.4, 0.5) that is 0.1 + 0 + 0.1 = 0.2.
float Distance(const engine::Color& a, const engine::Color& b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

TEST(HeroSkins, TheThreeSkinsOfEveryHeroDifferVisibly) {
    const auto all = game::content::AllHeroSkins();
    // The loop indexes kAllCharacters with positions from this list, so the sizes have to agree
    // before it starts.
    ASSERT_EQ(all.size(), game::kAllCharacters.size());
    for (std::size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE(game::CharacterName(game::kAllCharacters[i]));
        EXPECT_EQ(all[i].CharacterType, game::kAllCharacters[i]);
        // The three comparisons cover each pair of skins, since two skins can both differ from a
        // third and still look alike.
        EXPECT_GT(Distance(all[i].FreeSkin.baseColor, all[i].DiamondSkin.baseColor), 0.2f);
        EXPECT_GT(Distance(all[i].FreeSkin.baseColor, all[i].ADSkin.baseColor), 0.2f);
        EXPECT_GT(Distance(all[i].DiamondSkin.baseColor, all[i].ADSkin.baseColor), 0.2f);
    }
}

// What a complete hero shows: each mesh's kind and colour, rounded so near-equal shades match.
using Look = std::multiset<std::tuple<std::uint32_t, int, int, int>>;

// Builds a new body and gathers the meshes of each slot's final stage, its cap and the final stage
// of its second list. Nothing has to be activated, because MeshesUnder also sees inactive objects.
// When headOnly is given, the Head slot's entries are added to it as well; it isn't cleared first.
Look CompleteLook(engine::Runtime& rt, CharacterType hero, Look* headOnly = nullptr) {
    const HeroBodyParts body = BuildHeroBody(rt.CreateObject("hero"), hero);
    Look look;
    for (const auto& slot : body.slots) {
        // The cap goes in even when it is null, and the loop below skips it.
        std::vector<const GameObject*> shown{slot.stages.back(), slot.cap};
        if (!slot.stages1.empty()) shown.push_back(slot.stages1.back());
        for (const GameObject* o : shown) {
            if (!o) continue;
            for (const MeshRenderer* m : MeshesUnder(*o)) {
                const engine::Color c = m->material().baseColor;
                // The casts cut off the fraction: channels of 0.52 and 0.58 both become 5.
                const auto key =
                    std::make_tuple(m->mesh().value, static_cast<int>(c.r * 10),
                                    static_cast<int>(c.g * 10), static_cast<int>(c.b * 10));
                look.insert(key);
                if (headOnly && slot.part == BodyParts::Head) headOnly->insert(key);
            }
        }
    }
    return look;
}

TEST(HeroLooks, TheSevenHeroesDifferInColourAndInSilhouette) {
    engine::Runtime rt;
    std::vector<Look> looks, heads;
    std::vector<engine::Color> suits;
    for (const CharacterType hero : game::kAllCharacters) {
        // Declared inside the loop so that each hero's headgear starts from an empty set.
        Look head;
        looks.push_back(CompleteLook(rt, hero, &head));
        heads.push_back(head);
        suits.push_back(game::content::HeroSkins(hero).FreeSkin.baseColor);
    }
    for (std::size_t a = 0; a < looks.size(); ++a) {
        // Starting after a compares each pair once and never a hero with itself; seven heroes give
        // 21 pairs.
        for (std::size_t b = a + 1; b < looks.size(); ++b) {
            SCOPED_TRACE(fmt::format("{} and {}", CharacterName(game::kAllCharacters[a]),
                                     CharacterName(game::kAllCharacters[b])));
            EXPECT_NE(looks[a], looks[b]);
            EXPECT_GT(Distance(suits[a], suits[b]), 0.25f) << "suit colours too close";
            // Headgear tells them apart even in one colour: different kinds or counts of shapes.
            std::multiset<std::uint32_t> shapesA, shapesB;
            // Only the mesh kind is kept from each entry. As the sets count repeats, two cones
            // differ from one cone, while the same shapes in other colours still count as equal.
            for (const auto& k : heads[a])
                shapesA.insert(std::get<0>(k));
            for (const auto& k : heads[b])
                shapesB.insert(std::get<0>(k));
            EXPECT_NE(shapesA, shapesB) << "headgear of the same shapes";
        }
    }
}

// A hero stays a few dozen meshes, so a level frame keeps within its budget.
TEST(HeroLooks, ACompleteHeroIsAFewDozenMeshes) {
    engine::Runtime rt;
    for (const CharacterType hero : game::kAllCharacters) {
        const HeroBodyParts body = BuildHeroBody(rt.CreateObject("hero"), hero);
        std::size_t shown = 0;
        for (const GameObject* bare : body.bareBody)
            shown += MeshesUnder(*bare).size();
        // CompleteLook builds a second body for the same hero but counts only slot meshes, so the
        // bare body added above isn't counted twice. Repeated meshes each add to the size.
        shown += CompleteLook(rt, hero).size();
        EXPECT_LE(shown, 64u) << CharacterName(hero);
    }
}

} // namespace
