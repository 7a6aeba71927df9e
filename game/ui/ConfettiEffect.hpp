#pragma once
// A burst of confetti drawn by the interface: Play() throws `count` pieces from the effect's
// place, in a cone around `direction`; they spin, fall under gravity and fade out at the end of
// their lives. The pieces are images made once under the effect's object (they never take the
// pointer) and reused by each burst. Its own random numbers, seeded once, so a burst never
// changes what the game's random numbers give elsewhere and a run replays the same confetti.

#include "engine/core/color.hpp"
#include "engine/core/math.hpp"
#include "engine/core/random.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"

#include <vector>

namespace engine::ui {
class Image;
}

namespace game {

class ConfettiEffect : public engine::Component {
  public:
    void Update() override;

    void Play();
    // Pieces still flying.
    int aliveCount() const;

    int count = 40;
    engine::Vec2 direction{0.0f, 1.0f}; // canvas units, y up
    float spreadDegrees = 35.0f;        // half the cone's opening
    float minSpeed = 700.0f;            // canvas units per second
    float maxSpeed = 1300.0f;
    float gravity = 1500.0f;
    float lifetime = 2.0f;
    engine::Vec2 pieceSize{16.0f, 26.0f};
    std::vector<engine::Color> colors{
        engine::Color::Rgb(255, 205, 40),  engine::Color::Rgb(255, 90, 120),
        engine::Color::Rgb(60, 200, 255),  engine::Color::Rgb(120, 230, 90),
        engine::Color::Rgb(190, 110, 255), engine::Color::White()};

  private:
    struct Piece {
        engine::Ref<engine::ui::Image> image;
        engine::Vec2 position{};
        engine::Vec2 velocity{};
        float angle = 0.0f;
        float spin = 0.0f;
        float age = 0.0f;
        bool alive = false;
    };

    void Place(Piece& piece) const;

    std::vector<Piece> pieces_;
    engine::Random random_{20240601};
};

} // namespace game
