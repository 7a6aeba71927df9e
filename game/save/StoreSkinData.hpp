#pragma once
// One hero's store record: unlocked, which skins are available, the rewarded-video count
// towards the video skin, the diamond skin's price and the skin in use. SkinUsedByNow numbers
// the skins 0 free, 1 diamond, 2 video (not SkinType's numbering).

namespace game {

struct StoreSkinData {
    bool IsCharacterAvailable = false;
    bool IsAdSkinAvailable = false;
    bool IsDiamondSkinAvailable = false;
    int CurrentlyAdWatched = 0;
    int ADSkinCountToWatch = 2;
    int DiamondCost = 200;
    int SkinUsedByNow = 0;

    // Put a skin on (SkinUsedByNow 0, 1 or 2) and write the saved record at once: the record
    // is edited in place, so no stored value reports the change by itself.
    void UseFreeSkin();
    void UseDiamondSkin();
    void UseADSkin();
};

} // namespace game
