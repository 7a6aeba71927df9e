// The content catalogue: every name a level gets by default is there, every registered name
// builds, a name builds its own content (in the asked skin), a piece on the track matches its
// slot's look, and a name the catalogue lacks builds nothing.

#include "engine/render_scene/mesh_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/runtime.hpp"
#include "game/content/GameContent.hpp"
#include "game/content/HeroBody.hpp"
#include "game/content/HeroStyle.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace {

using game::content::ContentKind;
using game::content::GameContent;

// The true argument also brings in inactive objects, so a look's hidden parts count as part of it.
std::vector<engine::render::MeshRenderer*> MeshesOf(const engine::GameObject& look) {
    return look.GetComponentsInChildren<engine::render::MeshRenderer>(true);
}

// Whether some mesh under the look has this base colour.
bool Shows(const engine::GameObject& look, const engine::Color& colour) {
    // The comparison is exact, so a shade that is merely close doesn't count as shown.
    for (const auto* m : MeshesOf(look))
        if (m->material().baseColor == colour) return true;
    return false;
}

TEST(ContentCatalogue, HoldsEveryHerosBodyHeadAndEverySlotsLooks) {
    const auto& content = GameContent();
    // Expectations rather than assertions are used throughout this test, so one run lists every
    // missing name and not just the first.
    for (const auto hero : game::kAllCharacters) {
        const std::string name(game::CharacterName(hero));
        EXPECT_TRUE(content.Has(ContentKind::Body, name)) << name;
        EXPECT_TRUE(content.Has(ContentKind::GateHead, name)) << name;
        // The cast turns the index into a BodyParts value, so the enum has to run from 0 without
        // gaps for each slot to be visited. The name joins hero and slot with a slash, as in
        // "Korvath/Boot_Left".
        for (int s = 0; s < game::kBodyPartCount; ++s) {
            // The name a level file's piece gets for a hero it leaves out.
            const auto look =
                fmt::format("{}/{}", name, game::BodyPartName(static_cast<game::BodyParts>(s)));
            // A piece and a slot look share one name and are told apart by kind alone, so
            // registering one doesn't cover the other.
            EXPECT_TRUE(content.Has(ContentKind::Piece, look)) << look;
            EXPECT_TRUE(content.Has(ContentKind::SlotLook, look)) << look;
        }
    }
    for (const char* shape : {"box", "rounded_box", "sphere", "capsule", "cylinder", "cone",
                              "octahedron", "torus", "wedge", "frustum"})
        EXPECT_TRUE(content.Has(ContentKind::Block, shape)) << shape;
}

TEST(ContentCatalogue, EveryRegisteredNameBuildsSomething) {
    engine::Runtime rt;
    const auto& content = GameContent();
    // Kinds are reached by casting an index, so the walk is complete only while ContentKind runs
    // from 0 to kContentKindCount - 1. The names come from the catalogue itself, which means a
    // newly registered entry is tested without touching this code.
    for (std::size_t k = 0; k < game::content::kContentKindCount; ++k) {
        const auto kind = static_cast<ContentKind>(k);
        for (const std::string& name : content.Names(kind)) {
            SCOPED_TRACE(fmt::format("{} \"{}\"", game::content::KindName(kind), name));
            // Each name gets a fresh object, so what is counted below can't be left over from an
            // earlier build.
            auto& under = rt.CreateObject("under");
            ASSERT_TRUE(content.Build(kind, name, under));
            // A builder may add children or put components straight on the object it is given;
            // either counts as having built something.
            EXPECT_TRUE(under.childCount() > 0 || !under.components().empty());
            // The object passed in belongs to the caller, who may scale it, so a builder has to
            // keep its own scaling on what it creates beneath.
            EXPECT_EQ(under.transform().localScale(), engine::Vec3(1.0f)) << "under unchanged";
        }
    }
}

TEST(ContentCatalogue, ANameBuildsItsOwnLookAndAnUnknownOneBuildsNothing) {
    engine::Runtime rt;
    auto& duskren = rt.CreateObject("a");
    ASSERT_TRUE(GameContent().Build(ContentKind::Piece, "Duskren/Head", duskren));
    EXPECT_TRUE(Shows(duskren, game::content::PaletteOf(game::CharacterType::Duskren).suit));
    // The negative check catches a lookup that hands out the same content for every name, which
    // the positive check alone would miss if that content held both suits.
    EXPECT_FALSE(Shows(duskren, game::content::PaletteOf(game::CharacterType::Korvath).suit));

    auto& unknown = rt.CreateObject("b");
    // Here the hero is known but the slot isn't; the next line asks for a real piece name under
    // the wrong kind. Both failed builds share one object, so the child count at the end covers
    // them together.
    EXPECT_FALSE(GameContent().Build(ContentKind::Piece, "Duskren/Tail", unknown));
    EXPECT_FALSE(GameContent().Build(ContentKind::Body, "Duskren/Head", unknown)); // kinds apart
    EXPECT_EQ(unknown.childCount(), 0u);
}

