// One run of the game as the program sets it up (app::Session), stepped headless.

#include "engine/core/log.hpp"
#include "engine/modules/runtime_modules.hpp"
#include "engine/platform/prefs/preferences.hpp"
#include "engine/platform/services/services.hpp"
#include "engine/platform/services/simulated_ad_network.hpp"
#include "engine/platform/trace/trace.hpp"
#include "game/core/SceneLoadTrace.hpp"
#include "game/save/SLS.hpp"
#include "game/save/SaveLoadData.hpp"
#include "script_player.hpp"
#include "session.hpp"
#include "tests/support/source_assets.hpp"
#include "tests/support/temp_folder.hpp"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace app {
namespace {

class SessionTest : public support::TempFolderTest {
  protected:
    SessionTest() : TempFolderTest("suitup_session") {}
    void SetUp() override {
        TempFolderTest::SetUp();
        support::UseSourceAssets();
    }

    std::unique_ptr<Session> Start(RunOptions options = {}) {
        options.headless = true;
        options.profile = folder() / "profile";
        auto made = Session::Create(options, false);
        if (auto* error = std::get_if<std::string>(&made)) {
            ADD_FAILURE() << *error;
            return nullptr;
        }
        return std::move(std::get<std::unique_ptr<Session>>(made));
    }

    // Plays a script into the session to its end, as the program does; the trace records
    // written meanwhile ("event:NAME" for events, "TYPE:..." for the rest).
    std::vector<std::string> Play(Session& session, std::string_view text) {
        auto parsed = ParseScript(text, "test");
        EXPECT_TRUE(parsed.script) << parsed.error;
        ScriptPlayer player(session.runtime(), session.ui(), std::move(*parsed.script));
        std::vector<std::string> records;
        session.trace().SetListener([&](const engine::Trace::Record& r) {
            const std::string type = r["type"];
            if (type == "event") records.push_back("event:" + r["name"].get<std::string>());
            if (type == "ad") records.push_back("ad:" + r.value("op", r.value("notify", "")));
        });
        for (int i = 0; i < 10000 && player.BeforeFrame() == ScriptPlayer::State::Running; ++i) {
            session.runtime().Step();
            player.AfterFrame();
        }
        EXPECT_TRUE(player.error().empty()) << player.error();
        session.trace().SetListener(nullptr);
        return records;
    }

    // The coins in the profile's stored record, as the next run would read them.
    int StoredCoins() {
        auto prefs = engine::Preferences::Open(folder() / "profile");
        if (!prefs) return -1;
        const auto record = nlohmann::json::parse(prefs.Value().GetString("Data", "{}"));
        return record.value("/Game/Coins/Value"_json_pointer, -1);
    }

    static bool Has(const std::vector<std::string>& records, const std::string& record) {
        return std::find(records.begin(), records.end(), record) != records.end();
    }
};

TEST_F(SessionTest, MakesEveryModuleAtStartUpInItsOrderAndNoneLater) {
    engine::log::Capture log;
    auto session = Start();
    ASSERT_TRUE(session);
    engine::Runtime& rt = session->runtime();
    EXPECT_TRUE(rt.ModulesSealed());
    engine::Runtime reference;
    engine::CreateRuntimeModules(reference);
    auto expected = reference.ModuleTypes();
    expected.push_back(typeid(game::SceneLoadTrace));
    EXPECT_EQ(rt.ModuleTypes(), expected);

    rt.Run(120); // start-up, the first level's load
    EXPECT_GE(rt.sceneCount(), 2);
    EXPECT_FALSE(log.Contains("runtime: module"));
}

TEST_F(SessionTest, AFullScreenAdTakesAScriptsPointersAsItTakesTheWindows) {
    auto session = Start();
    ASSERT_TRUE(session);
    Play(*session, "wait 1.5\n"); // start-up; a rewarded video is ready after 1 s
    session->services().ads().ShowRewardedVideo();
    auto records = Play(*session, "frames 1\ntap 0.5 0.5\nframes 2\n");
    EXPECT_FALSE(Has(records, "event:OnGameStart")) << "the tap reached the game under the ad";
    EXPECT_TRUE(Has(records, "ad:clicked"));

    session->ads().CloseOverlay();
    records = Play(*session, "frames 2\ntap 0.5 0.5\nframes 2\n");
    EXPECT_TRUE(Has(records, "event:OnGameStart"));
}

// A change inside the save throttle's window waits for the window's end; the program's end or
// pause must not lose it.
TEST_F(SessionTest, ASaveStillWaitingIsWrittenWhenTheRunEnds) {
    {
        auto session = Start();
        ASSERT_TRUE(session);
        Play(*session, "wait 1\n");
        game::SLS::Data()->Game.Coins.Value(5); // written at once; a window opens
        Play(*session, "frames 3\n");
        game::SLS::Data()->Game.Coins.Value(7); // waits for the window's end
        Play(*session, "frames 2\nquit\n");
        EXPECT_EQ(StoredCoins(), 5);
    }
    EXPECT_EQ(StoredCoins(), 7);
}

TEST_F(SessionTest, ASaveStillWaitingIsWrittenWhenTheProgramPauses) {
    auto session = Start();
    ASSERT_TRUE(session);
    Play(*session, "wait 1\n");
    game::SLS::Data()->Game.Coins.Value(5);
    Play(*session, "frames 3\n");
    game::SLS::Data()->Game.Coins.Value(7);
    session->runtime().NotifyPaused(true);
    EXPECT_EQ(StoredCoins(), 7);
}

} // namespace
} // namespace app
