#pragma once
// Labels whose text comes from a format set in the scene ("Level {0}").

#include <string>
#include <string_view>

namespace game {

// The format with every "{0}" replaced by the number in decimal; a format without one is
// returned as it is (a scene's text is never a reason to fail).
std::string FormatNumber(std::string_view format, long long value);

} // namespace game
