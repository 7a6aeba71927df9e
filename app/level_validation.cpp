#include "level_validation.hpp"

#include "auto_player.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/platform/prefs/preferences.hpp"
#include "engine/platform/trace/trace.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/runtime.hpp"
#include "game/battle/EnemyBattleController.hpp"
#include "game/battle/MultiplyZoneController.hpp"
#include "game/battle/ZoneTriggerController.hpp"
#include "game/level/LevelCheck.hpp"
#include "game/run/LevelRotator.hpp"
#include "game/save/SaveDocument.hpp"
#include "game/save/SaveLoadSystem.hpp"
#include "session.hpp"
#include "temporary_profile.hpp"

#include <cstdlib>
#include <fmt/format.h>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>

namespace app {

SessionHooks StartAtLevel(int index) {
    SessionHooks hooks;
    hooks.store = [index](engine::Preferences& prefs) -> std::string {
        game::SaveLoadData data;
        data.Game.Level.Value(index);
        // A first level already won would send the game to the second one.
        data.Game.IsFirstLevelComplete.Value(index > 0);
        if (!prefs.SetString(game::SaveLoadSystem::DataKey, game::SaveDocument::Serialize(data)))
            return "the saved record could not be written to the profile";
        return {};
    };
    return hooks;
}

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr double kValidationLoadLimit = 30.0; // seconds of game time for the level to load
constexpr double kLandingLimit = 12.0;        // the zones settle every landing within 8 s

// A headless run of the game with the level of build position `index` (0 for 01.json) as the
// one its saved record loads, in a profile folder removed with it.
class LevelPlay {
  public:
    // Empty when the play is ready, else why not.
    std::string Start(int index) {
        std::string error;
        RunOptions options;
        options.headless = true;
        options.dt = kFrame;
        options.profile = profile_.Make("suitup-validate", error);
        if (!error.empty()) return error;
        auto made = Session::Create(options, false, StartAtLevel(index));
        if (auto* why = std::get_if<std::string>(&made)) return *why;
        session_ = std::move(std::get<std::unique_ptr<Session>>(made));
        return {};
    }

    Session& session() { return *session_; }
    engine::Runtime& runtime() { return session_->runtime(); }

    // Steps frames until `done` holds, at most `seconds` of game time; whether it came to hold.
    bool StepUntil(const std::function<bool()>& done, double seconds) {
        const auto frames = static_cast<long>(seconds / kFrame);
        for (long i = 0; i < frames; ++i) {
            if (done()) return true;
            runtime().Step();
        }
        return done();
    }

