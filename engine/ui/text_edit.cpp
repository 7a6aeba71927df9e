/*
 * Edits text in steps of whole UTF-8 code points. SequenceLength decides what is well formed, and
 * its callers treat a result of 0 differently: counting takes the byte as one, appending drops it,
 * and removal takes off a single byte.
 */
#include "engine/ui/text_edit.hpp"

namespace engine::ui::text_edit {
namespace {

// Length of the well-formed UTF-8 sequence starting at s[i], or 0 when it is broken.
std::size_t SequenceLength(std::string_view s, std::size_t i) {
    const auto lead = static_cast<unsigned char>(s[i]);
    std::size_t n = 0;
    if (lead < 0x80) return 1;
    // C0 and C1 could only begin overlong forms, so they fall through to 0 with stray continuation
    // bytes and F5 upward.
    if (lead >= 0xC2 && lead <= 0xDF)
        n = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        n = 3;
    else if (lead >= 0xF0 && lead <= 0xF4)
        n = 4;
    else
        return 0;
    if (i + n > s.size()) return 0;
    for (std::size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 0;
    // In range: n is at least 2 here and the whole sequence fits.
    const auto second = static_cast<unsigned char>(s[i + 1]);
    // Overlong forms, surrogates and code points past U+10FFFF.
    if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second >= 0xA0) ||
        (lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second >= 0x90))
        return 0;
    return n;
}

bool StartsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

} // namespace

std::size_t CodePointCount(std::string_view s) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < s.size(); ++count) {
        const std::size_t n = SequenceLength(s, i);
        i += n == 0 ? 1 : n;
    }
    return count;
}

std::string Append(std::string_view current, std::string_view typed, ContentType type, int limit) {
    std::string out(current);
    std::size_t count = CodePointCount(out);
    // Existing text already at or over the limit is kept whole; it just gains nothing.
    const auto room = [&] { return limit <= 0 || count < static_cast<std::size_t>(limit); };
    for (std::size_t i = 0; i < typed.size() && room();) {
        const std::size_t n = SequenceLength(typed, i);
        if (n == 0) {
            ++i;
            continue;
        }
        const std::string_view piece = typed.substr(i, n);
        i += n;
        const auto c = static_cast<unsigned char>(piece[0]);
        if (n == 1 && (c < 0x20 || c == 0x7F)) continue;
        if (type == ContentType::IntegerNumber) {
            const bool digit = n == 1 && c >= '0' && c <= '9';
            // Tests the result so far, not the typed text: "-5-3" typed into an empty field gives
            // "-53", and a minus after "12" is dropped.
            const bool sign = n == 1 && c == '-' && out.empty();
            if (!digit && !sign) continue;
        }
        out.append(piece);
        ++count;
    }
    return out;
}

std::string RemoveLast(std::string_view text) {
    if (text.empty()) return {};
    std::size_t end = text.size() - 1;
    // Step back over continuation bytes to the lead byte, but only as far as a sequence can be.
    std::size_t start = end;
    while (start > 0 && end - start < 3 &&
           StartsContinuation(static_cast<unsigned char>(text[start])))
        --start;
    // The bytes must form exactly one sequence to go together. C3 A9 has length 2 and both go; in
    // 'a' followed by a stray A9, the length at 'a' is 1, not 2, so just A9 goes.
    if (SequenceLength(text, start) != end - start + 1) start = end;
    return std::string(text.substr(0, start));
}

} // namespace engine::ui::text_edit
