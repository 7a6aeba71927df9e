/*
 * Gathers counts from the event system and the runtime's routines, tweens and scenes into one
 * Census, together with the process's resident memory.
 */
#include "engine/modules/census.hpp"

#include "engine/events/event.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/tween/tween_service.hpp"

#include <fstream>
#include <unistd.h>

namespace engine {

Census TakeCensus(const Runtime& runtime) {
    Census c;
    c.subscriptions = HeldEventHandlers();
    c.routines = runtime.routines().RunningCount();
    // Without a tween service the count stays 0.
    if (const auto* tweens = runtime.FindModule<tween::TweenService>())
        c.tweens = tweens->RecordCount();
    runtime.ForEachObject([&](GameObject& o) {
        ++c.objects;
        c.components += o.components().size();
    });
    c.residentBytes = ResidentBytes();
    return c;
}

std::size_t ResidentBytes() {
    // "size resident shared text lib data dt", in pages.
    std::ifstream statm("/proc/self/statm");
    std::size_t size = 0, resident = 0;
    if (!(statm >> size >> resident)) return 0;
    const long page = ::sysconf(_SC_PAGESIZE);
    // The file counts pages, so 2,500 resident pages of 4,096 bytes give 10,240,000; sysconf
    // reports failure as -1, which yields 0.
    return page > 0 ? resident * static_cast<std::size_t>(page) : 0;
}

} // namespace engine
