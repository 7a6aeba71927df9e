/*
 * Each method stores its skin's number without checking availability, then writes the record
 * through SLS.
 */
#include "game/save/StoreSkinData.hpp"

#include "game/save/SLS.hpp"

namespace game {

void StoreSkinData::UseFreeSkin() {
    SkinUsedByNow = 0;
    SLS::Save();
}

void StoreSkinData::UseDiamondSkin() {
    SkinUsedByNow = 1;
    SLS::Save();
}

void StoreSkinData::UseADSkin() {
    SkinUsedByNow = 2;
    SLS::Save();
}

} // namespace game
