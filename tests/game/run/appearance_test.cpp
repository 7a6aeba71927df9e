// The hero's saved skin on its model and on re-dressed pieces, the timed removal, and the
// hierarchy divider letting go of its children.

#include "engine/render_scene/mesh_renderer.hpp"
#include "engine/scene/runtime.hpp"
#include "game/content/HeroBody.hpp"
#include "game/run/AutoDestroy.hpp"
#include "game/run/CharacterSwitcher.hpp"
#include "game/run/SkinChangeController.hpp"
#include "game/run/Spliter.hpp"
#include "game/save/StoreSkinData.hpp"
#include "tests/game/run/run_world.hpp"

namespace {

using engine::render::Material;
using game::CharacterType;

// Gromak is among the heroes but the one Head piece starts in Korvath's look, so re-dressing it
// for Gromak is a visible change. Nyssra is absent here, and the piece refuses her below.
constexpr const char* kOneHero = R"({
  "track": {"sections": [{"length": 200}]},
  "pointer": {"position": [0, 0, 3]},
  "heroes": [{"type": "Korvath"}, {"type": "Gromak"}],
  "pieces": [{"slot": "Head", "position": [-7, 1, 100], "initialLook": "Korvath"}],
  "finish": {"position": [0, 0, 150], "endPoint": [0, 0, 154],
             "dolly": [[6, 2.5, 148], [7, 3.5, 154], [3, 4, 160], [-4, 3.5, 159], [-6, 2.5, 154]]},
  "enemy": {"position": [0, 0, 159]},
  "zones": [{"position": [0, 0, 172]}]
})";

// Hands back a reference to the renderer's own material and dereferences the component unchecked,
// so the object passed in must carry a MeshRenderer.
const Material& Worn(engine::GameObject& o) {
    return o.GetComponent<engine::render::MeshRenderer>()->material();
}

TEST(SkinChangeController, DressesTheModelInTheSavedSkinOnItsFirstFrame) {
    const game::SkinMaterial skins = game::content::HeroSkins(CharacterType::Gromak);
    struct Case {
        int saved;
        const Material* worn; // null: left as it is
    };
    // Saved values 0, 1 and 2 pick the free, diamond and ad skin. 3 matches none of them, so the
    // suit must keep its plain material.
    for (const Case c : {Case{0, &skins.FreeSkin}, Case{1, &skins.DiamondSkin},
                         Case{2, &skins.ADSkin}, Case{3, nullptr}}) {
        test::RunWorld t(kOneHero);
        // Saved before the controller's first frame, since that is when the value is read.
        game::CharacterSwitcher::GetDataByCharacter(CharacterType::Gromak).SkinUsedByNow = c.saved;
        engine::GameObject& model = t.w.rt.Find("Level")->AddChild("Model");
        engine::GameObject& suit = model.AddChild("Suit");
        const Material plain{.baseColor = engine::Color::Rgb(1, 2, 3)};
        suit.AddComponent<engine::render::MeshRenderer>(engine::render::MeshKind::Box, plain);
        auto& skin = model.AddComponent<game::SkinChangeController>();
        skin.CharacterType = CharacterType::Gromak;
        skin.HeroPartsRenderer = {&suit};
        skin.freeSkin = skins.FreeSkin;
        skin.diamondSkin = skins.DiamondSkin;
        skin.adSkin = skins.ADSkin;
        t.Frames(1);
        EXPECT_EQ(Worn(suit), c.worn ? *c.worn : plain) << c.saved;
        // A later change of the saved value leaves it as it is.
        game::CharacterSwitcher::GetDataByCharacter(CharacterType::Gromak).SkinUsedByNow = 0;
        // With 1 saved at first, the suit still shows the diamond skin here, though the record now
        // says 0.
        t.Frames(2);
        EXPECT_EQ(Worn(suit), c.worn ? *c.worn : plain) << c.saved;
    }
}

TEST(Snapable, ARedressedPieceWearsTheSkinSavedForTheHero) {
    test::RunWorld t(kOneHero);
    // The value 1 selects DiamondSkin, the material compared at the end. It is set before
    // OnChangeVisual, which puts the skin on during the call.
    game::CharacterSwitcher::GetDataByCharacter(CharacterType::Gromak).SkinUsedByNow = 1;
    auto& piece = *t.Object("Track/Section0/Piece_Head_0").GetComponent<game::Snapable>();
    ASSERT_TRUE(piece.OnChangeVisual(CharacterType::Gromak));
    EXPECT_EQ(piece.CurrentPart->name(), "Look_Gromak");
    EXPECT_FALSE(t.Object("Track/Section0/Piece_Head_0/Look_Korvath").activeSelf());
    const auto& look = piece.SnapableData.SnapableParts;
    const auto gromak = std::find_if(look.begin(), look.end(), [](const auto& v) {
        return v.CharacterType == CharacterType::Gromak;
    });
    // Stops the test before the iterator is dereferenced if the piece has no Gromak entry.
    ASSERT_NE(gromak, look.end());
    // An empty list would let the loop below pass without checking a single renderer.
    ASSERT_FALSE(gromak->RendererToChangeSkin.empty());
    for (const auto& r : gromak->RendererToChangeSkin)
        EXPECT_EQ(Worn(*r), game::content::HeroSkins(CharacterType::Gromak).DiamondSkin);
    // A hero the piece has no look for: it keeps the one it has.
    EXPECT_FALSE(piece.OnChangeVisual(CharacterType::Nyssra));
    EXPECT_EQ(piece.CurrentPart->name(), "Look_Gromak");
}

TEST(AutoDestroy, RemovesItsObjectItsLifetimeAfterBeingEnabled) {
    test::RunWorld t(kOneHero);
    engine::GameObject& o = t.w.rt.Find("Level")->AddChild("Short");
    o.AddComponent<game::AutoDestroy>(1.0f);
    t.Seconds(0.9);
    // Looked up by name each time, because the reference `o` must not be used once the object has
    // been removed.
    EXPECT_NE(t.w.rt.Find("Level")->Find("Short"), nullptr);
    // 0.9 + 0.2 = 1.1 seconds in total, just past the lifetime of 1.0.
    t.Seconds(0.2);
    EXPECT_EQ(t.w.rt.Find("Level")->Find("Short"), nullptr);
}

TEST(Spliter, LetsGoOfItsChildrenKeepingWhereTheyAre) {
    test::RunWorld t(kOneHero);
    engine::GameObject& divider = t.w.rt.Find("Level")->AddChild("-----");
    divider.transform().SetPosition({5.0f, 0.0f, 0.0f});
    engine::GameObject& child = divider.AddChild("Under");
    child.transform().SetLocalPosition({1.0f, 2.0f, 3.0f});
    divider.AddComponent<game::Spliter>();
    t.Frames(1);
    EXPECT_EQ(divider.childCount(), 0u);
    // The child ends up with no parent at all; it is not handed on to Level, the divider's own
    // parent.
    EXPECT_EQ(child.parent(), nullptr);
    // World position before letting go: 5 + 1 = 6 in x, with y and z from the child alone. Keeping
    // the local values instead would give x = 1.
    EXPECT_EQ(child.transform().position(), (engine::Vec3{6.0f, 2.0f, 3.0f}));
}

} // namespace
