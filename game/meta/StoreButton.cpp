/*
 * Dresses the HUD's store button with a star and a caption, and makes its click open the store.
 */
#include "game/meta/StoreButton.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/ui/button.hpp"
#include "game/core/GameC.hpp"
#include "game/meta/MetaWidgets.hpp"

namespace game {

engine::ui::Button& BuildStoreButton(engine::GameObject& storeButton) {
    using namespace meta_ui;
    using namespace ui_kit;
    engine::ui::Button& button = AddRoundButton(storeButton, kStore);
    // The last argument is false so that the icon takes no pointer and a press on it reaches the
    // button.
    AddImage(Element(storeButton, "StoreIcon", At({0.5f, 0.5f}, {0.0f, 14.0f}, {54.0f, 54.0f})),
             engine::Sprite::Icon("star", 96), kText, false);
    Caption(Element(storeButton, "StoreCaption", At({0.5f, 0.0f}, {0.0f, 22.0f}, {130.0f, 34.0f})),
            "StoreCaptionText", "SKINS", 24.0f);
    button.onClick.Add(
        [] {
            // Found at click time; with no game instance the click does nothing.
            if (GameC* game = GameC::Instance()) game->LoadStore();
        },
        &button);
    return button;
}

} // namespace game
