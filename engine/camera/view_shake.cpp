#include "engine/camera/view_shake.hpp"

#include <cmath>
#include <numbers>

namespace engine::camera {

namespace {

bool Usable(float v) {
    return std::isfinite(v) && v >= 0.0f;
}

} // namespace

void ViewShake::Start(const ShakeSettings& settings) {
    if (!Usable(settings.amplitude) || !Usable(settings.rollDegrees) ||
        !(std::isfinite(settings.duration) && settings.duration > 0.0f) ||
        !(std::isfinite(settings.frequency) && settings.frequency > 0.0f)) {
        active_ = false;
        return;
    }
    settings_ = settings;
    elapsed_ = 0.0;
    active_ = true;
}

void ViewShake::Advance(float seconds) {
    if (!active_ || !std::isfinite(seconds) || seconds <= 0.0f) return;
    elapsed_ += seconds;
    if (elapsed_ >= settings_.duration) active_ = false;
}

// Falls from 1 to 0 with a flat end, so the last frames barely move.
float ViewShake::Strength() const {
    const float left = 1.0f - static_cast<float>(elapsed_) / settings_.duration;
    return left * left;
}

Vec3 ViewShake::offset() const {
    if (!active_) return Vec3(0.0f);
    // Two frequencies that never line up, so the view wanders rather than bobs on a line.
    const float phase =
        2.0f * std::numbers::pi_v<float> * settings_.frequency * static_cast<float>(elapsed_);
    const float a = settings_.amplitude * Strength();
    return {a * std::sin(phase), a * std::sin(phase * 1.37f + 1.1f), 0.0f};
}

float ViewShake::roll() const {
    if (!active_) return 0.0f;
    const float phase =
        2.0f * std::numbers::pi_v<float> * settings_.frequency * static_cast<float>(elapsed_);
    return settings_.rollDegrees * Strength() * std::sin(phase * 0.83f + 0.5f);
}

} // namespace engine::camera
