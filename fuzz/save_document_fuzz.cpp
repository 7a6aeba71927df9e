// The saved record's reader on any text: no crash, no sanitizer report, and whatever it reads
// is a record that writes and reads back as itself, with nothing to complain of.
#include "fuzz/fuzz_check.hpp"
#include "game/save/SaveDocument.hpp"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace game::SaveDocument;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const ParseResult parsed = Parse(text);
    if (!parsed.data) {
        fuzz::Check(!parsed.error.empty(), "a refused document says why");
        return 0;
    }
    fuzz::Check(parsed.error.empty(), "a read document has no error");
    const std::string written = Serialize(*parsed.data);
    const ParseResult again = Parse(written);
    fuzz::Check(again.data != nullptr, "a written record reads back");
    fuzz::Check(again.problems.empty(), "a written record reads back without problems");
    fuzz::Check(Serialize(*again.data) == written, "a written record reads back as itself");
    return 0;
}
