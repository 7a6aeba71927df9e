#pragma once
// The saved record as one JSON document: keys in the record's member order, no spaces, each
// stored value an object {"Value": ...}. Reading starts from a record of defaults and takes each
// value the document holds with the right type; missing keys keep their defaults, unknown keys
// are ignored, and a value of the wrong type keeps its default and is named in the problems.

#include "game/save/SaveLoadData.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace game::SaveDocument {

std::string Serialize(const SaveLoadData& data);

struct ParseResult {
    // Empty when the text is not a JSON object.
    std::unique_ptr<SaveLoadData> data;
    // Why the text could not be read at all, or the values that kept their defaults.
    std::string error;
    std::vector<std::string> problems;
};

ParseResult Parse(std::string_view text);

} // namespace game::SaveDocument
