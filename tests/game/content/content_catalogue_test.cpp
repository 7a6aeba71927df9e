// The content catalogue: every name a level gets by default is there, a name builds its own
// content (in the asked skin), and a name the catalogue lacks builds nothing.

#include "engine/render_scene/mesh_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/runtime.hpp"
#include "game/content/GameContent.hpp"
#include "game/content/HeroLooks.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace {

using game::content::ContentKind;
using game::content::GameContent;

const engine::render::Material& MaterialOf(const engine::GameObject& look) {
    const engine::GameObject* mesh = look.Find("Mesh");
    EXPECT_NE(mesh, nullptr);
    return mesh->GetComponent<engine::render::MeshRenderer>()->material();
}

TEST(ContentCatalogue, HoldsEveryHerosBodyHeadAndEverySlotsLooks) {
    const auto& content = GameContent();
    for (const auto hero : game::kAllCharacters) {
        const std::string name(game::CharacterName(hero));
        EXPECT_TRUE(content.Has(ContentKind::Body, name)) << name;
        EXPECT_TRUE(content.Has(ContentKind::GateHead, name)) << name;
        for (int s = 0; s < game::kBodyPartCount; ++s) {
            // The name a level file's piece gets for a hero it leaves out.
            const auto look =
                fmt::format("{}/{}", name, game::BodyPartName(static_cast<game::BodyParts>(s)));
            EXPECT_TRUE(content.Has(ContentKind::Piece, look)) << look;
            EXPECT_TRUE(content.Has(ContentKind::SlotLook, look)) << look;
        }
    }
    for (const char* shape :
         {"box", "rounded_box", "sphere", "capsule", "cylinder", "cone", "octahedron"})
        EXPECT_TRUE(content.Has(ContentKind::Block, shape)) << shape;
}

TEST(ContentCatalogue, ANameBuildsItsOwnLookAndAnUnknownOneBuildsNothing) {
    engine::Runtime rt;
    auto& duskren = rt.CreateObject("a");
    ASSERT_TRUE(GameContent().Build(ContentKind::Piece, "Duskren/Head", duskren));
    EXPECT_EQ(MaterialOf(duskren).baseColor,
              game::content::PaletteOf(game::CharacterType::Duskren).suit);

    auto& unknown = rt.CreateObject("b");
    EXPECT_FALSE(GameContent().Build(ContentKind::Piece, "Duskren/Tail", unknown));
    EXPECT_FALSE(GameContent().Build(ContentKind::Body, "Duskren/Head", unknown)); // kinds apart
    EXPECT_EQ(unknown.childCount(), 0u);
}

TEST(ContentCatalogue, SlotLooksComeInTheHerosThreeSkins) {
    engine::Runtime rt;
    using game::SkinType;
    std::vector<engine::Color> colours;
    for (const auto skin : {SkinType::FreeSkin, SkinType::DiamondSkin, SkinType::AdSkin}) {
        auto& look = rt.CreateObject("look");
        ASSERT_TRUE(
            GameContent().Build(ContentKind::SlotLook, "Korvath/Boot_Left", look, {.skin = skin}));
        colours.push_back(MaterialOf(look).baseColor);
        EXPECT_EQ(colours.back(),
                  game::content::PaletteOf(game::CharacterType::Korvath, skin).trim);
    }
    EXPECT_NE(colours[0], colours[1]);
    EXPECT_NE(colours[0], colours[2]);
}

TEST(ContentCatalogue, BlocksTakeTheirSizeOffsetAndColourFromTheOptions) {
    engine::Runtime rt;
    auto& holder = rt.CreateObject("holder");
    const engine::Color red = engine::Color::Rgb(200, 10, 10);
    ASSERT_TRUE(GameContent().Build(ContentKind::Block, "rounded_box", holder,
                                    {.offset = {1, 2, 3}, .size = {4, 5, 6}, .color = red}));
    const engine::GameObject* mesh = holder.Find("Mesh");
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->transform().localPosition(), engine::Vec3(1, 2, 3));
    EXPECT_EQ(mesh->transform().localScale(), engine::Vec3(4, 5, 6));
    EXPECT_EQ(MaterialOf(holder).baseColor, red);
    EXPECT_EQ(mesh->GetComponent<engine::render::MeshRenderer>()->mesh(),
              engine::render::BuiltinMesh(engine::render::MeshKind::RoundedBox));
}

} // namespace
