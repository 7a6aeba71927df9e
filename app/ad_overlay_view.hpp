#pragma once
// Draws what the simulated ad network shows, over the game: a full-screen ad with its
// countdown and close control, and the banner along the bottom (or top) edge. While a
// full-screen ad is shown it takes every pointer, as a real one would.

#include "engine/core/pointer_event.hpp"
#include "engine/platform/services/ad_service.hpp"
#include "engine/render/canvas_draw_list.hpp"
#include "engine/ui/interface.hpp"

namespace engine {
class SimulatedAdNetwork;
}

namespace app {

// Just under the log console, above every canvas of the game.
inline constexpr int kBannerSortingOrder = (1 << 20) - 2;
inline constexpr int kAdOverlaySortingOrder = (1 << 20) - 1;

struct AdOverlayLayout {
    engine::render::Rect screen;
    engine::render::Rect panel;       // the "video"
    engine::render::Rect countdown;   // top left
    engine::render::Rect closeButton; // top right
};

AdOverlayLayout LayoutAdOverlay(int width, int height);
// Standard 320x50, large 320x100, rectangle 300x250 (in units of 1/360 of the screen width, or
// of 1/640 of its height where that is smaller), smart: the full width, 50 high; centred on the
// requested edge.
engine::render::Rect BannerRect(const engine::BannerRequest& request, int width, int height);

void AppendAdOverlay(const engine::SimulatedAdNetwork& network, int width, int height,
                     engine::render::CanvasDrawList& list);

// False when no full-screen ad is shown: the event is the game's. Otherwise a press on the close
// control closes the ad, a press elsewhere is a click on it, and nothing reaches the game.
bool RouteToAdOverlay(engine::SimulatedAdNetwork& network, const engine::PointerEvent& event,
                      int width, int height);

// The full-screen ad as the interface's pointer cover, so every pointer the game could get (the
// window's, a script's, a click by name) goes to the ad while one is shown. Both must outlive
// the cover.
engine::ui::PointerCover AdOverlayCover(engine::SimulatedAdNetwork& network,
                                        const engine::ui::Interface& ui);

} // namespace app
