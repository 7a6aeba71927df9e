/*
 * Levels speed, strength and income up and keeps their labels, buttons and saved prices in step.
 * The work for a kind goes through WithUpgrade, which binds that kind's price copy, saved values
 * and widgets for the length of one callback, so each step is written once. A press goes to
 * LevelUpButton, which chooses between free, video and coins; LevelUp then raises the level,
 * doubles the price, redraws and saves. Redrawing ends in RefreshUpgrade, which may leave a
 * routine waiting for a video. GetCosts has to load the price copies before they are shown or
 * charged.
 */
#include "game/meta/UpdgradeController.hpp"

#include "engine/core/log.hpp"
#include "engine/platform/services/ad_service.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/core/GameC.hpp"
#include "game/core/MathTools.hpp"
#include "game/meta/MetaWidgets.hpp"
#include "game/save/SLS.hpp"
#include "game/save/SaveBatch.hpp"
#include "game/save/SaveLoadData.hpp"
#include "game/services/AdController.hpp"

namespace game {

namespace {

constexpr const char* kNoAds = "No ADS";
constexpr const char* kFree = "Free";
// Price of an upgrade's first level-up, and the fallback when the saved price is below 1.
constexpr int kStartPrice = 10;

// `kind` is a Kind cast to int, so the names must stay in the enum's order; there is no range
// check. The name also goes along with the video request.
const char* NameOf(int kind) {
    static constexpr const char* names[] = {"Speed", "Strength", "Income"};
    return names[kind];
}

} // namespace

UpdgradeController::UpdgradeController(engine::AdService& ads) : ads_(ads) {}

void UpdgradeController::OnEnable() {
    // Shown again: whatever a hidden panel's routines were waiting for is looked at afresh.
    Refresh();
}

void UpdgradeController::Start() {
    GetCosts();
    if (GameC* game = GameC::Instance())
        game->OnLevelStart.Add(this, &UpdgradeController::OnLevelStart);
    else
        engine::log::Error("UpdgradeController: there is no GameC to follow the level starts");
}

void UpdgradeController::OnLevelStart(int) {
    Refresh();
}

// The prices are loaded first because UpdateUI compares the coins with the copies, not with the
// saved values.
void UpdgradeController::Refresh() {
    if (!SLS::Data()) return;
    GetCosts();
    UpdateUI();
}

void UpdgradeController::OnSpeedUpgraade() {
    LevelUpButton(Kind::Speed);
}
void UpdgradeController::OnStrengthUpgrade() {
    LevelUpButton(Kind::Strength);
}
void UpdgradeController::OnIncomeUpgrade() {
    LevelUpButton(Kind::Income);
}

// The three reward steps charge nothing and leave the first-upgrade flag alone: the video was the
// payment.
void UpdgradeController::RewardSpeed() {
    LevelUp(Kind::Speed);
}
void UpdgradeController::RewardStrengths() {
    LevelUp(Kind::Strength);
}
void UpdgradeController::RewardIncome() {
    LevelUp(Kind::Income);
}

engine::Routine UpdgradeController::SpeedDelayForADAvailable() {
    return DelayForADAvailable(Kind::Speed);
}
engine::Routine UpdgradeController::StrangthDelayForADAvailable() {
    return DelayForADAvailable(Kind::Strength);
}
engine::Routine UpdgradeController::IncomeDelayForADAvailable() {
    return DelayForADAvailable(Kind::Income);
}

// The Upgrade handed to `use` holds references into this component and the live saved record, so
// `use` must not keep it after returning. Without a record `use` is not called at all.
bool UpdgradeController::WithUpgrade(Kind kind, const std::function<void(Upgrade&)>& use) {
    SaveLoadData* data = SLS::Data();
    if (!data) return false;
    GameData& g = data->Game;
    switch (kind) {
    case Kind::Speed: {
        // The values follow the field order of Upgrade. The four labels share one type, so
        // swapping two of them would still compile and show text in the wrong place.
        Upgrade u{kind,        speedUpgrade,      g.SpeedUpgradeSum, g.SpeedUpgradeLVL,
                  SpeedLVL,    SpeedLVL1,         SpeedSum,          SpeedSum1,
                  SpeedButton, SpeedBuyTypeImage, speedWaiting_};
        use(u);
        break;
    }
    case Kind::Strength: {
        Upgrade u{
            kind,           strengthUpgrade,      g.StrenghtsUpgradeSum, g.StrenghtsUpgradeLVL,
            StrengthLVL,    StrengthLVL1,         StrengthSum,           StrengthSum1,
            StrengthButton, StrengthBuyTypeImage, strengthWaiting_};
        use(u);
        break;
    }
    case Kind::Income: {
        Upgrade u{kind,         incomeUpgrade,      g.IncomeUpgradeSum, g.IncomeUpgradeLVL,
                  IncomeLVL,    IncomeLVL1,         IncomeSum,          IncomeSum1,
                  IncomeButton, IncomeBuyTypeImage, incomeWaiting_};
        use(u);
        break;
    }
    }
    return true;
}

void UpdgradeController::GetCosts() {
    for (Kind kind : {Kind::Speed, Kind::Strength, Kind::Income}) {
        WithUpgrade(kind, [](Upgrade& u) {
            u.price = u.savedPrice.Value();
            // No level-up makes a price below the first one; an edited record could, and a
            // price of 0 or less would never double again (or pay the player to level up).
            if (u.price < 1) {
                engine::log::Warning("UpdgradeController: the saved price {} of {} is not a price; "
                                     "using {}",
                                     u.price, NameOf(static_cast<int>(u.kind)), kStartPrice);
                // Only the working copy is replaced here; the saved value follows at the next
                // SaveCosts.
                u.price = kStartPrice;
            }
        });
    }
}

// Writes all three copies back, not just the one that changed, so each copy must have been loaded
// before this runs.
void UpdgradeController::SaveCosts() {
    for (Kind kind : {Kind::Speed, Kind::Strength, Kind::Income})
        WithUpgrade(kind, [](Upgrade& u) { u.savedPrice.Value(u.price); });
    SLS::Save();
}

void UpdgradeController::SetPair(engine::Ref<engine::ui::Text>& a, engine::Ref<engine::ui::Text>& b,
                                 const std::string& text) {
    if (auto* t = a.Get()) t->SetText(text);
    if (auto* t = b.Get()) t->SetText(text);
}

void UpdgradeController::UpdateUI() {
    SaveLoadData* data = SLS::Data();
    if (!data) return;
    // One flag serves all three upgrades: once any of them has been levelled up for free, the
    // other two show their prices as well.
    const bool firstTaken = data->Game.iIsFirstUpgrade.Value();
    const int coins = data->Game.Coins.Value();
    for (Kind kind : {Kind::Speed, Kind::Strength, Kind::Income}) {
        WithUpgrade(kind, [&](Upgrade& u) {
            SetPair(u.lvl, u.lvl1, "Level " + std::to_string(u.level.Value()));
            // No pay icon before the free first level-up, and "Free" in the button's middle.
            if (auto* icon = u.icon.Get()) icon->SetEnabled(firstTaken);
            // The label's parent is moved rather than the label itself. It sits at x = 0 while the
            // text is "Free" with no icon, and at the beside-icon offset afterwards.
            if (auto* sum = u.sum.Get())
                if (engine::GameObject* price = sum->gameObject().parent())
                    engine::ui::RectOf(*price).SetAnchoredPosition(
                        {firstTaken ? meta_ui::kPriceBesideIcon : 0.0f, 0.0f});
        });
    }
    for (Kind kind : {Kind::Speed, Kind::Strength, Kind::Income})
        WithUpgrade(kind, [&](Upgrade& u) { RefreshUpgrade(u, firstTaken, coins); });
}

// Chooses among three states. With a price of 40, a balance of 39 starts the wait for a video,
// while 40 is enough and shows the price. Stopping the old routine comes first, since otherwise it
// could wake later and write "Free" over a price that coins now cover.
void UpdgradeController::RefreshUpgrade(Upgrade& u, bool firstTaken, int coins) {
    // One waiting routine per upgrade: the latest refresh decides what the button shows.
    u.waiting.Stop();
    engine::ui::Button* button = u.button.Get();
    if (!firstTaken) {
        // The free level-up needs neither coins nor a video.
        SetPair(u.sum, u.sum1, kFree);
        if (button) button->SetInteractable(true);
    } else if (coins < u.price) {
        // A hidden panel starts nothing: it is refreshed again when it is shown.
        if (!isActiveAndEnabled()) return;
        switch (u.kind) {
        case Kind::Speed:
            u.waiting = StartRoutine(SpeedDelayForADAvailable());
            break;
        case Kind::Strength:
            u.waiting = StartRoutine(StrangthDelayForADAvailable());
            break;
        case Kind::Income:
            u.waiting = StartRoutine(IncomeDelayForADAvailable());
            break;
        }
    } else {
        // The waiting routine may have left the video icon here, so the currency icon is put back.
        if (auto* icon = u.icon.Get()) icon->SetSprite(DiamondSprite);
        SetPair(u.sum, u.sum1, std::to_string(u.price));
        if (button) button->SetInteractable(true);
    }
}

// Shows the button disabled with "No ADS", then enables it as "Free" once a video can be played.
// The widgets are looked up again through WithUpgrade after the wait, because an Upgrade's
// references are meant for one callback only.
engine::Routine UpdgradeController::DelayForADAvailable(Kind kind) {
    auto show = [this, kind](bool available) {
        WithUpgrade(kind, [&](Upgrade& u) {
            // The icon is set only in the first step; it keeps showing the video when the text
            // turns to "Free".
            if (!available)
                if (auto* icon = u.icon.Get()) icon->SetSprite(VideoSprite);
            if (auto* button = u.button.Get()) button->SetInteractable(available);
            SetPair(u.sum, u.sum1, available ? kFree : kNoAds);
        });
    };
    show(false);
    co_await engine::WaitUntil{[this] { return ads_.IsRewardedVideoAvailable(); }};
    show(true);
}

// The free level-up is tried first, then the video when coins fall short, then coins. A video's
// reward arrives after this call has returned, outside its SaveBatch, which is why LevelUp opens a
// batch of its own.
void UpdgradeController::LevelUpButton(Kind kind) {
    SaveLoadData* data = SLS::Data();
    if (!data) return;
    GameData& g = data->Game;
    const SaveBatch purchase; // the coins, the level and its next price are saved together
    if (!g.iIsFirstUpgrade.Value()) {
        // Set before LevelUp, whose redraw reads the flag; otherwise the panel would still offer
        // "Free". The free level-up doubles the price too, so an upgrade starting at 10 then costs
        // 20.
        g.iIsFirstUpgrade.Value(true);
        LevelUp(kind);
        return;
    }
    int price = 0;
    WithUpgrade(kind, [&](Upgrade& u) { price = u.price; });
    if (g.Coins.Value() < price) {
        AdController* ad = AdController::Instance();
        if (!ad) return;
        // The video's reward levels this upgrade up, unless the panel is gone or hidden by then.
        ad->ShowRewardedVideo(
            [self = engine::Ref<UpdgradeController>(this), kind] {
                UpdgradeController* panel = self.Get();
                if (!panel || !panel->isActiveAndEnabled()) return;
                switch (kind) {
                case Kind::Speed:
                    panel->RewardSpeed();
                    break;
                case Kind::Strength:
                    panel->RewardStrengths();
                    break;
                case Kind::Income:
                    panel->RewardIncome();
                    break;
                }
            },
            NameOf(static_cast<int>(kind)));
        return;
    }
    // The coins go before LevelUp so that its redraw sees the new balance. With 25 coins and a
    // price of 20, 5 remain against a next price of 40, and the button turns to the video offer.
    g.Coins.Value(g.Coins.Value() - price);
    LevelUp(kind);
}

// The price is doubled before UpdateUI so that the button is judged by the next price, and
// SaveCosts then stores it. The first Save comes while the stored price is still the old one; the
// batch keeps that half-done state from being written by itself.
void UpdgradeController::LevelUp(Kind kind) {
    const SaveBatch levelUp; // the level and its next price are saved together
    WithUpgrade(kind, [](Upgrade& u) { u.level.Value(MathTools::AddCredit(u.level.Value(), 1)); });
    SLS::Save();
    // Doubling held at the largest int: after 28 level-ups a price stays there.
    WithUpgrade(kind, [](Upgrade& u) { u.price = MathTools::AddCredit(u.price, u.price); });
    UpdateUI();
    SaveCosts();
}

} // namespace game
