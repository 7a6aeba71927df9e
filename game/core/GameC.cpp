/*
 * Drives the level cycle. Start waits a frame, then DeferredStart raises OnInitComplite and starts
 * the first level; LoadLevel resets the level state and subscribes to one touch, which OnTouch
 * turns into OnGameStart. The level number in the saved record links the levels: NextLevel raises
 * it through UnloadLevel before LoadLevel reads it back.
 */
#include "game/core/GameC.hpp"

#include "engine/core/log.hpp"
#include "engine/platform/services/ad_service.hpp"
#include "engine/platform/trace/trace.hpp"
#include "engine/scene/runtime.hpp"
#include "game/core/CoroutineTemplate.hpp"
#include "game/core/InputSystem.hpp"
#include "game/core/MathTools.hpp"
#include "game/save/SLS.hpp"
#include "game/save/SaveLoadData.hpp"
#include "game/services/AnalyticsHelper.hpp"

namespace game {

namespace {
constexpr int kTargetFrameRate = 60;
constexpr float kFrameRateMeasureDelay = 6.0f;
} // namespace

GameC::GameC(engine::AdService& ads, AnalyticsHelper& analytics)
    : ads_(ads), analytics_(&analytics) {}

void GameC::Awake() {
    instance_.Claim(*this);
}

void GameC::Start() {
    runtime().time().SetTargetFrameRate(kTargetFrameRate);
    // Added before the deferred raise below, so that Init is among the handlers when
    // OnInitComplite goes out.
    if (AnalyticsHelper* analytics = analytics_.Get())
        OnInitComplite.Add(analytics, &AnalyticsHelper::Init);
    // One frame later, every component of the main scene has had its first frame and subscribed.
    CoroutineTemplate::DoAfterNextFrameCoroutine(*this, [this] { DeferredStart(); });
    StartRoutine(MeasureFrameRate());
}

void GameC::DeferredStart() {
    OnInitComplite.Raise();
    LoadLevel();
    // Added before the request, so a banner that loads at once is still caught. LoadLevel has
    // already called ShowBanner by now; the handler calls it again once the banner is there.
    ads_.bannerLoaded.Add(this, &GameC::OnBannerAdLoadedEvent);
    ads_.LoadBanner(engine::BannerRequest{engine::BannerSize::Standard,
                                          engine::BannerPosition::Bottom, "",
                                          engine::Color{0.0f, 0.0f, 0.0f, 0.0f}});
}

void GameC::LoadLevel() {
    SaveLoadData* data = SLS::Data();
    // Without a record nothing is reset and OnLevelStart is not raised.
    if (!data) {
        engine::log::Error("GameC.LoadLevel: there is no saved record to read the level from");
        return;
    }
    const int level = data->Game.Level.Value();
    CanGetMoreMoney = true;
    if (AnalyticsHelper* analytics = analytics_.Get()) analytics->StartLevel();
    isWinCheck = false;
    ads_.ShowBanner();
    OnLevelStart.Raise(level);
    // Cleared after the raise: OnLevelStart handlers still see the last level's values, and
    // whatever they write to these three is overwritten.
    IsFinalPunch = false;
    DiamondsCurrentLevel = 0;
    MultiplayerCurrentLevel = 0;
    if (isTouchSubscribe) return; // never subscribed twice
    if (InputSystem* input = InputSystem::Instance()) {
        input->OnTouch.Add(this, &GameC::OnTouch);
        isTouchSubscribe = true;
    } else {
        engine::log::Error("GameC.LoadLevel: there is no InputSystem to wait for the first touch");
    }
}

void GameC::OnTouch() {
    // Flag and handler go before the raise, so a handler of OnGameStart that restarts the level
    // can subscribe again.
    isTouchSubscribe = false;
    if (InputSystem* input = InputSystem::Instance()) input->OnTouch.Remove(this, &GameC::OnTouch);
    OnGameStart.Raise();
}

void GameC::LevelEnd(bool playerWin) {
    if (isWinCheck) return; // a level ends once, whatever calls follow
    isWinCheck = true;
    if (AnalyticsHelper* analytics = analytics_.Get()) {
        if (playerWin)
            analytics->CompleteLevel();
        else
            analytics->FailLevel();
    }
    // Set and saved before OnLevelEnd goes out, so its handlers find the flag already in the
    // record.
    if (SaveLoadData* data = SLS::Data(); data && data->Game.Level.Value() == 0) {
        data->Game.IsFirstLevelComplete.Value(true);
        SLS::Save();
    }
    OnLevelEnd.Raise(playerWin);
}

void GameC::NextLevel() {
    UnloadLevel(true);
    LoadLevel();
}

void GameC::UnloadLevel(bool nextLvl) {
    if (!nextLvl) return;
    if (SaveLoadData* data = SLS::Data())
        data->Game.Level.Value(MathTools::AddCredit(data->Game.Level.Value(), 1));
}

void GameC::RestartLevel() {
    OnRestart.Raise();
    // A restart before the first touch finds the handler still added; dropping both lets LoadLevel
    // subscribe afresh with a single handler.
    isTouchSubscribe = false;
    if (InputSystem* input = InputSystem::Instance()) input->OnTouch.Remove(this, &GameC::OnTouch);
    LoadLevel();
}

void GameC::LoadStore() {
    OnLoadStore.Raise();
}

void GameC::OnBannerAdLoadedEvent(const std::string&) {
    ads_.ShowBanner();
}

// Counts frames until their summed delta times exceed one second. With steady 0.25 s frames a sum
// of exactly 1.0 still passes the test, so the result is 5.
engine::Routine GameC::MeasureFrameRate() {
    co_await engine::WaitSeconds{kFrameRateMeasureDelay};
    int frames = 0;
    double elapsed = 0.0;
    while (elapsed <= 1.0) {
        ++frames;
        elapsed += time().DeltaTime();
        co_await engine::WaitNextFrame{};
    }
    StartFps = frames;
}

} // namespace game
