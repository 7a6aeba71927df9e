#pragma once
// What the simulated ad network puts on screen, for the window to draw: a full-screen ad with
// its countdown and close control, and the banner along an edge. Headless nothing draws it;
// the network's clock runs all the same.

#include "engine/platform/services/ad_service.hpp"

#include <algorithm>

namespace engine {

struct AdOverlay {
    enum class Kind { RewardedVideo, Interstitial };

    Kind kind = Kind::RewardedVideo;
    double duration = 0.0; // seconds
    double elapsed = 0.0;

    double SecondsLeft() const { return std::max(0.0, duration - elapsed); }
    // Whole seconds for the countdown label: 3, 2, 1 (never 0 while shown).
    int CountdownSeconds() const;
};

struct BannerView {
    bool visible = false; // loaded and asked to be shown
    BannerRequest request;
};

} // namespace engine