TEST(ContentCatalogue, SlotLooksComeInTheHerosThreeSkins) {
    engine::Runtime rt;
    using game::SkinType;
    const auto skins = game::content::HeroSkins(game::CharacterType::Korvath);
    // Each skin type is paired with the material HeroSkins gives for it, so the loop compares the
    // catalogue's result with an independent source.
    const std::vector<std::pair<SkinType, engine::render::Material>> cases{
        {SkinType::FreeSkin, skins.FreeSkin},
        {SkinType::DiamondSkin, skins.DiamondSkin},
        {SkinType::AdSkin, skins.ADSkin}};
    for (const auto& [skin, material] : cases) {
        auto& look = rt.CreateObject("look");
        // Build fills this list through the pointer in the options. It is declared inside the loop
        // so that one skin's renderers aren't checked against the next skin's material.
        std::vector<engine::GameObject*> skinned;
        ASSERT_TRUE(GameContent().Build(ContentKind::SlotLook, "Korvath/Boot_Left", look,
                                        {.skin = skin, .skinRenderers = &skinned}));
        // Without this check an empty list would let the loop below pass without comparing
        // anything.
        ASSERT_FALSE(skinned.empty());
        for (const auto* o : skinned)
            EXPECT_EQ(o->GetComponent<engine::render::MeshRenderer>()->material(), material);
    }
}

// A piece that flies into its slot looks like what arrived: every mesh of the slot's look
// (its second look aside, a cape revealed on arrival) is in the piece, in the same shape and
// colour, and the piece names its skin renderers for the gates' re-dressing.
TEST(ContentCatalogue, APieceOnTheTrackShowsItsSlotsLookBigger) {
    engine::Runtime rt;
    for (const auto hero : game::kAllCharacters) {
        for (int s = 0; s < game::kBodyPartCount; ++s) {
            const auto name = fmt::format("{}/{}", game::CharacterName(hero),
                                          game::BodyPartName(static_cast<game::BodyParts>(s)));
            SCOPED_TRACE(name);
            auto& piece = rt.CreateObject("piece");
            auto& look = rt.CreateObject("look");
            std::vector<engine::GameObject*> skinned;
            ASSERT_TRUE(
                GameContent().Build(ContentKind::Piece, name, piece, {.skinRenderers = &skinned}));
            ASSERT_TRUE(GameContent().Build(ContentKind::SlotLook, name, look));
            EXPECT_FALSE(skinned.empty());
            // A multiset keeps repeats, so a look with two equal meshes needs two in the piece.
            // The key is the mesh handle and the red channel, compared exactly.
            std::multiset<std::pair<std::uint32_t, float>> inPiece;
            for (const auto* m : MeshesOf(piece))
                inPiece.insert({m->mesh().value, m->material().baseColor.r});
            for (const auto* m : MeshesOf(look)) {
                // Meshes of the second look are recognised by their object's name prefix, so
                // renaming those objects would make this test demand them in the piece too.
                if (m->gameObject().name().starts_with("Second")) continue;
                const auto it = inPiece.find({m->mesh().value, m->material().baseColor.r});
                ASSERT_NE(it, inPiece.end()) << m->gameObject().name();
                // Erasing through the iterator removes a single entry, so each piece mesh can
                // answer for one look mesh only. Erasing by key would drop all equal entries and
                // make the second of two identical meshes fail.
                inPiece.erase(it);
            }
            // Bigger: its meshes are scaled up from the slot's.
            const auto widest = [](const engine::GameObject& o) {
                // Starting from zero gives a look without meshes a width of 0. Only the mesh
                // object's own local x scale is read, so scaling on a parent in between doesn't
                // count.
                float w = 0.0f;
                for (const auto* m : MeshesOf(o))
                    w = std::max(w, m->gameObject().transform().localScale().x);
                return w;
            };
            // For example, a slot look whose widest mesh is 0.2 needs a piece mesh wider than 0.3.
            EXPECT_GT(widest(piece), widest(look) * 1.5f);
        }
    }
}

TEST(ContentCatalogue, BlocksTakeTheirSizeOffsetAndColourFromTheOptions) {
    engine::Runtime rt;
    auto& holder = rt.CreateObject("holder");
    const engine::Color red = engine::Color::Rgb(200, 10, 10);
    // All six offset and size numbers differ, so swapped axes or an offset used as a size would
    // show up in the checks below.
    ASSERT_TRUE(GameContent().Build(ContentKind::Block, "rounded_box", holder,
                                    {.offset = {1, 2, 3}, .size = {4, 5, 6}, .color = red}));
    // Offset and size land on a child named "Mesh" and not on the holder, so the lookup by name is
    // part of what is tested.
    const engine::GameObject* mesh = holder.Find("Mesh");
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->transform().localPosition(), engine::Vec3(1, 2, 3));
    EXPECT_EQ(mesh->transform().localScale(), engine::Vec3(4, 5, 6));
    EXPECT_EQ(MeshesOf(holder).front()->material().baseColor, red);
    EXPECT_EQ(mesh->GetComponent<engine::render::MeshRenderer>()->mesh(),
              engine::render::BuiltinMesh(engine::render::MeshKind::RoundedBox));
}

} // namespace
