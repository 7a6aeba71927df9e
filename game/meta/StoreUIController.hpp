#pragma once
// The store screen's skin part: the three skin pictures of the hero shown, the outline on the
// skin the hero wears, the buy button with the diamond skin's price (usable only while the
// balance covers it) and the watch button with the count of videos watched towards the video
// skin (usable once a rewarded video is available). Turning the turntable to a skin selects
// it: the free skin, or an owned skin, is put on at once and saved.

#include "engine/core/ref.hpp"
#include "engine/routines/routine.hpp"
#include "engine/scene/component.hpp"
#include "game/core/CharacterType.hpp"
#include "game/core/InstanceSlot.hpp"
#include "game/meta/UICharacterData.hpp"

#include <vector>

namespace engine {
class AdService;
class GameObject;
namespace ui {
class Text;
}
} // namespace engine

namespace game {

class HeroPictureView;
struct StoreSkinData;

class StoreUIController : public engine::Component {
  public:
    explicit StoreUIController(engine::AdService& ads);

    // The store's screen, set on its first frame; nothing once the store has closed.
    static StoreUIController* Instance() { return instance_.Get(); }

    void Start() override;

    // Called by the store controller once it has rebuilt the hero's skin models.
    void OnCharacterChanged(CharacterType type);
    // Put a skin on at once (after a purchase, and by the store's use actions).
    void BuyOrUseDiamond();
    void BuyOrUseAD();
    void UseFreeSkin();
    // The same as AdSkin (refreshes the watch count); no code calls it.
    void UpdateADUI();

    // The skin steps (also used by the buy actions).
    void FreeSkin();
    void DiamondSkin();
    void AdSkin();

    std::vector<::game::UICharacterData> UICharacterData; // one entry per hero
    engine::Ref<engine::ui::Text> DiamondsText;
    engine::Ref<engine::ui::Text> ADText;
    engine::Ref<engine::GameObject> DiamondsButton;
    engine::Ref<engine::GameObject> AdButton;
    engine::Ref<engine::GameObject> SelectFreeButton, SelectAdButton, SelectDiamondButton;
    engine::Ref<HeroPictureView> FreeImage, DiamondImage, ADImage;
    engine::Ref<engine::GameObject> FreeOutline, DiamondOutline, ADOutline;
    StoreSkinData* currentData = nullptr; // the shown hero's live saved record

  private:
    void PlatformStartRotate();
    void PlatformEndRotate(float angle);
    void DisactiveDiamondButton();
    void DisactiveUI();
    void ActivateUI(float angle);
    void CheckOutlinesAndButtons();
    engine::Routine DelayToADAvailable();
    void TakeCurrentData();

    static inline InstanceSlot<StoreUIController, InstancePolicy::Replace> instance_;

    engine::AdService& ads_;
    engine::RoutineHandle waitingForVideo_;
};

} // namespace game
