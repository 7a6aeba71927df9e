// The single-instance slot's policies, each claimed from the callback a Part names, and the slot
// going empty with its holder.

#include "engine/scene/game_object.hpp"
#include "engine/scene/runtime.hpp"
#include "game/core/InstanceSlot.hpp"

#include <gtest/gtest.h>

namespace {

using game::InstancePolicy;
using game::InstanceSlot;

// Each of these components claims a slot of its own type from one callback, so a test can pair a
// policy with a moment in the component's life. The slots are static and outlive the Runtime of a
// test. Two tests use this type, and the second starts clean because the slot empties when its
// holder is destroyed.
struct KeepsFirst : engine::Component {
    static inline InstanceSlot<KeepsFirst, InstancePolicy::KeepFirst> slot;
    void Awake() override { slot.Claim(*this); }
};
struct DestroysDuplicate : engine::Component {
    static inline InstanceSlot<DestroysDuplicate, InstancePolicy::DestroyDuplicate> slot;
    void Awake() override { slot.Claim(*this); }
};
struct ReplacesOnCreation : engine::Component {
    static inline InstanceSlot<ReplacesOnCreation, InstancePolicy::Replace> slot;
    void Awake() override { slot.Claim(*this); }
};
struct ReplacesOnEnable : engine::Component {
    static inline InstanceSlot<ReplacesOnEnable, InstancePolicy::Replace> slot;
    void OnEnable() override { slot.Claim(*this); }
};
struct ReplacesOnFirstFrame : engine::Component {
    static inline InstanceSlot<ReplacesOnFirstFrame, InstancePolicy::Replace> slot;
    void Start() override { slot.Claim(*this); }
};

// Creates the two rivals in a fixed order, as members are initialised in declaration order. Claims
// made in Awake or OnEnable have already happened when the test body begins; those made in Start
// wait for the first frame.
template <class T> struct Pair {
    engine::Runtime rt;
    T& first = rt.CreateObject("first").AddComponent<T>();
    T& second = rt.CreateObject("second").AddComponent<T>();
};

TEST(InstanceSlot, KeepFirstLeavesALaterOneAliveWithoutTheSlot) {
    Pair<KeepsFirst> p;
    p.rt.Step();
    EXPECT_EQ(KeepsFirst::slot.Get(), &p.first);
    EXPECT_NE(p.rt.Find("second"), nullptr);
    p.rt.Destroy(p.first.gameObject());
    p.rt.Step();
    EXPECT_EQ(KeepsFirst::slot.Get(), nullptr); // not handed on to the one that lived on
}

TEST(InstanceSlot, DestroyDuplicateTakesTheLaterOnesObject) {
    Pair<DestroysDuplicate> p;
    p.rt.Step();
    EXPECT_EQ(DestroysDuplicate::slot.Get(), &p.first);
    // The whole object of the later component is gone after one frame, not just the component.
    EXPECT_EQ(p.rt.Find("second"), nullptr);
}

TEST(InstanceSlot, ReplaceOnCreationHoldsTheLatest) {
    Pair<ReplacesOnCreation> p;
    // No frame has run yet, so both claims came from creation itself and the second one replaced
    // the first.
    EXPECT_EQ(ReplacesOnCreation::slot.Get(), &p.second);
    p.rt.Destroy(p.second.gameObject());
    p.rt.Step();
    // The first component is still alive, but it claimed once in Awake and doesn't get the slot
    // back.
    EXPECT_EQ(ReplacesOnCreation::slot.Get(), nullptr);
}

TEST(InstanceSlot, ReplaceOnEveryEnableHoldsTheLastEnabled) {
    Pair<ReplacesOnEnable> p;
    EXPECT_EQ(ReplacesOnEnable::slot.Get(), &p.second);
    p.first.SetEnabled(false);
    // Enabling runs OnEnable again, which makes a new claim and takes the slot back from the
    // second component.
    p.first.SetEnabled(true);
    EXPECT_EQ(ReplacesOnEnable::slot.Get(), &p.first);
    p.first.SetEnabled(false); // disabling keeps it: only destruction empties the slot
    EXPECT_EQ(ReplacesOnEnable::slot.Get(), &p.first);
}

TEST(InstanceSlot, ReplaceOnFirstFrameWaitsForTheFirstFrame) {
    Pair<ReplacesOnFirstFrame> p;
    EXPECT_EQ(ReplacesOnFirstFrame::slot.Get(), nullptr);
    p.rt.Step();
    // Both components start in this frame in creation order, so the claim of the second comes last
    // and stays.
    EXPECT_EQ(ReplacesOnFirstFrame::slot.Get(), &p.second);
}

TEST(InstanceSlot, ReadsEmptyFromTheHoldersDestructionOn) {
    // Components destroyed with the same object see the slot empty in their own OnDestroy.
    struct Watcher : engine::Component {
        bool* destroyed = nullptr;
        void OnDestroy() override { *destroyed = KeepsFirst::slot.Get() == nullptr; }
    };
    engine::Runtime rt;
    auto& object = rt.CreateObject("holder");
    object.AddComponent<KeepsFirst>();
    // Starts as false, so the test also fails if OnDestroy never runs. The watcher writes through
    // a pointer to this local, which has to be set before the object is destroyed.
    bool emptyThen = false;
    object.AddComponent<Watcher>().destroyed = &emptyThen;
    rt.Destroy(object);
    rt.Step();
    EXPECT_TRUE(emptyThen);
}

} // namespace
