// The level reader on any text: no crash, no sanitizer report, a refusal is one message naming
// the file, and a level it accepts writes out as a file it reads back the same.
#include "fuzz/fuzz_check.hpp"
#include "fuzz/level_content_names.hpp"
#include "game/level/LevelFile.hpp"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace game::level;
    static const game::content::ContentCatalogue names = fuzz::LevelContentNames();
    const std::string text(reinterpret_cast<const char*>(data), size);
    const LevelLoad load = ParseLevel(text, "fuzz.json", names);
    if (!load) {
        fuzz::Check(load.error.starts_with("fuzz.json: "), "a refusal names the file");
        return 0;
    }
    const std::string written = WriteLevel(*load.level);
    const LevelLoad again = ParseLevel(written, "written.json", names);
    fuzz::Check(static_cast<bool>(again), "a written level reads back");
    fuzz::Check(WriteLevel(*again.level) == written, "a written level reads back the same");
    return 0;
}
