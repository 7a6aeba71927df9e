#pragma once
// The main scene on fake services with the upgrade panel built into a stand-in for the HUD's
// `UpgradesOBJ`, and the saved record set up before the first frame.

#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/interface.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/meta/UpdgradeController.hpp"
#include "game/meta/UpgradePanel.hpp"
#include "game/save/SLS.hpp"
#include "game/save/SaveLoadData.hpp"
#include "tests/game/support/main_world.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

namespace test {

struct PanelWorld {
    MainWorld w;
    engine::GameObject& upgrades;
    game::UpdgradeController& panel;

    // `videos`: whether the ad service has a rewarded video from the start.
    explicit PanelWorld(const std::function<void(game::GameData&)>& setup = {}, bool videos = true)
        : upgrades(MakeSlot(w)), panel(game::BuildUpgradePanel(upgrades, w.fakes.ads)) {
        if (setup) setup(game::SLS::Data()->Game);
        w.fakes.ads.available = videos;
        w.rt.Run(3); // start-up: the first level start fills the panel
    }

    game::GameData& saved() const { return game::SLS::Data()->Game; }
    bool Click(const char* button) {
        const auto result = w.rt.Module<engine::ui::Interface>().ClickButton(button);
        w.rt.Step();
        return result.clicked;
    }
    // The price labels, level labels and pay icon of one upgrade, as the player sees them.
    struct Shown {
        std::string level, price;
        bool interactable;
        bool iconDrawn;
        engine::Sprite icon;
        float priceOffCentre; // screen units from the button's middle to the price's
    };
    Shown Speed() const {
        return Of(panel.SpeedLVL, panel.SpeedLVL1, panel.SpeedSum, panel.SpeedSum1,
                  panel.SpeedButton, panel.SpeedBuyTypeImage);
    }
    Shown Strength() const {
        return Of(panel.StrengthLVL, panel.StrengthLVL1, panel.StrengthSum, panel.StrengthSum1,
                  panel.StrengthButton, panel.StrengthBuyTypeImage);
    }
    Shown Income() const {
        return Of(panel.IncomeLVL, panel.IncomeLVL1, panel.IncomeSum, panel.IncomeSum1,
                  panel.IncomeButton, panel.IncomeBuyTypeImage);
    }
    // A video watched to its end.
    void WatchVideo() {
        w.fakes.ads.Rewarded();
        w.fakes.ads.Closed();
        w.rt.Step();
    }

  private:
    static engine::GameObject& MakeSlot(MainWorld& w) {
        engine::GameObject* canvas = w.rt.Find("Canvas");
        if (!canvas) throw std::runtime_error("the main scene has no canvas");
        engine::GameObject& slot = canvas->AddChild("UpgradesOBJ");
        auto& rect = engine::ui::RectOf(slot);
        rect.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
        rect.SetSizeDelta({690.0f, 250.0f});
        rect.SetAnchoredPosition({0.0f, 250.0f});
        return slot;
    }
    static Shown
    Of(const engine::Ref<engine::ui::Text>& lvl, const engine::Ref<engine::ui::Text>& lvl1,
       const engine::Ref<engine::ui::Text>& sum, const engine::Ref<engine::ui::Text>& sum1,
       const engine::Ref<engine::ui::Button>& button, const engine::Ref<engine::ui::Image>& icon) {
        // Both labels of a pair always read the same.
        EXPECT_EQ(lvl->text(), lvl1->text());
        EXPECT_EQ(sum->text(), sum1->text());
        const auto middle = [](const engine::GameObject& o) {
            const auto r = o.GetComponent<engine::ui::RectTransform>()->ScreenRect();
            return r.x + r.width / 2.0f;
        };
        return {lvl->text(),
                sum->text(),
                button->interactable(),
                icon->enabled(),
                icon->sprite(),
                middle(sum->gameObject()) - middle(button->gameObject())};
    }
};

} // namespace test
