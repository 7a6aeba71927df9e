/*
 * Builds the store scene in code and connects its controls. The canvas comes first, then the
 * turntable with its three skin points, then the buying and store controllers, the latter being
 * handed the points and the turntable. A hero button's click goes to the button row and the store
 * controller, a skin selection to the turntable, a payment to the buying controller, and quitting
 * to the store controller.
 */
#include "game/meta/MetaAssembler.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/button.hpp"
#include "game/content/MeshPieces.hpp"
#include "game/meta/PlatformController.hpp"
#include "game/meta/StoreButtonController.hpp"
#include "game/meta/StoreBuyController.hpp"
#include "game/meta/StoreCanvas.hpp"
#include "game/meta/StoreController.hpp"
#include "game/meta/StoreLayout.hpp"
#include "game/meta/StoreSkinModel.hpp"
#include "game/run/LevelSkyboxSetter.hpp"

namespace game {

namespace {

using engine::Color;
using engine::GameObject;
using engine::render::MeshKind;

constexpr engine::render::SkyGradient kStoreSky{Color::Rgb(46, 36, 92), Color::Rgb(150, 110, 190),
                                                Color::Rgb(60, 48, 100)};

// `frontAngle` is the platform turn that brings this point to the front, the same constant the
// turntable's selection methods rotate to. The point is the platform's child, so its pedestal
// turns with it.
GameObject& SkinPoint(GameObject& platform, const char* name, float frontAngle) {
    GameObject& point = platform.AddChild(name);
    point.transform().SetLocalPosition(StoreLayout::SkinPoint(frontAngle));
    // A low pedestal under each skin model.
    content::AddMesh(point, "Pedestal", MeshKind::Cylinder, {0.0f, 0.03f, 0.0f}, {1.3f, 0.1f, 1.3f},
                     content::Plain(Color::Rgb(235, 225, 250), 0.5f));
    return point;
}

// Gives each hero its three skins in the order free, video, diamond. The saved `SkinUsedByNow`
// that PlatformController reads counts 0 free, 1 diamond, 2 video, so a position in this list is
// not that number.
std::vector<CharacterSkin> StoreSkins() {
    std::vector<CharacterSkin> skins;
    for (const CharacterType hero : kAllCharacters) {
        CharacterSkin entry{hero, {}};
        for (const SkinType skin : {SkinType::FreeSkin, SkinType::AdSkin, SkinType::DiamondSkin})
            entry.Skins.push_back({skin, SkinModelTemplate(hero, skin)});
        skins.push_back(std::move(entry));
    }
    return skins;
}

} // namespace

void AssembleStore(engine::Scene& scene, engine::AdService& ads) {
    // The screen and the turntable first: their first frames come before the store
    // controller's, so both listen to it by the time it shows its first hero.
    const StoreCanvasParts screen = BuildStoreCanvas(scene, ads);

    GameObject& root = scene.CreateObject("StoreScene");
    root.transform().SetPosition(StoreLayout::origin);
    root.AddComponent<LevelSkyboxSetter>(kStoreSky);

    GameObject& platform = root.AddChild("Platform");
    // The disc's width follows `skinRadius`: a radius of 2 would give 2 * 2 + 2.2 = 6.2.
    content::AddMesh(
        platform, "Turntable", MeshKind::Cylinder, {0.0f, -0.1f, 0.0f},
        {2.0f * StoreLayout::skinRadius + 2.2f, 0.2f, 2.0f * StoreLayout::skinRadius + 2.2f},
        content::Plain(Color::Rgb(120, 90, 170), 0.3f));
    auto& turntable = platform.AddComponent<PlatformController>();
    GameObject& freePoint = SkinPoint(platform, "freeSkinPoint", StoreLayout::freeSkinAngle);
    GameObject& diamondPoint =
        SkinPoint(platform, "diamondsSkinPoint", StoreLayout::diamondSkinAngle);
    GameObject& adPoint = SkinPoint(platform, "adSkinPoint", StoreLayout::adSkinAngle);

    auto& buy = root.AddComponent<StoreBuyController>(ads);
    auto& store = root.AddComponent<StoreController>(ads);
    store.characterSkins = StoreSkins();
    store.freeSkinPoint = &freePoint;
    store.diamondsSkinPoint = &diamondPoint;
    store.adSkinPoint = &adPoint;
    store.platformController = &turntable;

    StoreButtonController& heroRow = *screen.heroRow;
    // `i` is copied, so each button keeps its own store position, while the two references name
    // components that outlast this function.
    for (int i = 0; i < static_cast<int>(screen.heroButtons.size()); ++i)
        screen.heroButtons[static_cast<std::size_t>(i)]->onClick.Add(
            [&heroRow, &store, i] {
                heroRow.OnActivateNewCharacter(i);
                store.ChangeCharacter(i);
            },
            &store);
    // These turn the platform only; the store learns of the choice from the events the turn
    // raises.
    screen.selectFree->onClick.Add(&turntable, &PlatformController::SelectFreeSkin);
    screen.selectDiamond->onClick.Add(&turntable, &PlatformController::SelectDiamondSkin);
    screen.selectAd->onClick.Add(&turntable, &PlatformController::SelectADSkin);
    screen.diamonds->onClick.Add(&buy, &StoreBuyController::BuyByDiamands);
    screen.ad->onClick.Add(&buy, &StoreBuyController::BuyByAD);
    screen.quit->onClick.Add(&store, &StoreController::Quit);
}

void AssembleLevelMeta(engine::GameObject& /*level*/, const level::MetaSettings& /*meta*/) {}

} // namespace game
