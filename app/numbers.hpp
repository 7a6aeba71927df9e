#pragma once
// Numbers typed on the command line and in scripts: the whole text must be the number, and one
// that is a number but too large to hold is told apart, so the message can say so.

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <system_error>

namespace app {

template <class T> struct ParsedNumber {
    std::optional<T> value;
    bool tooLarge = false; // a number, but beyond what T holds (or, for decimals, any double)
};

// A whole number in T; "-" numbers below T's range are not "too large".
template <class T> ParsedNumber<T> ParseWhole(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ptr != end) return {};
    if (ec == std::errc::result_out_of_range) return {std::nullopt, text.front() != '-'};
    if (ec != std::errc{}) return {};
    return {value, false};
}

// A finite decimal number.
inline ParsedNumber<double> ParseDecimal(std::string_view text) {
    double value = 0.0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ptr != end) return {};
    if (ec == std::errc::result_out_of_range) return {std::nullopt, text.front() != '-'};
    if (ec != std::errc{} || !std::isfinite(value)) return {};
    return {value, false};
}

} // namespace app
