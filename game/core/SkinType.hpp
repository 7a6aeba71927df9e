#pragma once
// Tags of a hero's three skin templates in the store. The saved skin in use is numbered
// differently (0 free, 1 diamond, 2 video): see StoreSkinData.

namespace game {

enum class SkinType { AdSkin = 0, DiamondSkin = 1, FreeSkin = 2 };

} // namespace game
