/*
 * Holds the parts of the event templates that do not depend on argument types: one program-wide
 * set of event names, the lookup of the owner's trace, and the writing of a record. A raise asks
 * for the trace first and builds a record only when it gets one.
 */
#include "game/core/TracedEvent.hpp"

#include "engine/platform/trace/trace.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/runtime.hpp"

namespace game {

namespace {
std::set<std::string>& Names() {
    // Built on first use, so it is ready however early an event is declared. Several components
    // declaring the same name leave one entry.
    static std::set<std::string> names;
    return names;
}
} // namespace

const std::set<std::string>& TracedEventNames() {
    return Names();
}

namespace detail {

void DeclareTracedEvent(const std::string& name) {
    Names().insert(name);
}

engine::Trace* RecordingTrace(const engine::Component* owner, engine::Trace*& trace) {
    // An event raised before its owner is on an object has no run to write to.
    if (!trace && owner && owner->IsAttached())
        trace = owner->runtime().FindModule<engine::Trace>();
    // Enabled() is asked on every raise, even when the trace is already cached.
    return trace && trace->Enabled() ? trace : nullptr;
}

void WriteEvent(engine::Trace& trace, const std::string& name,
                std::initializer_list<TraceValue> args) {
    engine::Trace::Record list = engine::Trace::Record::array();
    for (const TraceValue& arg : args)
        std::visit(
            [&](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                // A vector becomes one nested array, so a Vec2 of (3, 4) adds the single entry [3,
                // 4] and args keeps one entry per event argument.
                if constexpr (std::is_same_v<V, std::array<float, 2>> ||
                              std::is_same_v<V, std::array<float, 3>>) {
                    engine::Trace::Record components = engine::Trace::Record::array();
                    for (float f : v)
                        components.push_back(f);
                    list.push_back(std::move(components));
                } else {
                    list.push_back(v);
                }
            },
            arg);
    trace.Event(name, std::move(list));
}

} // namespace detail
} // namespace game
