// The census counts what a runtime holds, so that a leak shows as a count that keeps rising:
// each thing a component starts is counted while it lives and not once it has ended.

#include "engine/modules/census.hpp"
#include "engine/modules/runtime_modules.hpp"
#include "engine/scene/runtime.hpp"
#include "engine/tween/tween.hpp"
#include "engine/tween/tween_service.hpp"

#include <gtest/gtest.h>

namespace {

class Listener : public engine::Component {
  public:
    void Heard() {}
};

engine::Routine Forever() {
    for (;;)
        co_await engine::WaitNextFrame{};
}

struct CensusTest : ::testing::Test {
    engine::Runtime rt;
    CensusTest() { engine::CreateRuntimeModules(rt); }
    engine::Census Take() { return engine::TakeCensus(rt); }
};

TEST_F(CensusTest, CountsWhatIsHeldAndNotWhatHasEnded) {
    rt.Step();
    const engine::Census before = Take();
    EXPECT_GT(before.residentBytes, 0u);

    engine::Event<> raised;
    auto& holder = rt.CreateObject("holder");
    auto& listener = holder.AddComponent<Listener>();
    raised.Add(&listener, &Listener::Heard);
    const engine::EventToken token = raised.Add([] {});
    listener.StartRoutine(Forever());
    engine::tween::MoveX(holder.transform(), 5.0f, 10.0f);
    engine::tween::Sequence sequence = rt.Module<engine::tween::TweenService>().AddSequence();
    sequence.Append(engine::tween::MoveY(holder.transform(), 5.0f, 10.0f)).SetLink(holder);
    rt.Step();

    engine::Census during = Take();
    EXPECT_EQ(during.subscriptions, before.subscriptions + 2);
    EXPECT_EQ(during.routines, before.routines + 1);
    EXPECT_EQ(during.tweens, before.tweens + 3); // a sequence's tweens are records too
    EXPECT_EQ(during.objects, before.objects + 1);
    EXPECT_EQ(during.components, before.components + 1);

    // The object goes: its routine ends, its tweens and the sequence linked to it die, its bound
    // handler is swept at the next raise; the plain handler stays until it is removed.
    rt.Destroy(holder);
    rt.Step();
    rt.Step();
    raised.Raise();
    during = Take();
    EXPECT_EQ(during.subscriptions, before.subscriptions + 1);
    raised.Remove(token);
    during.subscriptions = Take().subscriptions;
    during.residentBytes = before.residentBytes;
    EXPECT_EQ(during, before);
}

TEST_F(CensusTest, AnEventThatGoesTakesItsHandlersOutOfTheCount) {
    const std::size_t before = engine::HeldEventHandlers();
    {
        engine::Event<int> gone;
        gone.Add([](int) {});
        gone.Add([](int) {});
        EXPECT_EQ(engine::HeldEventHandlers(), before + 2);
    }
    EXPECT_EQ(engine::HeldEventHandlers(), before);
}

} // namespace
