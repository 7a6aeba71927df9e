#pragma once
// `--record FILE`: what the player did, written as a script that repeats it exactly when
// replayed headless (`suitup --headless --script FILE`): the run's setup (seed, ad network, the
// profile's store at the start), then every frame's step, screen size, pointer event and
// scripted click, each stamped with the number of frames run before it, and the frame the run
// ended at. Lines are written as they happen, so a run that dies leaves what led up to it.

#include "engine/core/math.hpp"
#include "engine/core/pointer_event.hpp"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace app {

struct RecordingSetup {
    std::uint64_t seed = 0;
    std::string ads;   // the --ads spec
    std::string store; // the profile's store as one JSON object
};

class Recorder {
  public:
    // The file is created (or emptied) now; the message says why it cannot be.
    static std::variant<std::unique_ptr<Recorder>, std::string>
    Create(const std::filesystem::path& file);

    // The header and setup lines, before the first frame.
    void Begin(const RecordingSetup& setup);
    // As each frame begins, with its step in seconds as the clock gave it, and the screen.
    void Frame(double seconds, engine::Vec2 screen);
    // Before the frame that takes them.
    void Pointer(const engine::PointerEvent& event, engine::Vec2 screen);
    void Click(std::string_view name, engine::Vec2 screen);
    // The run is over: the frame it ended at. False (with the reason) when a write failed.
    bool End(std::string& error);

    std::int64_t frames() const { return frames_; }

  private:
    explicit Recorder(std::filesystem::path file, std::ofstream out)
        : file_(std::move(file)), out_(std::move(out)) {}
    void Line(std::string_view text);
    void Screen(engine::Vec2 screen);

    std::filesystem::path file_;
    std::ofstream out_;
    std::int64_t frames_ = 0; // frames begun
    std::optional<double> step_;
    engine::Vec2 screen_{0.0f};
    bool ended_ = false;
};

} // namespace app
