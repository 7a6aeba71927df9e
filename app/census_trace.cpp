/*
 * Writes a census of the runtime to the trace once per level load, in two steps: OnTrace only
 * notes what the game's events say, and BeforeFrame does the counting later.
 */
#include "census_trace.hpp"

#include "engine/modules/census.hpp"
#include "engine/scene/runtime.hpp"

namespace app {

void CensusTrace::OnTrace(const engine::Trace::Record& record) {
    const auto type = record.find("type");
    const auto name = record.find("name");
    // Also passes over the census records written below, whose type is not "event".
    if (type == record.end() || *type != "event" || name == record.end()) return;
    if (*name == "OnLevelLoaded") {
        due_ = true;
    } else if (*name == "OnLevelStart") {
        // Without a whole number as first argument, the level number before it stays.
        const auto args = record.find("args");
        if (args != record.end() && args->is_array() && !args->empty() &&
            (*args)[0].is_number_integer())
            level_ = (*args)[0].get<int>();
    }
}

void CensusTrace::BeforeFrame() {
    if (!due_) return;
    // Cleared first, so several loads between two frames give one census.
    due_ = false;
    const engine::Census c = engine::TakeCensus(runtime_);
    runtime_.Module<engine::Trace>().Write("census", {{"level", level_},
                                                      {"subscriptions", c.subscriptions},
                                                      {"routines", c.routines},
                                                      {"tweens", c.tweens},
                                                      {"objects", c.objects},
                                                      {"components", c.components},
                                                      {"residentBytes", c.residentBytes}});
}

} // namespace app
