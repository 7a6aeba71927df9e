// A headless run loads none of the libraries only a window, its text and pictures, the sound
// device or a web request need; they are loaded when first used.

#include "suitup_process.hpp"

#include <array>
#include <sstream>

namespace integration {
namespace {

using LazyLibraries = SuitupTest;

// The libraries the dynamic loader started ("calling init: <file>"), from LD_DEBUG=libs.
std::vector<std::string> StartedLibraries(const std::string& loaderLog) {
    std::vector<std::string> started;
    std::istringstream in(loaderLog);
    for (std::string line; std::getline(in, line);) {
        const auto at = line.find("calling init: ");
        if (at != std::string::npos) started.push_back(line.substr(at + 14));
    }
    return started;
}

TEST_F(LazyLibraries, AHeadlessRunLoadsNoWindowTextPictureSoundOrWebLibrary) {
    const auto headless =
        Run({"--headless", "--profile", "p", "--frames", "30"}, {"LD_DEBUG=libs"});
    ASSERT_EQ(headless.status, 0) << headless.output;
    const auto started = StartedLibraries(headless.err);
    ASSERT_FALSE(started.empty()) << "no loader log:\n" << headless.err;
    constexpr std::array kNotWanted = {"libSDL2",     "libGL",     "libX11",
                                       "libssl",      "libcrypto", "libcpp-httplib",
                                       "libfreetype", "libpng",    "libasound"};
    for (const auto& library : started)
        for (const char* name : kNotWanted)
            EXPECT_EQ(library.find(name), std::string::npos) << library << " was loaded";
}

TEST_F(LazyLibraries, AWindowRunWithoutSdl2NamesTheMissingLibrary) {
    // A damaged copy found first stands for a missing one: the loader cannot open either.
    WriteFile(dir / "broken" / "libSDL2-2.0.so.0", "not a library");
    const auto run =
        Run({"--profile", "p", "--frames", "3"}, {"LD_LIBRARY_PATH=" + (dir / "broken").string()});
    EXPECT_EQ(run.status, 0) << run.output; // as without a display: the run goes on headless
    EXPECT_NE(run.err.find("window: cannot open a window: "), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("no display: running headless"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("libSDL2-2.0.so.0"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("is it installed?"), std::string::npos) << run.err;
}

} // namespace
} // namespace integration
