/*
 * Writes a run as script lines, each stamped with `frames_`, the number of Frame calls made so
 * far. The order is Create, Begin, then for each frame its Pointer and Click calls followed by
 * Frame, and End last. Input noted before a frame therefore carries the same stamp as that frame's
 * step. `screen_` and `step_` hold the last values written, so a size or step is written again
 * only when it changes.
 */
#include "recorder.hpp"

#include <cerrno>
#include <cstring>
#include <fmt/format.h>

namespace app {

namespace {

// Shortest text that reads back as the same double, so a replay repeats the step and the
// position exactly.
std::string Exact(double value) {
    return fmt::format("{}", value);
}

const char* PhaseWord(engine::PointerEvent::Phase phase) {
    switch (phase) {
    case engine::PointerEvent::Phase::Down:
        return "press";
    case engine::PointerEvent::Phase::Move:
        return "move";
    case engine::PointerEvent::Phase::Up:
        return "release";
    }
    return "release";
}

} // namespace

std::variant<std::unique_ptr<Recorder>, std::string>
Recorder::Create(const std::filesystem::path& file) {
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec))
        return fmt::format("--record: cannot write '{}': it is a folder", file.string());
    // Cleared so that an old value cannot be reported as the reason this open failed.
    errno = 0;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out)
        return fmt::format("--record: cannot write '{}': {}", file.string(),
                           errno ? std::strerror(errno) : "it cannot be created");
    // The constructor is private, which rules out make_unique.
    return std::unique_ptr<Recorder>(new Recorder(file, std::move(out)));
}

void Recorder::Line(std::string_view text) {
    out_ << text << '\n';
}

void Recorder::Begin(const RecordingSetup& setup) {
    Line("# suitup recording: what was played, frame by frame. Replay it with");
    Line("#   suitup --headless --script FILE");
    Line("# (each line is carried out once the frames its @ stamp counts have run)");
    Line(fmt::format("seed {}", setup.seed));
    Line(fmt::format("ads {}", setup.ads));
    Line(fmt::format("prefs {}", setup.store));
    out_.flush();
}

void Recorder::Screen(engine::Vec2 screen) {
    // `screen_` starts at zero, so the first real size is written.
    if (screen == screen_) return;
    screen_ = screen;
    Line(fmt::format("@{} screen {} {}", frames_, Exact(screen.x), Exact(screen.y)));
}

void Recorder::Frame(double seconds, engine::Vec2 screen) {
    Screen(screen);
    if (step_ != seconds) {
        step_ = seconds;
        Line(fmt::format("@{} dt {}", frames_, Exact(seconds)));
    }
    // Counted after the lines above: the first frame's step is stamped @0, and a press noted after
    // it @1.
    ++frames_;
    // Flushed as the frame begins: a run that dies in it leaves everything that led there.
    out_.flush();
}

void Recorder::Pointer(const engine::PointerEvent& event, engine::Vec2 screen) {
    Screen(screen);
    // Pixels become fractions of the screen, so `screen` must not be zero: x 300 on a width of
    // 1200 is written as 0.25.
    const double x = static_cast<double>(event.position.x) / static_cast<double>(screen.x);
    const double y = static_cast<double>(event.position.y) / static_cast<double>(screen.y);
    const std::string pointer = event.pointerId == 0 ? "" : fmt::format(" {}", event.pointerId);
    Line(fmt::format("@{} {} {} {}{}", frames_, PhaseWord(event.phase), Exact(x), Exact(y),
                     pointer));
}

void Recorder::Click(std::string_view name, engine::Vec2 screen) {
    Screen(screen);
    Line(fmt::format("@{} click {}", frames_, name));
}

bool Recorder::End(std::string& error) {
    if (!ended_) {
        ended_ = true;
        Line(fmt::format("@{} quit", frames_));
        out_.flush();
    }
    // A stream stays failed once a write fails, so this also catches errors from earlier frames.
    if (out_) return true;
    error = fmt::format("--record: writing '{}' failed (is the disk full?)", file_.string());
    return false;
}

} // namespace app
