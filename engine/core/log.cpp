/*
 * Sends each message either to an installed sink or, past a level filter, to stderr. The sink,
 * minimum level and program name are function-local statics built on first use, so they are ready
 * even for a message logged while other globals are being set up. Capture swaps in a sink that
 * collects messages and puts the earlier one back when it is destroyed.
 */
#include "engine/core/log.hpp"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace engine::log {
namespace {

// Matches are exact; an unset variable or another spelling gives Info. It runs once, when MinLevel
// is first called.
Level InitialLevel() {
    const char* env = std::getenv("SUITUP_LOG");
    if (env && std::strcmp(env, "debug") == 0) return Level::Debug;
    if (env && std::strcmp(env, "warning") == 0) return Level::Warning;
    if (env && std::strcmp(env, "error") == 0) return Level::Error;
    return Level::Info;
}

// One thread runs the game, so the log state needs no lock.
Sink& CurrentSink() {
    static Sink sink;
    return sink;
}
Level& MinLevel() {
    static Level level = InitialLevel();
    return level;
}
std::string& ProgramName() {
    static std::string name;
    return name;
}

} // namespace

std::string_view LevelName(Level level) {
    switch (level) {
    case Level::Debug:
        return "debug";
    case Level::Info:
        return "info";
    case Level::Warning:
        return "warning";
    case Level::Error:
        return "error";
    }
    return "?";
}

Sink SetSink(Sink sink) {
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

void SetMinLevel(Level level) {
    MinLevel() = level;
}

void SetProgramName(std::string name) {
    ProgramName() = std::move(name);
}

void Write(Level level, std::string_view message) {
    // The sink comes before the level check, so it also receives messages that stderr would drop.
    if (CurrentSink()) {
        CurrentSink()(level, message);
        return;
    }
    if (level < MinLevel()) return;
    const std::string_view name = LevelName(level);
    if (ProgramName().empty()) {
        // A string_view need not end in a zero byte, so its length is passed as the precision.
        std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(name.size()), name.data(),
                     static_cast<int>(message.size()), message.data());
    } else if (level == Level::Info) {
        std::fprintf(stderr, "%s: %.*s\n", ProgramName().c_str(), static_cast<int>(message.size()),
                     message.data());
    } else {
        std::fprintf(stderr, "%s: %.*s: %.*s\n", ProgramName().c_str(),
                     static_cast<int>(name.size()), name.data(), static_cast<int>(message.size()),
                     message.data());
    }
}

// The sink holds this object's address, and each text is copied because the view belongs to the
// caller.
Capture::Capture()
    : previous_(SetSink([this](Level, std::string_view line) { lines_.emplace_back(line); })) {}

Capture::~Capture() {
    // Nested captures must end in reverse order, or the sink of one already destroyed would be
    // installed again.
    SetSink(std::move(previous_));
}

bool Capture::Contains(std::string_view text) const {
    for (const auto& line : lines_)
        if (line.find(text) != std::string::npos) return true;
    return false;
}

} // namespace engine::log
