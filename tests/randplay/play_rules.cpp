/*
 * Judges a play session by rules that hold across frames, so it remembers the last frame and
 * compares. Trace records and clicks update counters and flags, while AfterFrame reads the
 * runtime, the saved record and the win screen, then stores them for the next call. A frame's
 * records and clicks must arrive before its AfterFrame call, which reads the flags they set and
 * clears the click. The first reading of the saved record is a baseline for later changes. Event
 * rules and frame rules report through the same message, which AfterFrame returns.
 */
#include "play_rules.hpp"

#include "engine/scene/runtime.hpp"
#include "engine/time/time.hpp"
#include "game/battle/EnemyBattleController.hpp"
#include "game/save/SaveLoadData.hpp"
#include "game/save/SaveLoadSystem.hpp"
#include "game/ui/MenuUI.hpp"
#include "game/ui/WinUI.hpp"

#include <fmt/format.h>

namespace randplay {

namespace {
// Null when the arguments are missing, not an array or empty. The pointer leads into the record,
// so it is good only while the record lives.
const engine::Trace::Record* FirstArg(const engine::Trace::Record& record) {
    const auto args = record.find("args");
    if (args == record.end() || !args->is_array() || args->empty()) return nullptr;
    return &(*args)[0];
}

bool WinScreenShown() {
    const game::MenuUI* menu = game::MenuUI::Instance();
    const game::WinUI* win = menu ? menu->winUI.Get() : nullptr;
    return win && win->IsShown();
}
} // namespace

// The first message stays for the life of the object: later breaks are often consequences of it,
// and AfterFrame keeps returning it.
void PlayRules::Break(std::string why) {
    if (broken_.empty()) broken_ = std::move(why);
}

void PlayRules::OnTrace(const engine::Trace::Record& record) {
    const std::string type = record.value("type", "");
    if (type == "ad") {
        if (record.value("notify", "") == "rewarded") ++watched_;
        return;
    }
    if (type != "event") return;
    const std::string name = record.value("name", "");
    const engine::Trace::Record* first = FirstArg(record);
    if (name == "OnLevelStart") {
        endsThisLevel_ = 0;
    } else if (name == "OnLevelEnd") {
        // The count restarts at OnLevelStart, so a second end without a start between them makes 2
        // and breaks the rule.
        if (++endsThisLevel_ > 1)
            Break(fmt::format("OnLevelEnd {} times in one level", endsThisLevel_));
        lastEnd_ = first && first->is_boolean() && first->get<bool>();
    } else if (name == "OnFinish") {
        knockoutMayRun_ = true;
    } else if (name == "OnUpdateEnemyUI" && first && *first == 0) {
        knockoutMayRun_ = false; // the launch
    } else if (name == "OnLevelLoaded") {
        knockoutMayRun_ = false; // the last level's enemy is gone
    }
}

void PlayRules::OnClick(const std::string& button) {
    if (button == "closeWithoutRewardButton") closedWithoutVideo_ = true;
}

// Counts rewards, not amounts: coins up by 100 and one more skin video in the same frame make 2.
int PlayRules::RewardsIn(const Ledger& before, const Ledger& now) const {
    int rewards = 0;
    // Coins come from a level's win: by the close button, or by its video.
    if (now.coins > before.coins && !closedWithoutVideo_) ++rewards;
    // A count that falls adds nothing, so it cannot cancel a reward found elsewhere.
    rewards += std::max(0, now.skinVideos - before.skinVideos);
    // An upgrade is bought with coins, taken free the first time, or paid by a video.
    if (now.upgrades > before.upgrades && now.coins >= before.coins && before.firstUpgrade)
        rewards += now.upgrades - before.upgrades;
    return rewards;
}

std::string PlayRules::AfterFrame(const engine::Runtime& runtime) {
    const float scale = runtime.time().TimeScale();
    if (scale != 1.0f && !knockoutMayRun_)
        Break(fmt::format("the time scale is {} outside the knockout", scale));

    const bool winShown = WinScreenShown();
    const game::SaveLoadSystem* save = game::SaveLoadSystem::Instance();
    if (const game::SaveLoadData* data = save ? save->Data() : nullptr) {
        const game::GameData& g = data->Game;
        Ledger now{g.Coins.Value(),
                   g.StrenghtsUpgradeLVL.Value() + g.SpeedUpgradeLVL.Value() +
                       g.IncomeUpgradeLVL.Value(),
                   g.iIsFirstUpgrade.Value(), 0};
        for (const auto* skin : {&g.DuskrenData, &g.GromakData, &g.KorvathData, &g.BalgrimData,
                                 &g.TessaroData, &g.MirelleData, &g.NyssraData})
            now.skinVideos += skin->Value().CurrentlyAdWatched;
        if (now.coins < 0) Break(fmt::format("the coins are {}", now.coins));
        if (ledger_) {
            // Running totals are compared, so a reward may come many frames after its video but
            // never before it.
            rewards_ += RewardsIn(*ledger_, now);
            if (rewards_ > watched_)
                Break(
                    fmt::format("{} rewards credited for {} rewarded videos", rewards_, watched_));
        }
        ledger_ = now;

        const int level = g.Level.Value();
        if (level_ >= 0 && level != level_) {
            // A rise needs the win screen up after the last frame and gone after this one. An
            // unset lastEnd_ also differs from true, so a rise with no level end breaks the rule
            // too.
            if (level != level_ + 1)
                Break(fmt::format("the level number went from {} to {}", level_, level));
            else if (!winShown_ || winShown)
                Break(
                    fmt::format("the level number rose to {} without a win screen closing", level));
            else if (lastEnd_ != true)
                Break(fmt::format("the level number rose to {} after a level that was not won",
                                  level));
            lastEnd_.reset(); // one win, one level
        }
        level_ = level;
    }
    winShown_ = winShown;
    closedWithoutVideo_ = false;
    return broken_;
}

} // namespace randplay
