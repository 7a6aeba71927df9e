/*
 * Turns a comma-separated list of key=value parts into ad network settings, or an error text
 * naming the first bad part. The parser cuts off one part at a time and hands it to Apply, which
 * writes into a shared local settings object and checks durations through ParseSeconds. The first
 * error ends the parse and drops the partly filled object, so a caller never gets half-applied
 * settings. A repeated key overwrites the earlier one.
 */
#include "engine/platform/services/ad_network_settings.hpp"

#include <charconv>
#include <cmath>
#include <fmt/format.h>

namespace engine {

namespace {

// Seconds: a finite number, not negative; `positive` also refuses 0.
std::optional<double> ParseSeconds(std::string_view text, bool positive) {
    double value = 0.0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use, so "2.5s" is refused because ptr
    // falls short of end. It also reads "inf" and "nan", hence the finite check.
    if (text.empty() || ec != std::errc{} || ptr != end || !std::isfinite(value))
        return std::nullopt;
    if (value < 0.0 || (positive && value == 0.0)) return std::nullopt;
    return value;
}

// The error for one key=value part, or empty when it was applied.
std::string Apply(std::string_view key, std::string_view value, AdNetworkSettings& s) {
    using Fill = AdNetworkSettings::Fill;
    using Outcome = AdNetworkSettings::Outcome;
    if (key == "fill") {
        if (value == "always") {
            s.fill = Fill::Always;
        } else if (value == "never") {
            s.fill = Fill::Never;
        } else if (value.starts_with("after:")) {
            // Skips the six characters of "after:"; zero seconds is accepted here, unlike for
            // video.
            const auto seconds = ParseSeconds(value.substr(6), false);
            if (!seconds)
                return fmt::format("'fill={}': after: needs seconds, e.g. after:2.5", value);
            s.fill = Fill::After;
            s.fillAfterSeconds = *seconds;
        } else {
            return fmt::format("'fill={}': expected always, never or after:S", value);
        }
    } else if (key == "video") {
        const auto seconds = ParseSeconds(value, true);
        if (!seconds) return fmt::format("'video={}': expected a number of seconds above 0", value);
        s.videoSeconds = *seconds;
    } else if (key == "outcome") {
        if (value == "watch") {
            s.outcome = Outcome::Watch;
        } else if (value == "skip") {
            s.outcome = Outcome::Skip;
        } else {
            return fmt::format("'outcome={}': expected watch or skip", value);
        }
    } else {
        return fmt::format("unknown key '{}' (expected fill, video or outcome)", key);
    }
    return {};
}

} // namespace

AdNetworkSettingsParse ParseAdNetworkSettings(std::string_view spec) {
    AdNetworkSettings settings;
    if (spec.empty()) return {{}, "empty; expected e.g. fill=always,video=3,outcome=watch"};
    while (true) {
        const auto comma = spec.find(',');
        const std::string_view part = spec.substr(0, comma);
        const auto eq = part.find('=');
        // A trailing comma, as in "video=3,", leaves an empty last part that fails here.
        if (eq == std::string_view::npos || eq == 0)
            return {{}, fmt::format("'{}': expected key=value", part)};
        if (auto error = Apply(part.substr(0, eq), part.substr(eq + 1), settings); !error.empty())
            return {{}, std::move(error)};
        if (comma == std::string_view::npos) break;
        spec.remove_prefix(comma + 1);
    }
    // Keys that were not given keep their initial values.
    return {settings, {}};
}

} // namespace engine
