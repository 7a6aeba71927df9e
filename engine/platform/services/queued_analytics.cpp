/*
 * Keeps each progression event in memory and, when there is a queue file, also appends it there as
 * a JSON line. The file is opened anew for each event, so a failed append does not stop the next
 * event from trying again.
 */
#include "engine/platform/services/queued_analytics.hpp"

#include "engine/core/log.hpp"

#include <fstream>
#include <nlohmann/json.hpp>

namespace engine {

QueuedAnalytics::QueuedAnalytics(std::filesystem::path queueFile)
    : queueFile_(std::move(queueFile)) {}

void QueuedAnalytics::DoSendProgressionEvent(const ProgressionEvent& event) {
    sent_.push_back(event);
    if (queueFile_.empty()) return;

    // The ordered type keeps the keys as inserted; plain json would sort them.
    nlohmann::ordered_json line;
    line["event"] = "progression";
    line["status"] = ProgressionStatusName(event.status);
    line["p1"] = event.progression1;
    line["p2"] = event.progression2;
    // Events sent before Initialize are queued too, with false here.
    line["initialized"] = initialized_;
    // One write of the whole line, so a crash leaves at most a last line without its end.
    const std::string text = line.dump() + '\n';

    std::ofstream file(queueFile_, std::ios::out | std::ios::app | std::ios::binary);
    if (file) file.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (file) file.flush();
    if (!file) {
        if (!failing_)
            log::Warning(
                "analytics: cannot append to the queue file '{}'; events are kept in memory only",
                queueFile_.string());
        failing_ = true;
        return;
    }
    failing_ = false;
}

} // namespace engine
