#pragma once
// The store screen's canvas, drawn over the turntable: the quit control at the top left, the
// row of seven hero buttons below it, the three skin pictures (video skin, free skin, diamond
// skin, as the turntable stands them left to right) with their outlines, and at the bottom the
// watch button with the count and the buy button with the price. A clear backdrop behind them
// takes every other press, so nothing in the store reaches the level's touch input.
//
// Objects are named after the fields that refer to them (`QuitButton`, `SelectFreeButton`,
// `DiamondsButton`, `ADText`, ...); the hero buttons after their heroes (`DuskrenButton`). It
// holds the screen's components (StoreUIController, StoreButtonController, StoreButtonsMover);
// the controls' clicks are the assembler's to wire.

#include <vector>

namespace engine {
class AdService;
class GameObject;
class Scene;
namespace ui {
class Button;
}
} // namespace engine

namespace game {

class StoreUIController;
class StoreButtonController;

struct StoreCanvasParts {
    engine::GameObject* canvas = nullptr;
    StoreUIController* screen = nullptr;
    StoreButtonController* heroRow = nullptr;
    std::vector<engine::ui::Button*> heroButtons; // in store order
    engine::ui::Button* selectFree = nullptr;
    engine::ui::Button* selectDiamond = nullptr;
    engine::ui::Button* selectAd = nullptr;
    engine::ui::Button* diamonds = nullptr;
    engine::ui::Button* ad = nullptr;
    engine::ui::Button* quit = nullptr;
};

StoreCanvasParts BuildStoreCanvas(engine::Scene& scene, engine::AdService& ads);

} // namespace game
