#include "gallery_sheets.hpp"

#include "engine/scene/game_object.hpp"
#include "gallery_stage.hpp"
#include "game/content/GameContent.hpp"
#include "game/content/HeroBody.hpp"

#include <fmt/format.h>

namespace gallery {
namespace {

using engine::Vec3;
using game::BodyParts;
using game::CharacterType;
using game::SkinType;
using game::content::HeroBodyParts;

// Shows a slot as the body model does once it is filled.
void Fill(game::content::HeroSlotParts& slot) {
    slot.stages.back()->SetActive(true);
    if (!slot.stages1.empty() && slot.stages1.back()) slot.stages1.back()->SetActive(true);
    if (slot.cap) slot.cap->SetActive(true);
}

enum class Dress { Bare, Half, Complete };

HeroBodyParts PlaceHero(Stage& stage, CharacterType hero, Vec3 at, float yaw, Dress dress,
                        SkinType skin = SkinType::FreeSkin) {
    engine::GameObject& holder = stage.Add(std::string(game::CharacterName(hero)), at, {0, yaw, 0});
    game::content::HeroBodyOptions options;
    options.skin = skin;
    HeroBodyParts body = game::content::BuildHeroBody(holder, hero, options);
    for (std::size_t i = 0; i < body.slots.size(); ++i)
        if (dress == Dress::Complete || (dress == Dress::Half && i % 2 == 0)) Fill(body.slots[i]);
    return body;
}

float RowX(std::size_t i, std::size_t n, float spacing) {
    return (static_cast<float>(i) - static_cast<float>(n - 1) / 2.0f) * spacing;
}

// The seven in a row, from the front (yaw 180 shows their faces to a camera at -z).
bool HeroRow(engine::render::Renderer& r, const std::filesystem::path& file, Dress dress,
             SkinType skin, bool fromBehind = false) {
    Stage stage;
    stage.AddFloor({20.0f, 8.0f});
    for (std::size_t i = 0; i < game::kAllCharacters.size(); ++i)
        PlaceHero(stage, game::kAllCharacters[i], {RowX(i, 7, 1.5f), 0, 0},
                  fromBehind ? 0.0f : 180.0f, dress, skin);
    if (fromBehind)
        stage.Aim({0, 5.0f, -8.0f}, {0, 1.0f, 0}, 36.0f);
    else
        stage.Aim({0, 1.7f, -9.0f}, {0, 1.15f, 0}, 32.0f);
    return stage.Shoot(r, file, 2100, 900);
}

// One hero where the run starts, through the run camera's lens: 7 up and 9 behind, 60 degrees.
bool RunCamera(engine::render::Renderer& r, const std::filesystem::path& file, Dress dress) {
    Stage stage;
    stage.AddFloor({16.0f, 60.0f}, {0, 0, 20});
    PlaceHero(stage, CharacterType::Korvath, {-2.2f, 0, 0}, 0.0f, dress);
    PlaceHero(stage, CharacterType::Duskren, {2.2f, 0, 3}, 0.0f, dress);
    stage.Aim({0, 7.0f, -9.0f}, {0, 0, 8.0f}, 60.0f);
    return stage.Shoot(r, file, 720, 1280);
}

// A few heroes up close, three-quarters from the front.
bool Closeup(engine::render::Renderer& r, const std::filesystem::path& file, std::size_t first,
             std::size_t count, SkinType skin) {
    Stage stage;
    stage.AddFloor({20.0f, 8.0f});
    for (std::size_t i = 0; i < count; ++i)
        PlaceHero(stage, game::kAllCharacters[first + i], {RowX(i, count, 1.3f), 0, 0}, 155.0f,
                  Dress::Complete, skin);
    stage.Aim({0.8f, 1.6f, -4.6f}, {0, 1.15f, 0}, 40.0f);
    return stage.Shoot(r, file, 1800, 1000);
}

bool Pieces(engine::render::Renderer& r, const std::filesystem::path& file) {
    Stage stage;
    const auto& content = game::content::GameContent();
    for (std::size_t h = 0; h < game::kAllCharacters.size(); ++h) {
        const CharacterType hero = game::kAllCharacters[h];
        for (int s = 0; s < game::kBodyPartCount; ++s) {
            const auto slot = static_cast<BodyParts>(s);
            engine::GameObject& piece = stage.Add(
                "Piece", {RowX(static_cast<std::size_t>(s), 14, 1.6f), 1.0f + 1.6f * (6.0f - h), 0},
                {0, 200, 0});
            content.Build(game::content::ContentKind::Piece,
                          fmt::format("{}/{}", game::CharacterName(hero), game::BodyPartName(slot)),
                          piece);
        }
    }
    stage.Aim({0, 5.8f, -30.0f}, {0, 5.8f, 0}, 22.0f);
    return stage.Shoot(r, file, 2000, 1000);
}

bool Heads(engine::render::Renderer& r, const std::filesystem::path& file) {
    Stage stage;
    const auto& content = game::content::GameContent();
    for (std::size_t i = 0; i < game::kAllCharacters.size(); ++i) {
        engine::GameObject& head = stage.Add("Head", {RowX(i, 7, 1.7f), 1.2f, 0}, {0, 200, 0});
        content.Build(game::content::ContentKind::GateHead,
                      std::string(game::CharacterName(game::kAllCharacters[i])), head);
    }
    stage.Aim({0, 1.6f, -14.0f}, {0, 1.2f, 0}, 30.0f);
    return stage.Shoot(r, file, 1600, 500);
}

Sheet Make(std::string name, std::string about,
           std::function<bool(engine::render::Renderer&, const std::filesystem::path&)> shoot) {
    return {name, std::move(about),
            [name, shoot](engine::render::Renderer& r, const std::filesystem::path& folder) {
                return shoot(r, folder / (name + ".png"));
            }};
}

} // namespace

std::vector<Sheet> Sheets() {
    using R = engine::render::Renderer;
    using Path = std::filesystem::path;
    return {
        Make("heroes-bare", "the seven heroes bare, from the front",
             [](R& r, const Path& f) { return HeroRow(r, f, Dress::Bare, SkinType::FreeSkin); }),
        Make("heroes-half", "every other slot filled, free skin",
             [](R& r, const Path& f) { return HeroRow(r, f, Dress::Half, SkinType::FreeSkin); }),
        Make(
            "heroes-free", "complete costumes, free skin",
            [](R& r, const Path& f) { return HeroRow(r, f, Dress::Complete, SkinType::FreeSkin); }),
        Make("heroes-diamond", "complete costumes, diamond skin",
             [](R& r, const Path& f) {
                 return HeroRow(r, f, Dress::Complete, SkinType::DiamondSkin);
             }),
        Make("heroes-video", "complete costumes, rewarded-video skin",
             [](R& r, const Path& f) { return HeroRow(r, f, Dress::Complete, SkinType::AdSkin); }),
        Make("heroes-back", "complete costumes from behind and above, as the run sees them",
             [](R& r, const Path& f) {
                 return HeroRow(r, f, Dress::Complete, SkinType::FreeSkin, true);
             }),
        Make("closeup-1", "Korvath, Duskren, Balgrim and Gromak up close",
             [](R& r, const Path& f) { return Closeup(r, f, 0, 4, SkinType::FreeSkin); }),
        Make("closeup-2", "Tessaro, Mirelle and Nyssra up close",
             [](R& r, const Path& f) { return Closeup(r, f, 4, 3, SkinType::FreeSkin); }),
        Make("run-bare", "two bare heroes through the run camera's lens",
             [](R& r, const Path& f) { return RunCamera(r, f, Dress::Bare); }),
        Make("run-complete", "two complete heroes through the run camera's lens",
             [](R& r, const Path& f) { return RunCamera(r, f, Dress::Complete); }),
        Make("pieces", "every hero's fourteen pieces as they lie on the track",
             [](R& r, const Path& f) { return Pieces(r, f); }),
        Make("heads", "the heads above the gates", [](R& r, const Path& f) { return Heads(r, f); }),
    };
}

} // namespace gallery
