#pragma once
// The upgrade panel between levels: speed, strength and income, each with a level and the price
// of its next level-up. A level-up is paid with coins when the balance covers the price;
// otherwise the same button offers it for a rewarded video as soon as one is available. The
// first level-up of the game, whichever it is, is free, and every level-up doubles that
// upgrade's price (10 x 2^n, held at the largest int). Only this panel reads the levels.
//
// Each refresh stops the waiting routine an earlier refresh left running, and the panel is
// refreshed whenever it is shown, so what it shows never depends on a routine that a hidden
// panel lost.

#include "engine/core/ref.hpp"
#include "engine/core/sprite.hpp"
#include "engine/routines/routine.hpp"
#include "engine/scene/component.hpp"

#include <functional>
#include <string>

namespace engine {
class AdService;
namespace ui {
class Button;
class Image;
class Text;
} // namespace ui
} // namespace engine

namespace game {

template <class T> class StoredValue;

class UpdgradeController : public engine::Component {
  public:
    explicit UpdgradeController(engine::AdService& ads);

    void OnEnable() override;
    void Start() override;

    // The three buttons' actions.
    void OnSpeedUpgraade();
    void OnStrengthUpgrade();
    void OnIncomeUpgrade();

    // Working copies of the three prices.
    int speedUpgrade = 0;
    int strengthUpgrade = 0;
    int incomeUpgrade = 0;

    // Two labels per upgrade for its level and two for its price; both of a pair always show
    // the same text.
    engine::Ref<engine::ui::Text> SpeedLVL, StrengthLVL, IncomeLVL;
    engine::Ref<engine::ui::Text> SpeedLVL1, StrengthLVL1, IncomeLVL1;
    engine::Ref<engine::ui::Text> SpeedSum, StrengthSum, IncomeSum;
    engine::Ref<engine::ui::Text> SpeedSum1, StrengthSum1, IncomeSum1;
    engine::Ref<engine::ui::Button> SpeedButton, StrengthButton, IncomeButton;
    // The currency icon and the video icon the pay icons show.
    engine::Sprite DiamondSprite;
    engine::Sprite VideoSprite;
    engine::Ref<engine::ui::Image> StrengthBuyTypeImage, SpeedBuyTypeImage, IncomeBuyTypeImage;

  private:
    enum class Kind { Speed, Strength, Income };
    // One upgrade's price copy, saved values, labels, button, icon and waiting routine.
    struct Upgrade {
        Kind kind;
        int& price;
        StoredValue<int>& savedPrice;
        StoredValue<int>& level;
        engine::Ref<engine::ui::Text>& lvl;
        engine::Ref<engine::ui::Text>& lvl1;
        engine::Ref<engine::ui::Text>& sum;
        engine::Ref<engine::ui::Text>& sum1;
        engine::Ref<engine::ui::Button>& button;
        engine::Ref<engine::ui::Image>& icon;
        engine::RoutineHandle& waiting;
    };

    void UpdateUI();
    void GetCosts();
    void SaveCosts();
    void RewardSpeed();
    void RewardStrengths();
    void RewardIncome();
    engine::Routine SpeedDelayForADAvailable();
    engine::Routine StrangthDelayForADAvailable();
    engine::Routine IncomeDelayForADAvailable();

    void OnLevelStart(int level);
    void Refresh();
    // False (with a log line) when there is no saved record.
    bool WithUpgrade(Kind kind, const std::function<void(Upgrade&)>& use);
    void RefreshUpgrade(Upgrade& u, bool firstTaken, int coins);
    void LevelUpButton(Kind kind);
    // The level-up itself: one more level, the price doubled, the panel refreshed, saved.
    void LevelUp(Kind kind);
    engine::Routine DelayForADAvailable(Kind kind);
    static void SetPair(engine::Ref<engine::ui::Text>& a, engine::Ref<engine::ui::Text>& b,
                        const std::string& text);

    engine::AdService& ads_;
    engine::RoutineHandle speedWaiting_, strengthWaiting_, incomeWaiting_;
};

} // namespace game
