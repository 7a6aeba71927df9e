/*
 * Plays a list of input steps as script text in a headless session. Play takes the steps in order;
 * LinesFor turns one into lines from the pointer's place and the buttons on offer at that moment,
 * and Run adds them to script_, hands the new ones to the script player and steps the frames.
 * Trace records and button clicks flow back through listeners into rules_, which Run asks after
 * each frame. The first failure lands in broken_, and a non-empty broken_ stops both Play and Run.
 */
#include "random_player.hpp"

#include "ad_overlay_view.hpp"
#include "engine/platform/services/ad_network_settings.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/interface.hpp"
#include "script.hpp"
#include "store_json.hpp"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <fstream>

namespace randplay {

namespace {
// A hold or a drag moves the pointer every this many frames.
constexpr int kDragEvery = 6;
constexpr double kFrameSeconds = 1.0 / 60.0;

// Screen fractions as a script writes them: three decimals are a pixel's precision.
std::string At(double x, double y) {
    // Rounding comes before formatting because {} prints the shortest form: 1/3 becomes 0.333 and
    // 0.5 stays 0.5.
    const auto round = [](double f) { return std::round(f * 1000.0) / 1000.0; };
    return fmt::format("{} {}", round(x), round(y));
}
} // namespace

// Keeps a reference to the sequence, so the caller's object must outlive the player. If the
// session cannot start, session_ and player_ stay empty and broken_ holds the reason, which Play
// then returns without running a step.
RandomPlayer::RandomPlayer(const Sequence& sequence, const std::filesystem::path& profile,
                           std::function<void(const engine::Trace::Record&)> onTrace)
    : sequence_(sequence), onTrace_(std::move(onTrace)) {
    // The same text feeds the session's options and the script's ads line, so the two cannot drift
    // apart.
    const std::string ads =
        fmt::format("fill=always,video=3,outcome={}", sequence.skipVideos ? "skip" : "watch");
    app::RunOptions options;
    options.headless = true;
    options.profile = profile;
    options.seed = sequence.seed;
    options.ads = *engine::ParseAdNetworkSettings(ads).settings;
    options.adsSpec = ads;
    // The run's setup as a replay reads it, the saved record as the game writes it (what it
    // leaves out takes its first value).
    const nlohmann::ordered_json record = {
        {"Game",
         {{"Level", {{"Value", sequence.level}}},
          {"Coins", {{"Value", sequence.coins}}},
          {"IsFirstLevelComplete", {{"Value", sequence.level > 0}}}}}};
    // The record goes in as JSON text under Data, not as nested JSON, hence the dump inside the
    // dump.
    const std::string store = app::DumpStore({{"Data", record.dump()}});
    script_ = fmt::format("seed {}\nads {}\nprefs {}\n", sequence.seed, ads, store);
    app::SessionHooks hooks;
    // The hook holds a reference to the local store text, so it may run only before this
    // constructor returns.
    hooks.store = [&store](engine::Preferences& prefs) -> std::string {
        // Reads back the very text of the script's prefs line, so the session starts from what the
        // script says.
        if (!app::WriteStore(app::ParseStoreJson(store).store, prefs))
            return "the starting store could not be written";
        return {};
    };
    auto made = app::Session::Create(options, false, hooks);
    if (auto* error = std::get_if<std::string>(&made)) {
        broken_ = "the session could not start: " + *error;
        return;
    }
    session_ = std::move(std::get<std::unique_ptr<app::Session>>(made));
    auto parsed = app::ParseScript(script_, "random play");
    // Remembers how many lines the player already has; Run appends only those past this count.
    lines_ = parsed.script->lines.size();
    player_.emplace(session_->runtime(), session_->ui(), std::move(*parsed.script));
    session_->trace().SetListener([this](const engine::Trace::Record& r) { Note(r); });
    clicks_ = session_->ui().buttonClicked.Add(
        [this](const engine::ui::Button& b) { rules_.OnClick(b.gameObject().name()); });
}

// The session has to go first, by hand: rules_ and reached_ are declared after session_, so the
// default order would destroy them before it, and the closing trace records would reach Note with
// its members gone.
RandomPlayer::~RandomPlayer() {
    if (!session_) return;
    session_->ui().buttonClicked.Remove(clicks_);
    // The session's end is traced too (the save on the way out).
    session_.reset();
}

// Each step is turned into lines only after the one before it has been played. Running out of
// frames is no failure: the result is then still empty.
std::string RandomPlayer::Play() {
    for (const Step& step : sequence_.steps) {
        if (!broken_.empty() || frames_ >= kMostFrames) break;
        Run(LinesFor(step));
    }
    return broken_;
}

void RandomPlayer::Note(const engine::Trace::Record& r) {
    rules_.OnTrace(r);
    if (onTrace_) onTrace_(r);
    // The defaults let a record without the key pass through; value() returns them instead of
    // throwing.
    const std::string type = r.value("type", "");
    if (type == "ad" && r.value("notify", "") == "started") reached_.video = true;
    if (type != "event") return;
    const std::string name = r.value("name", "");
    if (name == "OnGameStart") reached_.run = true;
    if (name == "OnFinish") reached_.battle = true;
    if (name == "OnLevelEnd") reached_.end = true;
    // The count goes up on each OnLevelStart: the first makes it 1 and leaves next alone, the
    // second makes it 2 and sets it.
    if (name == "OnLevelStart" && ++reached_.levelStarts > 1) reached_.next = true;
}

// Moves `sway` percent of the screen's width a second, turning back at its edges.
std::string RandomPlayer::Drag(int frames, int sway) {
    std::string lines;
    // The distance of one move. A sway of 45 gives 0.45 * 6 / 60 = 0.045, so 90 frames from x 0.3
    // make 15 moves and end at 0.975. Callers must have set held_.
    double step = sway / 100.0 * kDragEvery * kFrameSeconds;
    for (int done = 0; done < frames; done += kDragEvery) {
        // The last piece may be shorter: 20 frames come out as 6, 6, 6 and 2, each followed by a
        // full-sized move.
        lines += fmt::format("frames {}\n", std::min(kDragEvery, frames - done));
        if (step == 0.0) continue;
        if (held_->x + step < 0.0 || held_->x + step > 1.0) step = -step;
        // Turning back is enough for steps up to half the screen; the clamp holds larger ones
        // inside it.
        held_->x = std::clamp(held_->x + step, 0.0, 1.0);
        lines += fmt::format("move {}\n", At(held_->x, held_->y));
    }
    return lines;
}

// A step the finger cannot do now (a drag with nothing held, a tap while holding) comes to no
// lines; neither does a click when nothing is clickable.
std::string RandomPlayer::LinesFor(const Step& s) {
    const double x = s.x / 100.0;
    const double y = s.y / 100.0;
    switch (s.kind) {
    case Step::Kind::Wait:
        return fmt::format("frames {}\n", s.frames);
    case Step::Kind::Tap:
        if (held_) return {};
        return fmt::format("tap {}\n", At(x, y));
    case Step::Kind::Hold: {
        if (held_) return {};
        // Drag moves held_, so the release below lands where the drag ended, not where the press
        // began.
        held_ = glm::dvec2{x, y};
        std::string lines = fmt::format("press {}\n", At(x, y));
        lines += Drag(s.frames, s.sway);
        lines += fmt::format("release {}\n", At(held_->x, held_->y));
        held_.reset();
        return lines;
    }
    case Step::Kind::Press:
        if (held_) return {};
        // Stays set across steps, until a Release clears it; taps, holds and further presses in
        // between come to nothing.
        held_ = glm::dvec2{x, y};
        return fmt::format("press {}\nframes 1\n", At(x, y));
    case Step::Kind::Drag:
        if (!held_) return {};
        return Drag(s.frames, s.sway);
    case Step::Kind::Release: {
        if (!held_) return {};
        const glm::dvec2 at = *held_;
        held_.reset();
        return fmt::format("release {}\nframes 1\n", At(at.x, at.y));
    }
    case Step::Kind::Click: {
        std::vector<std::string> names = session_->ui().ClickableButtons();
        // A script names a button in one word.
        std::erase_if(names, [](const std::string& n) {
            return n.empty() || n.find_first_of(" \t#") != std::string::npos;
        });
        if (names.empty()) return {};
        // The modulo fits any pick to the names on offer: pick 3 of two names takes index 1.
        return fmt::format("click {}\nframes 1\n",
                           names[static_cast<std::size_t>(s.pick) % names.size()]);
    }
    case Step::Kind::Taps: {
        if (held_) return {};
        std::string lines;
        // Frames of 6 leave 4 after each tap; 3 or fewer still leave 1, so a frame separates the
        // taps.
        for (int i = 0; i < s.count; ++i)
            lines += fmt::format("tap {}\nframes {}\n", At(x, y), std::max(1, s.frames - 2));
        return lines;
    }
    case Step::Kind::CloseAd: {
        if (held_) return {};
        const engine::Vec2 size = session_->ui().screenSize();
        // Takes the button's centre from the overlay's own layout, in pixels, and divides by the
        // screen size to get fractions. Whether an ad is showing is not asked.
        const engine::Vec2 close =
            app::LayoutAdOverlay(static_cast<int>(size.x), static_cast<int>(size.y))
                .closeButton.Center();
        return fmt::format("tap {}\n", At(close.x / size.x, close.y / size.y));
    }
    }
    return {};
}

void RandomPlayer::Run(const std::string& lines) {
    if (lines.empty() || !broken_.empty()) return;
    script_ += lines;
    // Read as part of the whole script, so every line is one a replay reads the same way.
    auto parsed = app::ParseScript(script_, "random play");
    if (!parsed.script) {
        broken_ = "random play wrote a script line it cannot read: " + parsed.error;
        return;
    }
    auto& all = parsed.script->lines;
    player_->Append({std::make_move_iterator(all.begin() + static_cast<std::ptrdiff_t>(lines_)),
                     std::make_move_iterator(all.end())});
    // The lines were moved out one by one, so the vector still has its full size.
    lines_ = all.size();
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // first frame steps.
    if (!asPlayed_.empty()) std::ofstream(asPlayed_, std::ios::trunc) << script_;
    engine::Runtime& rt = session_->runtime();
    while (broken_.empty() && frames_ < kMostFrames && !rt.QuitRequested()) {
        const auto state = player_->BeforeFrame();
        if (state == app::ScriptPlayer::State::Failed) broken_ = player_->error();
        // Leaves before the step when the player has finished or failed, so that frame is not
        // counted.
        if (state != app::ScriptPlayer::State::Running) break;
        rt.Step();
        player_->AfterFrame();
        ++frames_;
        // frames_ has already gone up, so the first frame is reported as frame 1.
        if (auto why = rules_.AfterFrame(rt); !why.empty())
            broken_ = fmt::format("after frame {}: {}", frames_, why);
    }
}

} // namespace randplay
