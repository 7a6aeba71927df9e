// Random play: RapidCheck makes sequences of a player's input (presses, drags, releases, taps,
// clicks on whichever button is clickable at that moment, waits: at any moment, loads, videos and
// fades included) and plays each one headless through the session the program itself runs, in
// frames of 1/60 s, the simulated ads always filling and each sequence's viewer watching or
// skipping its videos. The game's rules (play_rules.hpp) are checked after every frame. A
// sequence that breaks one is shrunk and comes back as a script, printed (and written to
// random_play_failure.txt in the working folder) with RapidCheck's seed;
// `suitup --headless --script FILE` replays it. A crash or a sanitizer's report ends the
// program at once, unshrunk: random_play_current.txt then holds the sequence being played.
//
// CI runs kSequences sequences in each build (few in the sanitised one, where the sanitizers
// watch them, many in the one without); RC_PARAMS sets RapidCheck's own parameters, for example
//   RC_PARAMS="max_success=3000" build/clang/tests/randplay/test_randplay
//   RC_PARAMS="seed=1234" build/test/tests/randplay/test_randplay   (the same sequences again)

#include "engine/core/log.hpp"
#include "random_input.hpp"
#include "random_player.hpp"
#include "tests/integration/suitup_process.hpp"
#include "tests/support/source_assets.hpp"
#include "tests/support/temp_folder.hpp"

#include <chrono>
#include <cstdlib>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <rapidcheck/gtest.h>
#include <sstream>

namespace randplay {
namespace {

using Clock = std::chrono::steady_clock;

// Shrinking a failure stops after this long, so a failing run still ends within the test's
// time limit.
constexpr auto kShrinkBudget = std::chrono::minutes(4);
// Sequences CI plays, unless RC_PARAMS says how many: each one is some 2,400 frames, about
// 4 s in the sanitised Debug build and 0.2 s in the optimised clang build; thousands run by
// hand.
constexpr int kSequences = integration::kSanitised ? 10 : 400;
// Steps in a sequence on average: enough for a level's run, its battle and its end screen.
constexpr int kSteps = 30;

class RandomPlay : public support::TempFolderTest {
  protected:
    RandomPlay() : TempFolderTest("suitup_randplay") {}
    void SetUp() override {
        TempFolderTest::SetUp();
        support::UseSourceAssets();
    }
};

// RapidCheck reads RC_PARAMS once, at its first property; the CI figure goes in unless it
// already says how many.
void DefaultSequenceCount() {
    const char* given = std::getenv("RC_PARAMS");
    std::string params = given ? given : "";
    if (params.find("max_success") != std::string::npos) return;
    params += (params.empty() ? "" : " ") + fmt::format("max_success={}", kSequences);
    ::setenv("RC_PARAMS", params.c_str(), 1);
}

TEST_F(RandomPlay, NoSequenceOfInputBreaksTheGamesRules) {
    DefaultSequenceCount();
    const std::filesystem::path profile = folder() / "profile";
    const std::filesystem::path report = "random_play_failure.txt";
    const std::filesystem::path playing = "random_play_current.txt";
    std::filesystem::remove(report);
    const std::uint64_t seed = rc::detail::configuration().testParams.seed;
    // Failing sequences by their printed form, with their script and message: RapidCheck asks
    // again for the one it reports.
    std::map<std::string, std::pair<std::string, std::string>> failures;
    std::optional<Clock::time_point> firstFailure;
    const auto fail = [&](const std::pair<std::string, std::string>& failure) {
        // The last failing sequence is the shrunk one RapidCheck reports.
        support::WriteFile(report, failure.first);
        RC_FAIL(failure.second);
    };
    rc::detail::checkGTest([&] {
        const Sequence sequence = *Sequences(kSteps);
        std::ostringstream shown;
        showValue(sequence, shown);
        if (const auto known = failures.find(shown.str()); known != failures.end())
            fail(known->second);
        // Each try plays whole levels: past the budget the shortest failing sequence so far is
        // the one reported.
        if (firstFailure && Clock::now() - *firstFailure > kShrinkBudget) return;
        std::filesystem::remove_all(profile);
        std::filesystem::create_directories(profile);
        std::string broken;
        std::string script;
        Reached reached;
        {
            engine::log::Capture quiet; // the game's own complaints about odd input
            RandomPlayer player(sequence, profile);
            player.WriteAsPlayed(playing);
            broken = player.Play();
            script = player.script();
            reached = player.reached();
        } // the session ends here, saving as the program does on its way out
        RC_CLASSIFY(reached.run, "a run started");
        RC_CLASSIFY(reached.battle, "a battle");
        RC_CLASSIFY(reached.end, "a level ended");
        RC_CLASSIFY(reached.video, "a video");
        RC_CLASSIFY(reached.next, "a second level");
        if (broken.empty()) return;
        if (!firstFailure) firstFailure = Clock::now();
        script += "# " + broken + "\n";
        const auto& failure = failures[shown.str()] = {
            script,
            fmt::format("{}\n--- RapidCheck seed {} (RC_PARAMS=\"seed={}\" plays these "
                        "sequences again); the script (replay: suitup --headless "
                        "--script {}):\n{}",
                        broken, seed, seed, std::filesystem::absolute(report).string(), script)};
        fail(failure);
    });
}

} // namespace
} // namespace randplay
