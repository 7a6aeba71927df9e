/*
 * Checks the parser that turns a comma-separated list of key=value parts into ad network settings.
 * One table holds accepted texts with the full settings expected from each, the other holds
 * refused texts with a fragment the error must contain. A result carries either settings or an
 * error that names the part at fault.
 */
#include "engine/platform/services/ad_network_settings.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

using Fill = AdNetworkSettings::Fill;
using Outcome = AdNetworkSettings::Outcome;

// Every field is compared in each case, so keys left out of the text must show their defaults:
// fill always, 0 seconds of delay, a 3 second video and the outcome Watch.
struct GoodSpec {
    const char* text;
    Fill fill;
    double fillAfter;
    double video;
    Outcome outcome;
};

TEST(AdNetworkSettings, ParsesEveryKeyInAnyOrder) {
    const GoodSpec cases[] = {
        {"fill=always", Fill::Always, 0.0, 3.0, Outcome::Watch},
        {"fill=never", Fill::Never, 0.0, 3.0, Outcome::Watch},
        {"fill=after:2.5", Fill::After, 2.5, 3.0, Outcome::Watch},
        {"fill=after:0", Fill::After, 0.0, 3.0, Outcome::Watch},
        {"video=0.5", Fill::Always, 0.0, 0.5, Outcome::Watch},
        {"outcome=skip", Fill::Always, 0.0, 3.0, Outcome::Skip},
        {"outcome=skip,video=7,fill=never", Fill::Never, 0.0, 7.0, Outcome::Skip},
        {"fill=never,fill=always", Fill::Always, 0.0, 3.0, Outcome::Watch}, // the last one wins
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = ParseAdNetworkSettings(c.text);
        ASSERT_TRUE(parsed.settings) << parsed.error;
        EXPECT_EQ(parsed.settings->fill, c.fill);
        EXPECT_DOUBLE_EQ(parsed.settings->fillAfterSeconds, c.fillAfter);
        EXPECT_DOUBLE_EQ(parsed.settings->videoSeconds, c.video);
        EXPECT_EQ(parsed.settings->outcome, c.outcome);
    }
}

// A known key with a bad value is reported as the whole pair, while an unknown key or a malformed
// part appears in quotes. A trailing or doubled comma leaves an empty part, reported as ''. Zero
// is refused for the video length, though fill=after:0 is accepted above.
TEST(AdNetworkSettings, BadSpecsNameTheFaultyPart) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "empty"},
        {"fill", "'fill'"},
        {"=always", "'=always'"},
        {"fill=sometimes", "fill=sometimes"},
        {"fill=after:", "fill=after:"},
        {"fill=after:-1", "fill=after:-1"},
        {"fill=after:soon", "fill=after:soon"},
        {"video=0", "video=0"},
        {"video=-3", "video=-3"},
        {"video=3s", "video=3s"},
        {"video=inf", "video=inf"},
        {"video=nan", "video=nan"},
        {"outcome=maybe", "outcome=maybe"},
        {"colour=red", "'colour'"},
        {"fill=always,", "''"},
        {"fill=always,,video=2", "''"},
    };
    for (const auto& [text, named] : cases) {
        SCOPED_TRACE(text);
        const auto parsed = ParseAdNetworkSettings(text);
        EXPECT_FALSE(parsed.settings);
        EXPECT_NE(parsed.error.find(named), std::string::npos) << parsed.error;
    }
}

} // namespace
} // namespace engine
