/*
 * Turns the state of the simulated ad network into draw items and into pointer handling for ads
 * shown over the game. LayoutAdOverlay and BannerRect compute rectangles from the screen size;
 * AppendAdOverlay draws with them, and RouteToAdOverlay tests presses against the same layout, so
 * the drawn close control and the pressable one coincide while both get the same size.
 * AdOverlayCover hands that routing to the interface. The functions keep no state of their own:
 * what is shown is read from the network on each call.
 */
#include "ad_overlay_view.hpp"

#include "engine/platform/services/simulated_ad_network.hpp"
#include "engine/render/sprite.hpp"

#include <algorithm>
#include <fmt/format.h>

namespace app {

namespace render = engine::render;
using engine::Color;

namespace {

// All four edges count as inside; y grows upwards, from r.y at the foot to Top().
bool Contains(const render::Rect& r, engine::Vec2 p) {
    return p.x >= r.x && p.x <= r.Right() && p.y >= r.y && p.y <= r.Top();
}

render::QuadItem Quad(render::Rect rect, render::Sprite sprite, Color color) {
    render::QuadItem q;
    q.rect = rect;
    q.sprite = std::move(sprite);
    q.color = color;
    return q;
}

render::TextItem Label(std::string text, render::Rect rect, float size, Color color) {
    render::TextItem t;
    t.text = std::move(text);
    t.rect = rect;
    t.fontSize = size;
    t.color = color;
    return t;
}

} // namespace

AdOverlayLayout LayoutAdOverlay(int width, int height) {
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    // Everything scales with a tenth of the shorter side. At 720 x 1280 the unit is 72: the panel
    // is 648 x 640 at (36, 320), and the close control is 72 x 72 at (626.4, 1186.4), 21.6 from
    // the top and right edges.
    const float unit = std::min(w, h) / 10.0f;
    AdOverlayLayout l;
    l.screen = {0.0f, 0.0f, w, h};
    l.panel = {unit * 0.5f, h * 0.25f, w - unit, h * 0.5f};
    l.countdown = {unit * 0.3f, h - unit * 1.3f, unit, unit};
    l.closeButton = {w - unit * 1.3f, h - unit * 1.3f, unit, unit};
    return l;
}

render::Rect BannerRect(const engine::BannerRequest& request, int width, int height) {
    const float w = static_cast<float>(width);
    // A density-independent pixel of a 360 x 640 phone, scaled as the game's interface scales
    // (it fits its 720 x 1280 reference inside the screen): on a screen wider than a phone's
    // the height decides, so the banner stays inside the strip the interface leaves for it.
    const float dp = std::min(w / 360.0f, static_cast<float>(height) / 640.0f);
    // At 720 x 1280 dp is 2 and the standard banner is 640 x 100; at 1280 x 720 the height
    // decides, dp is 1.125 and it is 360 x 56.25.
    float bw = 320.0f * dp;
    float bh = 50.0f * dp;
    switch (request.size) {
    case engine::BannerSize::Standard:
        break;
    case engine::BannerSize::Large:
        bh = 100.0f * dp;
        break;
    case engine::BannerSize::Rectangle:
        bw = 300.0f * dp;
        bh = 250.0f * dp;
        break;
    case engine::BannerSize::Smart:
        bw = w;
        break;
    }
    // Must follow the switch, since a top banner hangs down from the edge by its final height: a
    // large one at 720 x 1280 is 200 high and starts at y = 1080.
    const float y =
        request.position == engine::BannerPosition::Bottom ? 0.0f : static_cast<float>(height) - bh;
    return {(w - bw) / 2.0f, y, bw, bh};
}

void AppendAdOverlay(const engine::SimulatedAdNetwork& network, int width, int height,
                     render::CanvasDrawList& list) {
    // Added whether or not a full-screen ad is up; the lower sorting order keeps the banner
    // beneath that ad.
    if (const auto banner = network.banner(); banner.visible) {
        const render::Rect strip = BannerRect(banner.request, width, height);
        // The requested background fills the whole edge; the ad itself sits on it.
        list.Add(kBannerSortingOrder, Quad({0.0f, strip.y, static_cast<float>(width), strip.height},
                                           render::Sprite::Plain(), banner.request.background));
        list.Add(kBannerSortingOrder,
                 Quad(strip,
                      render::Sprite::Gradient(Color::Rgb(255, 196, 60), Color::Rgb(235, 90, 60),
                                               render::GradientDirection::Horizontal),
                      Color::White()));
        list.Add(kBannerSortingOrder,
                 Label("Ad - simulated banner", strip, strip.height * 0.4f, Color::White()));
    }

    const auto& overlay = network.overlay();
    if (!overlay) return;
    const AdOverlayLayout l = LayoutAdOverlay(width, height);
    const bool video = overlay->kind == engine::AdOverlay::Kind::RewardedVideo;
    list.Add(kAdOverlaySortingOrder,
             Quad(l.screen, render::Sprite::Plain(), Color::Rgb(12, 12, 24, 245)));
    list.Add(
        kAdOverlaySortingOrder,
        Quad(l.panel,
             render::Sprite::Gradient(video ? Color::Rgb(60, 140, 240) : Color::Rgb(150, 80, 220),
                                      Color::Rgb(20, 30, 80), render::GradientDirection::Vertical),
             Color::White()));
    // The close control is one unit square, so its width gives back the layout's unit for sizing
    // text and the bar.
    const float unit = l.closeButton.width;
    list.Add(kAdOverlaySortingOrder,
             Label(video ? "Rewarded video (simulated)" : "Interstitial (simulated)", l.panel,
                   unit * 0.45f, Color::White()));
    // The part still to play, as a bar along the panel's foot.
    const float played =
        overlay->duration > 0.0 ? static_cast<float>(overlay->elapsed / overlay->duration) : 1.0f;
    // The bar grows from the left with the time elapsed: 6 s of 30 fill a fifth of the panel's
    // width. The clamp keeps it inside the panel if elapsed passes the duration, and a zero
    // duration shows it full.
    list.Add(
        kAdOverlaySortingOrder,
        Quad({l.panel.x, l.panel.y, l.panel.width * std::clamp(played, 0.0f, 1.0f), unit * 0.12f},
             render::Sprite::Plain(), Color::Rgb(255, 220, 80)));
    list.Add(kAdOverlaySortingOrder,
             Quad(l.countdown, render::Sprite::Circle(), Color::Rgb(40, 40, 60)));
    list.Add(kAdOverlaySortingOrder, Label(fmt::format("{}", overlay->CountdownSeconds()),
                                           l.countdown, unit * 0.55f, Color::White()));
    list.Add(kAdOverlaySortingOrder,
             Quad(l.closeButton, render::Sprite::Circle(), Color::Rgb(230, 230, 235)));
    list.Add(kAdOverlaySortingOrder,
             Quad(l.closeButton, render::Sprite::Icon("cross"), Color::Rgb(30, 30, 40)));
}

bool RouteToAdOverlay(engine::SimulatedAdNetwork& network, const engine::PointerEvent& event,
                      int width, int height) {
    if (!network.overlay()) return false;
    // Moves and releases are swallowed without acting, so one press gives one close or click and
    // the game sees no part of the gesture.
    if (event.phase != engine::PointerEvent::Phase::Down) return true;
    if (Contains(LayoutAdOverlay(width, height).closeButton, event.position)) {
        network.CloseOverlay();
    } else {
        network.ClickOverlay();
    }
    return true;
}

engine::ui::PointerCover AdOverlayCover(engine::SimulatedAdNetwork& network,
                                        const engine::ui::Interface& ui) {
    engine::ui::PointerCover cover;
    cover.take = [&network, &ui](const engine::PointerEvent& event) {
        // Read at each event, so the hit test follows a change of screen size.
        const engine::Vec2 size = ui.screenSize();
        return RouteToAdOverlay(network, event, static_cast<int>(size.x), static_cast<int>(size.y));
    };
    // The position is ignored because the ad covers the whole screen; an empty string stands for
    // no ad.
    cover.covering = [&network](engine::Vec2) {
        return network.overlay() ? std::string("the full-screen ad") : std::string();
    };
    return cover;
}

} // namespace app
