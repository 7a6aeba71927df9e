#pragma once
// The facade through which the game reaches its saved record.

namespace game {

struct SaveLoadData;

struct SLS {
    // The save component's record; nullptr (with a log line) when there is no save component.
    static SaveLoadData* Data();
    // Writes the whole record now, whatever the throttle, and opens a new window.
    static void Save();
};

} // namespace game
