#pragma once
// The run's JSON-lines trace: one object a line, each stamped with the frame and game time.
// Off until a file is opened; recording costs nothing then. A runtime module:
// runtime.Module<engine::Trace>().

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

class Runtime;

class Trace {
  public:
    using Record = nlohmann::ordered_json;

    explicit Trace(Runtime& runtime) : runtime_(runtime) {}

    // Starts writing to a file (truncated). Empty when it could, else the reason it could not
    // (for the caller's one message).
    std::string Open(const std::string& path);
    bool Enabled() const { return file_.is_open() || static_cast<bool>(listener_); }

    // Adds "frame" and "t" before the record's own members, then writes it as one line.
    void Write(const std::string& type, Record fields);
    // {"type":"event","name":...,"args":[...]}.
    void Event(const std::string& name, Record args = Record::array());

    // Also hands every stamped record to a listener (tests, the script's `until`).
    void SetListener(std::function<void(const Record&)> listener) {
        listener_ = std::move(listener);
    }

  private:
    Runtime& runtime_;
    std::ofstream file_;
    std::function<void(const Record&)> listener_;
};

} // namespace engine
