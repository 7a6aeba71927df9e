#pragma once
// Reading a level file's text into JSON. Whatever the text holds, the answer is the document or
// one problem with its place: a line and column for broken syntax, the JSON pointer of a number
// too large to hold (1e999), so that fault reads like every other fault of a level file.

#include "game/level/detail/LevelNode.hpp"

#include <optional>
#include <string>

namespace game::level::detail {

struct JsonText {
    Json root;
    std::optional<std::string> place; // where the text could not be read
    std::string problem;              // what went wrong there
    explicit operator bool() const { return !place; }
};

JsonText ReadJsonText(const std::string& text);

} // namespace game::level::detail
