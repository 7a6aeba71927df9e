// docs/command-line.md lists every event name the trace can carry and every object name `click`
// can reach. This builds every scene of the program's build list, as the game does, and
// compares those lists with what the scenes hold.

#include "build_list.hpp"
#include "engine/platform/prefs/preferences.hpp"
#include "engine/platform/services/services.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/interface.hpp"
#include "game/core/TracedEvent.hpp"
#include "game/services/GameServices.hpp"
#include "tests/support/temp_folder.hpp"

#include <gtest/gtest.h>
#include <regex>
#include <set>
#include <string>

namespace {

std::filesystem::path SourceDir() {
    const char* root = std::getenv("SUITUP_SOURCE_DIR");
    return root ? root : ".";
}

// The `names` in backticks between "<!-- NAME -->" and "<!-- end -->" of the page.
std::set<std::string> Listed(const std::string& page, const std::string& list) {
    const std::string open = "<!-- " + list + " -->";
    const auto from = page.find(open);
    EXPECT_NE(from, std::string::npos) << "docs/command-line.md has no " << open;
    if (from == std::string::npos) return {};
    const auto to = page.find("<!-- end -->", from);
    const std::string section = page.substr(from + open.size(), to - from - open.size());
    std::set<std::string> names;
    const std::regex name("`([^`]+)`");
    for (auto it = std::sregex_iterator(section.begin(), section.end(), name);
         it != std::sregex_iterator(); ++it)
        names.insert((*it)[1]);
    return names;
}

class ScriptNames : public support::TempFolderTest {
  protected:
    ScriptNames() : TempFolderTest("script_names") {}
};

TEST_F(ScriptNames, TheCommandLinePageListsEveryEventAndButtonOfTheScenes) {
    auto opened = engine::Preferences::Open(folder());
    ASSERT_TRUE(opened) << opened.Error();
    engine::Preferences prefs = std::move(opened).Value();
    std::set<std::string> buttons;
    std::set<std::string> clickNames; // the listed names that some button answers to
    const std::string page = support::ReadFile(SourceDir() / "docs" / "command-line.md");
    const std::set<std::string> listed = Listed(page, "click names");
    {
        engine::Runtime rt;
        app::RegisterBuildList(rt, game::GameServices::From(rt.Module<engine::Services>(), prefs),
                               SourceDir() / "assets");
        for (int i = 0; i < rt.sceneCountInBuildSettings(); ++i)
            ASSERT_NE(rt.LoadSceneNow(i), nullptr) << rt.SceneNameInBuild(i);
        // Each button is reached by a listed name (its own, or led by its ancestors' names where
        // its own is a field's generic name), and each listed name reaches a button.
        rt.ForEachObject([&](engine::GameObject& o) {
            if (!o.GetComponent<engine::ui::Button>()) return;
            std::string reachedBy;
            for (const std::string& name : listed)
                if (engine::ui::IsAtClickPath(o, name)) reachedBy = name;
            if (reachedBy.empty())
                buttons.insert(o.name());
            else
                clickNames.insert(reachedBy);
        });
    }
    EXPECT_EQ(Listed(page, "event names"), game::TracedEventNames());
    EXPECT_TRUE(buttons.empty()) << "buttons no listed name reaches: "
                                 << ::testing::PrintToString(buttons);
    EXPECT_EQ(clickNames, listed) << "listed names that reach no button";
}

} // namespace