  private:
    // Declared first so the session (and its store in the folder) is gone before it.
    TemporaryProfile profile_;
    std::unique_ptr<Session> session_;
};

std::string Where(engine::Vec3 at) {
    return fmt::format("({:.1f}, {:.1f}, {:.1f})", at.x, at.y, at.z);
}

std::string KText(float k) {
    return fmt::format("{:.2f}", k);
}

// The built-in player's play of the level: its summary, or why it could not play.
struct PlayOutcome {
    std::optional<LevelSummary> summary;
    std::string error;
};

PlayOutcome PlayLevel(int index) {
    LevelPlay play;
    if (auto why = play.Start(index); !why.empty()) return {std::nullopt, why};
    AutoPlaySettings settings;
    settings.levels = 1;
    settings.takeVideo = false; // the video only adds waiting
    settings.summaries = nullptr;
    AutoPlayer player(play.runtime(), play.session().ui(), settings);
    play.session().trace().SetListener(
        [&player](const engine::Trace::Record& r) { player.OnTrace(r); });
    AutoPlayer::State state = AutoPlayer::State::Running;
    // The player gives up on its own when the game stops answering; this only bounds it.
    while ((state = player.BeforeFrame()) == AutoPlayer::State::Running) {
        play.runtime().Step();
        player.AfterFrame();
    }
    play.session().trace().SetListener({});
    if (state == AutoPlayer::State::Failed) return {std::nullopt, player.error()};
    return {player.summaries().front(), {}};
}

// One launch of the level's enemy with scale k: the zone it came to rest in, or what happened.
struct LaunchOutcome {
    int multiplier = 0; // 0: it did not come to rest after entering a zone
    std::string error;
};

LaunchOutcome LaunchEnemy(int index, float k) {
    LevelPlay play;
    if (auto why = play.Start(index); !why.empty()) return {0, why};
    bool loaded = false;
    play.session().trace().SetListener([&loaded](const engine::Trace::Record& r) {
        if (r["type"] == "event" && r["name"] == "OnLevelLoaded") loaded = true;
    });
    if (!play.StepUntil([&] { return loaded; }, kValidationLoadLimit))
        return {0, fmt::format("the level did not load within {:.0f} s", kValidationLoadLimit)};
    play.runtime().Step(); // every object of the level has started
    // The fight comes after every turn of the track, which carries the enemy: each section is
    // swung as the hero's run through it swings it, in track order, one after the other.
    for (game::LevelRotator* turn : play.runtime().FindObjectsOfType<game::LevelRotator>()) {
        turn->Rotation();
        const double until = play.runtime().time().GameTime() + turn->deltaTimeToRot + kFrame;
        play.StepUntil([&] { return play.runtime().time().GameTime() > until; },
                       turn->deltaTimeToRot + 1.0);
    }
    auto* enemy = play.runtime().FindObjectOfType<game::EnemyBattleController>();
    auto* zones = game::MultiplyZoneController::Instance();
    if (!enemy || !zones) return {0, "the level has no enemy or no multiplier zones"};
    enemy->Launch(k);
    using Landing = game::MultiplyZoneController::Landing;
    play.StepUntil([&] { return zones->landing() != Landing::Pending; }, kLandingLimit);
    const engine::Rigidbody* body = enemy->bodyToForce.Get();
    const std::string at = body ? Where(body->transform().position()) : "nowhere";
    switch (zones->landing()) {
    case Landing::AtRest:
        return {zones->currentZone->MyCounter, {}};
    case Landing::RestedOutside:
        return {0, fmt::format("k {}: came to rest outside every zone at {}", KText(k), at)};
    case Landing::TimedOut:
        return {0, fmt::format("k {}: still moving {:.0f} s after the launch, at {}{}", KText(k),
                               game::MultiplyZoneController::kLandingTimeout, at,
                               zones->currentZone ? "" : ", in no zone")};
    case Landing::Pending:
        break;
    }
    return {0, fmt::format("k {}: the landing was never settled", KText(k))};
}

std::string ZoneList(const std::set<int>& multipliers) {
    std::string out;
    for (int m : multipliers)
        out += fmt::format("{}x{}", out.empty() ? "" : " ", m);
    return out;
}

struct Verdict {
    bool ok = false;
    std::string line; // named by the file's path
};

Verdict ValidateLevel(const std::filesystem::path& file, int index) {
    if (const auto load = game::level::CheckLevelFile(file); !load) return {false, load.error};
    const std::string name = file.string();

    const PlayOutcome play = PlayLevel(index);
    if (!play.summary) return {false, fmt::format("{}: the built-in player: {}", name, play.error)};
    const LevelSummary& s = *play.summary;
    const std::string run = fmt::format("hero {}, parts {}/{}", s.hero, s.parts, s.maxParts);
    if (!s.won) return {false, fmt::format("{}: lost ({})", name, run)};

    std::set<int> reached;
    std::vector<std::string> failed;
    for (const float k : ValidationLaunches()) {
        const LaunchOutcome launch = LaunchEnemy(index, k);
        if (launch.multiplier > 0)
            reached.insert(launch.multiplier);
        else
            failed.push_back(launch.error);
    }
    if (!failed.empty()) {
        std::string out = name + ": ";
        for (std::size_t i = 0; i < failed.size(); ++i)
            out += (i ? "; " : "") + failed[i];
        return {false, out};
    }
    return {true, fmt::format("{}: ok ({}, won x{}, launches k 0.25 to 1 rest in {})", name, run,
                              s.multiplier, ZoneList(reached))};
}

} // namespace

std::vector<float> ValidationLaunches() {
    std::vector<float> ks;
    for (int hundredths = 25; hundredths <= 100; hundredths += 5)
        ks.push_back(static_cast<float>(hundredths) / 100.0f);
    return ks;
}

int ValidateLevels(const std::filesystem::path& assets, std::ostream& report) {
    const auto folder = assets / "levels";
    const auto files = game::level::LevelFiles(folder);
    if (files.empty()) {
        report << fmt::format("no level files (NN.json) in '{}'\n", folder.string());
        return 1;
    }
    // Each play's start-up lines (the network-time line, ...) would bury the report; warnings
    // stay. SUITUP_LOG still sets the level when given.
    if (!std::getenv("SUITUP_LOG")) engine::log::SetMinLevel(engine::log::Level::Warning);
    int bad = 0;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const Verdict verdict = ValidateLevel(files[i], static_cast<int>(i));
        if (!verdict.ok) ++bad;
        report << verdict.line << '\n' << std::flush;
    }
    report << fmt::format("{} level files, {} failed validation\n", files.size(), bad);
    return bad;
}

} // namespace app
