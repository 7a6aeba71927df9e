#pragma once
// What a tween changes. A track reads its start when the tween starts (after any delay, so a
// tween queued behind another starts from where that one left off) and shows the value for an
// eased progress: 0 is the start, 1 the end, and overshooting curves go beyond both.

#include "engine/core/color.hpp"
#include "engine/core/math.hpp"
#include "engine/core/random.hpp"

#include <concepts>
#include <functional>
#include <utility>

namespace engine::tween {

struct TrackContext {
    Random& random; // the runtime's generator, so shakes replay with the seed
    bool relative;  // the end is an offset from the start
};

class Track {
  public:
    virtual ~Track() = default;
    virtual void Begin(const TrackContext& context) = 0;
    virtual void Apply(float eased) = 0;
};

// The values a generic tween can carry.
template <class T>
concept Tweenable = std::same_as<T, float> || std::same_as<T, Vec2> || std::same_as<T, Vec3> ||
    std::same_as<T, Vec4> || std::same_as<T, Color>;

// a at 0, b at 1, exactly: a * (1 - e) + b * e has no rounding at either end.
template <class T> T Mix(const T& a, const T& b, float e) {
    return a * (1.0f - e) + b * e;
}
inline Color Mix(const Color& a, const Color& b, float e) {
    return {Mix(a.r, b.r, e), Mix(a.g, b.g, e), Mix(a.b, b.b, e), Mix(a.a, b.a, e)};
}

template <class T> T Add(const T& a, const T& b) {
    return a + b;
}
inline Color Add(const Color& a, const Color& b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}

// Any value reached through a getter and a setter (interface colours, alphas, fill amounts...).
template <Tweenable T> class ValueTrack final : public Track {
  public:
    ValueTrack(std::function<T()> get, std::function<void(const T&)> set, T end)
        : get_(std::move(get)), set_(std::move(set)), endSetting_(end) {}

    void Begin(const TrackContext& context) override {
        start_ = get_ ? get_() : T{};
        end_ = context.relative ? Add(start_, endSetting_) : endSetting_;
    }
    void Apply(float eased) override {
        if (set_) set_(Mix(start_, end_, eased));
    }

  private:
    std::function<T()> get_;
    std::function<void(const T&)> set_;
    T endSetting_;
    T start_{};
    T end_{};
};

} // namespace engine::tween
