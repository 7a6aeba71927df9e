/*
 * Shows a hero's portrait as a sprite and remembers which picture it came from, so `picture()`
 * answers even when no image is linked.
 */
#include "game/meta/HeroPictureView.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/ui/image.hpp"
#include "game/ui/HeroPortrait.hpp"
#include "game/ui/UiKit.hpp"

namespace game {

void HeroPictureView::Show(const HeroPicture& picture) {
    picture_ = picture;
    if (auto* i = image.Get()) i->SetSprite(HeroPortrait(picture.hero, picture.skin));
}

HeroPictureView& BuildHeroPictureView(engine::GameObject& parent, std::string name,
                                      const HeroPicture& picture, float inset) {
    engine::GameObject& o = ui_kit::Element(parent, name, ui_kit::Fill(engine::Vec4{inset}));
    auto& portrait = o.AddComponent<HeroPictureView>();
    portrait.image = &ui_kit::AddImage(o, HeroPortrait(picture.hero, picture.skin),
                                       engine::Color::White(), false);
    // Runs after the image is linked; the sprite is already right, and this call is what records
    // the picture in `picture_`.
    portrait.Show(picture);
    return portrait;
}

} // namespace game
