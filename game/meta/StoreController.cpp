/*
 * Keeps the store's current hero and rebuilds the three skin models when it changes.
 * ChangeCharacter is the centre: it picks the hero's skin list and saved record, replaces the
 * models at their stand points, tells StoreUIController directly and then raises OnChangeCharacter
 * for other listeners. The model references it leaves behind are what the selection calls use to
 * play an animation. A hero with no skins or no record is logged and ends the change early.
 */
#include "game/meta/StoreController.hpp"

#include "engine/core/log.hpp"
#include "engine/platform/services/ad_service.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/runtime.hpp"
#include "game/core/CoroutineTemplate.hpp"
#include "game/core/GameC.hpp"
#include "game/meta/SkinController.hpp"
#include "game/meta/StoreUIController.hpp"
#include "game/run/CharacterSwitcher.hpp"

#include <algorithm>

namespace game {

StoreController::StoreController(engine::AdService& ads) : ads_(ads) {}

void StoreController::Start() {
    ads_.HideBanner();
    instance_.Claim(*this);
    // One frame later the screen and the turntable listen to this controller.
    CoroutineTemplate::DoAfterNextFrameCoroutine(*this, [this] { ChangeCharacter(0); });
}

void StoreController::ChangeCharacter(int typeNum) {
    const CharacterType type = CharacterSwitcher::ConvertIntToCharacter(typeNum);
    const auto entry =
        std::find_if(characterSkins.begin(), characterSkins.end(),
                     [type](const CharacterSkin& c) { return c.CharacterType == type; });
    if (entry == characterSkins.end()) {
        engine::log::Error("StoreController: no skins for hero {}", CharacterName(type));
        return;
    }
    // Points into characterSkins, so the vector must not grow or be rebuilt while the store shows
    // a hero.
    CurrentCharacterSkin = &*entry;
    CurrentData = GetData(type);
    if (!CurrentData) return;
    SetSkinsObject();
    // Comes after CurrentData is set, because OnCharacterChanged reads the record back from this
    // controller.
    if (StoreUIController* ui = StoreUIController::Instance()) ui->OnCharacterChanged(type);
    OnChangeCharacter.Raise();
}

StoreSkinData* StoreController::GetData(CharacterType type) const {
    try {
        // A failed lookup arrives as an exception; it becomes nullptr here, which ChangeCharacter
        // tests before touching the models.
        return &CharacterSwitcher::GetDataByCharacter(type);
    } catch (const std::exception& e) {
        engine::log::Error("StoreController: {}", e.what());
        return nullptr;
    }
}

void StoreController::SetSkinsObject() {
    DestroySkinsObject();
    freeSkin = MakeSkin(SkinType::FreeSkin, freeSkinPoint.Get());
    adSkin = MakeSkin(SkinType::AdSkin, adSkinPoint.Get());
    diamondSkin = MakeSkin(SkinType::DiamondSkin, diamondsSkinPoint.Get());
}

engine::GameObject* StoreController::MakeSkin(SkinType type, engine::GameObject* point) {
    // A missing stand point or a hero without this skin gives nullptr, and Select then does
    // nothing for that model.
    if (!CurrentCharacterSkin || !point) return nullptr;
    const auto& skins = CurrentCharacterSkin->Skins;
    const auto skin = std::find_if(skins.begin(), skins.end(),
                                   [type](const Skins& s) { return s.SkinType == type; });
    if (skin == skins.end()) return nullptr;
    engine::GameObject& model = runtime().Instantiate(skin->SkinPref, point);
    model.transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    return &model;
}

void StoreController::DestroySkinsObject() {
    for (engine::Ref<engine::GameObject>* model : {&freeSkin, &adSkin, &diamondSkin}) {
        // Clearing the reference at once keeps a destroyed model from being selected or destroyed
        // a second time.
        if (engine::GameObject* o = model->Get()) runtime().Destroy(*o);
        *model = nullptr;
    }
}

void StoreController::Select(const engine::Ref<engine::GameObject>& model) {
    if (engine::GameObject* o = model.Get())
        if (auto* skin = o->GetComponent<SkinController>()) skin->OnSelected();
}

void StoreController::OnFreeSkinSelected() {
    Select(freeSkin);
}
void StoreController::OnAdSkinSelected() {
    Select(adSkin);
}
void StoreController::OnDiamondSkinSelected() {
    Select(diamondSkin);
}

void StoreController::Quit() {
    if (GameC* game = GameC::Instance()) game->RestartLevel();
}

} // namespace game
