#pragma once
// How the simulated ad network behaves, and the command line's spelling of it:
//   fill=always|never|after:S,video=S,outcome=watch|skip
// (any subset, in any order, separated by commas).

#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct AdNetworkSettings {
    enum class Fill { Always, Never, After };
    enum class Outcome { Watch, Skip };

    Fill fill = Fill::Always;
    double fillAfterSeconds = 0.0;    // Fill::After: nothing is filled before this much time
    double videoSeconds = 3.0;        // length of a rewarded video and of an interstitial
    Outcome outcome = Outcome::Watch; // Skip: the viewer closes each video halfway
    double videoLoadSeconds = 1.0;    // from start (or the last show) until a video is available
    double bannerLoadSeconds = 0.25;  // from LoadBanner until bannerLoaded

    friend bool operator==(const AdNetworkSettings&, const AdNetworkSettings&) = default;
};

struct AdNetworkSettingsParse {
    std::optional<AdNetworkSettings> settings; // set when the text was valid
    std::string error;                         // otherwise, what is wrong, naming the part
};

AdNetworkSettingsParse ParseAdNetworkSettings(std::string_view spec);

} // namespace engine
