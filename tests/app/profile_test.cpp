/*
 * Checks the choice of profile folder from the two environment values, passed in as plain strings,
 * and from a path given outright.
 */
#include "profile.hpp"

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(Profile, TheDefaultFolderFollowsTheXdgRules) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected; // nullptr: no folder
    };
    // Only an absolute xdg value counts; a null, empty or relative one falls back to .local/share
    // under home. An empty home counts as none.
    const Case cases[] = {
        {"/data", "/home/p", "/data/suitup"},
        {nullptr, "/home/p", "/home/p/.local/share/suitup"},
        {"", "/home/p", "/home/p/.local/share/suitup"},
        {"relative/dir", "/home/p", "/home/p/.local/share/suitup"},
        {"/data", nullptr, "/data/suitup"},
        {nullptr, nullptr, nullptr},
        {nullptr, "", nullptr},
    };
    for (const auto& c : cases) {
        const auto got = DefaultProfileFolder(c.xdg, c.home);
        if (!c.expected) {
            EXPECT_FALSE(got.folder);
            EXPECT_NE(got.error.find("--profile"), std::string::npos);
        } else {
            EXPECT_EQ(got.folder, std::filesystem::path(c.expected));
        }
    }
    // An empty path is refused, not read as the current folder.
    EXPECT_FALSE(ResolveProfileFolder(std::filesystem::path()).folder);
    EXPECT_EQ(ResolveProfileFolder(std::filesystem::path("given")).folder,
              std::filesystem::path("given"));
}

} // namespace
} // namespace app
