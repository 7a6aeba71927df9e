// One run of the game as the program sets it up (app::Session), stepped headless.

#include "engine/core/log.hpp"
#include "engine/modules/runtime_modules.hpp"
#include "game/core/SceneLoadTrace.hpp"
#include "session.hpp"
#include "tests/support/temp_folder.hpp"

#include <cstdlib>
#include <gtest/gtest.h>

namespace app {
namespace {

class SessionTest : public support::TempFolderTest {
  protected:
    SessionTest() : TempFolderTest("suitup_session") {}
    void SetUp() override {
        TempFolderTest::SetUp();
        ::setenv("SUITUP_ASSETS_DIR",
                 (std::string(std::getenv("SUITUP_SOURCE_DIR")) + "/assets").c_str(), 1);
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

} // namespace
} // namespace app
