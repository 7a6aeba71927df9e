// A view shake moves what is drawn, never the camera's transform, fades to nothing in its
// duration of real time, and repeats exactly.

#include "camera_world.hpp"
#include "engine/time/time.hpp"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

using engine::Mat4;
using engine::Vec3;
using engine::camera::ShakeSettings;
using engine::camera::ViewShake;

namespace {

float Largest(const Mat4& a, const Mat4& b) {
    float d = 0.0f;
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            d = std::max(d, std::abs(a[c][r] - b[c][r]));
    return d;
}

struct ShakeWorld : test::CameraWorld {
    ShakeWorld() {
        auto& v = Virtual("vcam", 10, {1, 2, -5});
        v.transform().SetRotation(engine::EulerDegrees({10, 20, 0}));
        Frames(2);
    }
};

TEST(ViewShake, MovesOnlyTheDrawnViewAndFadesToNothingInItsDuration) {
    ShakeWorld w;
    const Vec3 position = w.CameraPosition();
    const engine::Quat rotation = w.camera->transform().rotation();
    const Mat4 still = w.camera->viewMatrix();
    w.camera->Shake(); // 0.25 s
    std::vector<float> swings;
    for (int frame = 0; frame < 20; ++frame) {
        w.Frames(1);
        swings.push_back(Largest(w.camera->viewMatrix(), still));
        // What maps the screen to the world stays where the brain put it.
        EXPECT_EQ(w.CameraPosition(), position) << frame;
        EXPECT_EQ(w.camera->transform().rotation(), rotation) << frame;
    }
    EXPECT_GT(*std::max_element(swings.begin(), swings.begin() + 5), 0.01f);
    // The last frames inside the duration swing less than the first ones.
    EXPECT_LT(*std::max_element(swings.begin() + 11, swings.begin() + 14),
              *std::max_element(swings.begin(), swings.begin() + 4) * 0.5f);
    // 15 frames of 1/60 s: over, and the view is exactly the unshaken one.
    for (int frame = 15; frame < 20; ++frame)
        EXPECT_EQ(swings[static_cast<std::size_t>(frame)], 0.0f) << frame;
    EXPECT_FALSE(w.camera->shake().active());
}

TEST(ViewShake, RunsOnRealTimeSoSlowMotionDoesNotStretchIt) {
    ShakeWorld w;
    w.rt.time().SetTimeScale(0.1f);
    w.camera->Shake();
    w.Frames(15);
    EXPECT_FALSE(w.camera->shake().active());
}

TEST(ViewShake, RepeatsExactlyAndRefusesBadSettings) {
    const auto path = [] {
        ViewShake s;
        s.Start({});
        std::vector<Vec3> offsets;
        for (int i = 0; i < 16; ++i) {
            offsets.push_back(s.offset() + Vec3(0, 0, s.roll()));
            s.Advance(1.0f / 60.0f);
        }
        return offsets;
    };
    EXPECT_EQ(path(), path());
    for (const ShakeSettings bad :
         {ShakeSettings{.duration = 0.0f}, ShakeSettings{.amplitude = std::nanf("")},
          ShakeSettings{.frequency = -1.0f}, ShakeSettings{.rollDegrees = INFINITY}}) {
        ViewShake s;
        s.Start(bad);
        EXPECT_FALSE(s.active());
        EXPECT_EQ(s.offset(), Vec3(0.0f));
    }
}

} // namespace
