#pragma once
// The debug log: levelled lines to stderr, or to a sink a test or tool installs.

#include <fmt/format.h>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::log {

enum class Level { Debug, Info, Warning, Error };

std::string_view LevelName(Level level);

using Sink = std::function<void(Level, std::string_view)>;

// Replaces where lines go; an empty sink restores stderr. Returns the previous sink.
Sink SetSink(Sink sink);
// Lines below this level are dropped (default Info; SUITUP_LOG=debug lowers it).
void SetMinLevel(Level level);
// A program's name starts each line on stderr: "suitup: ...", "suitup: warning: ...". Without
// one, lines read "[info] ...".
void SetProgramName(std::string name);

void Write(Level level, std::string_view message);

template <class... A> void Debug(fmt::format_string<A...> f, A&&... a) {
    Write(Level::Debug, fmt::format(f, std::forward<A>(a)...));
}
template <class... A> void Info(fmt::format_string<A...> f, A&&... a) {
    Write(Level::Info, fmt::format(f, std::forward<A>(a)...));
}
template <class... A> void Warning(fmt::format_string<A...> f, A&&... a) {
    Write(Level::Warning, fmt::format(f, std::forward<A>(a)...));
}
template <class... A> void Error(fmt::format_string<A...> f, A&&... a) {
    Write(Level::Error, fmt::format(f, std::forward<A>(a)...));
}

// Collects lines while alive and restores the previous sink after; for tests.
class Capture {
  public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    const std::vector<std::string>& Lines() const { return lines_; }
    bool Contains(std::string_view text) const;

  private:
    std::vector<std::string> lines_;
    Sink previous_;
};

} // namespace engine::log
