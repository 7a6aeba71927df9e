#pragma once
// The text rules of an input field, as plain functions: what typed text a field keeps.

#include "engine/ui/input_field.hpp"

#include <string>
#include <string_view>

namespace engine::ui::text_edit {

// Number of UTF-8 code points (a broken byte counts as one).
std::size_t CodePointCount(std::string_view utf8);
// `current` with `typed` appended as far as the content type and the limit (code points,
// 0 = none) allow. Broken UTF-8 bytes and control characters (line breaks, tabs) are dropped;
// an integer field keeps digits and one leading minus sign.
std::string Append(std::string_view current, std::string_view typed, ContentType type, int limit);
// `text` without its last code point.
std::string RemoveLast(std::string_view text);

} // namespace engine::ui::text_edit
