/*
 * Stamps each record with frame, time and type, then passes it to the listener first and the file
 * second, whichever are present.
 */
#include "engine/platform/trace/trace.hpp"

#include "engine/scene/runtime.hpp"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>

namespace engine {

std::string Trace::Open(const std::string& path) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return "it is a folder";
    // Cleared so that an error left by some earlier call is not reported as the reason for this
    // one.
    errno = 0;
    file_.open(path, std::ios::out | std::ios::trunc);
    if (!file_) return errno != 0 ? std::strerror(errno) : "it cannot be opened for writing";
    return {};
}

void Trace::Write(const std::string& type, Record fields) {
    if (!Enabled()) return;
    Record line;
    line["frame"] = runtime_.time().FrameCount();
    // Milliseconds precision keeps traces readable and identical across runs.
    line["t"] = std::round(runtime_.time().GameTime() * 1000.0) / 1000.0;
    line["type"] = type;
    // A field named like a stamp, such as "type", replaces its value but keeps its place in the
    // line.
    for (auto& [key, value] : fields.items())
        line[key] = std::move(value);
    if (listener_) listener_(line);
    if (file_.is_open()) {
        file_ << line.dump() << '\n';
        // Flushed for each record, so lines already written are not lost in the stream's buffer if
        // the process dies.
        file_.flush();
    }
}

void Trace::Event(const std::string& name, Record args) {
    if (!Enabled()) return;
    Record fields;
    fields["name"] = name;
    fields["args"] = std::move(args);
    Write("event", std::move(fields));
}

} // namespace engine
