#pragma once
// The skin store's hub: which hero is shown, the three skin models standing on the turntable
// (rebuilt from the hero's templates at each change), and the store's events. It opens on the
// first hero of the store's order (Duskren) one frame after its first frame, and hides the
// banner while the store is open; leaving restarts the current level.

#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"
#include "game/core/InstanceSlot.hpp"
#include "game/core/TracedEvent.hpp"
#include "game/meta/CharacterSkin.hpp"

#include <vector>

namespace engine {
class AdService;
class GameObject;
} // namespace engine

namespace game {

class PlatformController;
struct StoreSkinData;

class StoreController : public engine::Component {
  public:
    explicit StoreController(engine::AdService& ads);

    // The store's controller, set on its first frame; nothing once the store has closed.
    static StoreController* Instance() { return instance_.Get(); }

    void Start() override;

    // Shows the hero at store position `typeNum` (0 .. 6, CharacterSwitcher's order).
    void ChangeCharacter(int typeNum);
    // The selection animation of each skin model.
    void OnFreeSkinSelected();
    void OnAdSkinSelected();
    void OnDiamondSkinSelected();
    // Leaves the store: the current level starts again.
    void Quit();

    // Raised by the turntable as it starts and ends a turn (the end with its target angle),
    // and after a hero change or a skin bought or earned.
    TracedEvent<> OnPlatformStartRotate{this, "OnPlatformStartRotate"};
    TracedEvent<float> OnPlatformEndRotate{this, "OnPlatformEndRotate"};
    TracedEvent<> OnChangeCharacter{this, "OnChangeCharacter"};

    std::vector<CharacterSkin> characterSkins; // one entry per hero
    const CharacterSkin* CurrentCharacterSkin = nullptr;
    // The live saved record of the hero shown (inside the saved record, which outlives the
    // store); nullptr until the first hero is shown.
    StoreSkinData* CurrentData = nullptr;
    engine::Ref<engine::GameObject> freeSkinPoint, adSkinPoint, diamondsSkinPoint;
    engine::Ref<engine::GameObject> freeSkin, adSkin, diamondSkin;
    engine::Ref<PlatformController> platformController;

  private:
    void SetSkinsObject();
    StoreSkinData* GetData(CharacterType type) const;
    void DestroySkinsObject();
    engine::GameObject* MakeSkin(SkinType type, engine::GameObject* point);
    static void Select(const engine::Ref<engine::GameObject>& model);

    static inline InstanceSlot<StoreController, InstancePolicy::Replace> instance_;

    engine::AdService& ads_;
};

} // namespace game
