/*
 * Runs the interface tweens against real components on one object: fade, fill, colour, anchored
 * position, pivot and a shake. The fixture builds a runtime with a scene and that object, and each
 * test starts tweens, steps the runtime and reads the components back.
 */
#include "engine/scene/runtime.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"

#include <gtest/gtest.h>

namespace {

using engine::Color;
using engine::Vec2;
using engine::tween::Ease;

struct Element : ::testing::Test {
    engine::Runtime rt;
    engine::GameObject* object = nullptr;
    engine::ui::RectTransform* rect = nullptr;
    engine::ui::Image* image = nullptr;
    engine::ui::CanvasGroup* group = nullptr;

    // The scene is loaded before the object is created. The runtime is the first member, so it is
    // there before the pointers into it are set.
    Element() {
        rt.AddSceneToBuild("main", nullptr);
        rt.LoadSceneNow(0);
        object = &rt.CreateObject("bar");
        rect = &object->AddComponent<engine::ui::RectTransform>();
        image = &object->AddComponent<engine::ui::Image>();
        group = &object->AddComponent<engine::ui::CanvasGroup>();
    }
};

// The unlock bar and the win screen's pieces: fades, fills, colours, moves, a pivot.
TEST_F(Element, EachInterfaceTweenLandsOnItsEndValue) {
    group->SetAlpha(0.0f);
    // The x of 10 must survive the tween of y below.
    rect->SetAnchoredPosition({10, 20});
    engine::tween::Fade(*group, 1.0f, 0.35f, {.ease = Ease::Linear});
    engine::tween::Fill(*image, 0.25f, 0.5f, {.ease = Ease::Flash});
    engine::tween::ColorTo(*image, Color::Rgb(255, 0, 0, 128), 0.2f);
    engine::tween::AnchorPosY(*rect, 150.0f, 0.75f, {.ease = Ease::Linear});
    auto last = engine::tween::Pivot(*rect, {0.0f, 0.5f}, 0.75f);
    // At 60 frames a second the 0.35 s fade takes 21 frames, so it is still under way here.
    rt.Run(20);
    EXPECT_GT(group->alpha(), 0.0f);
    EXPECT_LT(group->alpha(), 1.0f);
    // The pivot tween is among the longest and was made last, so the others are done when it is.
    while (last.IsActive())
        rt.Step();
    EXPECT_EQ(group->alpha(), 1.0f);
    EXPECT_EQ(image->fillAmount(), 0.25f);
    EXPECT_EQ(image->color(), Color::Rgb(255, 0, 0, 128));
    EXPECT_EQ(rect->anchoredPosition(), Vec2(10, 150));
    EXPECT_EQ(rect->pivot(), Vec2(0.0f, 0.5f));
}

TEST_F(Element, AShakeOfTheAnchoredPositionEndsWhereItBeganAndDiesWithTheElement) {
    rect->SetAnchoredPosition({40, -30});
    auto shake = engine::tween::ShakeAnchorPos(
        *rect, 0.5f, {.strength = {15, 15, 0}, .vibrato = 10, .randomness = 90},
        {.ease = Ease::InOutElastic});
    // Without this, a shake that did nothing would also end where it began.
    bool moved = false;
    while (shake.IsActive()) {
        rt.Step();
        moved = moved || rect->anchoredPosition() != Vec2(40, -30);
    }
    EXPECT_TRUE(moved);
    EXPECT_EQ(rect->anchoredPosition(), Vec2(40, -30));

    auto fade = engine::tween::Fade(*group, 0.0f, 1.0f);
    rt.Destroy(*group);
    rt.Run(2);
    EXPECT_FALSE(fade.IsActive());
}

} // namespace
