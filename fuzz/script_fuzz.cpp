// The script reader on any text: no crash, no sanitizer report, a refusal names the file and
// line, and the lines of a script it accepts, written one a line, read back the same.
#include "app/script.hpp"
#include "fuzz/fuzz_check.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

bool SameLine(const app::ScriptLine& a, const app::ScriptLine& b) {
    return a.kind == b.kind && a.frames == b.frames && a.seconds == b.seconds && a.at == b.at &&
           a.name == b.name && a.text == b.text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const app::ScriptParse parsed = app::ParseScript(text, "fuzz.script");
    if (!parsed.script) {
        fuzz::Check(parsed.error.starts_with("fuzz.script:"), "a refusal names the file");
        return 0;
    }
    std::string lines;
    for (const app::ScriptLine& line : parsed.script->lines) {
        fuzz::Check(line.number >= 1, "a line knows its number");
        lines += line.text + '\n';
    }
    const app::ScriptParse again = app::ParseScript(lines, "again.script");
    fuzz::Check(again.script.has_value(), "a script's own lines read back");
    const auto& before = parsed.script->lines;
    const auto& after = again.script->lines;
    fuzz::Check(before.size() == after.size(), "a script's own lines read back as many");
    for (std::size_t i = 0; i < before.size(); ++i)
        fuzz::Check(SameLine(before[i], after[i]), "a script's own lines read back the same");
    return 0;
}
