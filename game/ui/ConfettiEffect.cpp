/*
 * Simulates confetti on a pool of interface images. Play grows the pool if needed and gives its
 * first `count` pieces a fresh velocity, spin and age. Update then ages, moves and fades each live
 * piece, and Place copies its state to the image's transform. A piece that reaches its lifetime is
 * hidden, not destroyed, so the next Play can reuse it.
 */
#include "game/ui/ConfettiEffect.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game {

void ConfettiEffect::Play() {
    // The pool never shrinks: raising count from 40 to 50 adds ten pieces, and lowering it leaves
    // the extra ones to finish their flight. pieceSize is read only here, so a later change
    // reaches new pieces alone.
    while (static_cast<int>(pieces_.size()) < count) {
        engine::GameObject& object = gameObject().AddChild("Confetti");
        auto& rect = engine::ui::RectOf(object);
        rect.SetSizeDelta(pieceSize);
        auto& image = object.AddComponent<engine::ui::Image>(engine::Sprite::RoundedRect(4, 16));
        image.SetRaycastTarget(false);
        pieces_.push_back({&image});
    }
    // Only the heading of direction matters, not its length. The default (0, 1) gives 90 degrees,
    // so a spread of 35 throws pieces between 55 and 125 degrees.
    const float base = std::atan2(direction.y, direction.x);
    const float spread = spreadDegrees * std::numbers::pi_v<float> / 180.0f;
    for (int i = 0; i < count; ++i) {
        Piece& p = pieces_[static_cast<std::size_t>(i)];
        engine::ui::Image* image = p.image.Get();
        if (!image) continue;
        const float a = base + random_.Range(-spread, spread);
        const float speed = random_.Range(minSpeed, maxSpeed);
        p.position = {0.0f, 0.0f};
        p.velocity = {std::cos(a) * speed, std::sin(a) * speed};
        p.angle = random_.Range(0.0f, 360.0f);
        p.spin = random_.Range(-540.0f, 540.0f);
        // A negative age is a delay: at -0.05 the piece waits at the origin for 0.05 seconds, as
        // Update moves nothing until the age reaches 0.
        p.age = random_.Range(0.0f, 0.1f) * -1.0f; // a ragged start
        p.alive = true;
        if (!colors.empty()) image->SetColor(colors[static_cast<std::size_t>(i) % colors.size()]);
        image->gameObject().SetActive(true);
        Place(p);
    }
}

int ConfettiEffect::aliveCount() const {
    return static_cast<int>(
        std::count_if(pieces_.begin(), pieces_.end(), [](const Piece& p) { return p.alive; }));
}

void ConfettiEffect::Update() {
    const float dt = time().DeltaTime();
    for (Piece& p : pieces_) {
        if (!p.alive) continue;
        engine::ui::Image* image = p.image.Get();
        if (!image) {
            p.alive = false;
            continue;
        }
        p.age += dt;
        if (p.age >= lifetime) {
            p.alive = false;
            image->gameObject().SetActive(false);
            continue;
        }
        if (p.age < 0.0f) continue;
        // Air slows the pieces, so they flutter down instead of dropping like stones.
        p.velocity *= std::exp(-1.2f * dt);
        p.velocity.y -= gravity * dt;
        p.position += p.velocity * dt;
        p.angle += p.spin * dt;
        Place(p);
        // The fade takes the last 30% of life: with a lifetime of 2 it starts at 1.4, and at 1.7
        // alpha is 0.5.
        const float fadeFrom = lifetime * 0.7f;
        image->SetAlpha(p.age < fadeFrom ? 1.0f
                                         : 1.0f - (p.age - fadeFrom) / (lifetime - fadeFrom));
    }
}

void ConfettiEffect::Place(Piece& p) const {
    engine::ui::Image* image = p.image.Get();
    if (!image) return;
    engine::Transform& t = image->transform();
    t.SetLocalPosition({p.position.x, p.position.y, 0.0f});
    // A piece turning over in the air: its width shrinks and grows with the turn.
    const float flip = std::cos(p.angle * std::numbers::pi_v<float> / 90.0f);
    // Width stays between 0.35 and 1, so a piece never vanishes edge-on: an angle of 45 gives
    // 0.35, and 90 gives full width again.
    t.SetLocalScale({0.35f + 0.65f * std::abs(flip), 1.0f, 1.0f});
    t.SetLocalEulerAngles({0.0f, 0.0f, p.angle});
}

} // namespace game
