/*
 * Pins down when components get their callbacks, and how objects are placed, found, destroyed and
 * copied. The first half is a table: act sets up a world, the runtime runs the given number of
 * frames, and the journal filled by Recorder components must match the expected list exactly.
 * Waking and enabling happen at once when a component is added to an active object, while Start
 * waits for the next frame and destruction for the end of the current one. The later tests each
 * build their own world and check transforms, references, lookups and instantiation.
 */
#include "recorder.hpp"

#include <gtest/gtest.h>

using test::Journal;
using test::Recorder;
using test::World;

namespace {

struct LifecycleCase {
    const char* name;
    std::function<void(World&, Journal&)> act; // runs before the first frame or during frame 1
    int frames;
    // Compared before the world is torn down, so callbacks from the teardown don't belong in this
    // list.
    Journal expected;
};

class Lifecycle : public ::testing::TestWithParam<LifecycleCase> {};

TEST_P(Lifecycle, CallbacksArriveInOrder) {
    Journal journal; // outlives the world, whose teardown still writes to it
    World w;
    GetParam().act(w, journal);
    w.rt.Run(GetParam().frames);
    EXPECT_EQ(journal, GetParam().expected);
}

std::vector<LifecycleCase> Cases() {
    return {
        {"CreatedActive",
         [](World& w, Journal& j) { w.rt.CreateObject("a").AddComponent<Recorder>(j, "a"); },
         2,
         {"a:Awake", "a:OnEnable", "a:Start", "a:Update", "a:LateUpdate", "a:Update",
          "a:LateUpdate"}},
        {"CreatedInactiveWakesOnActivation",
         [](World& w, Journal& j) {
             auto& o = w.rt.CreateObject("a");
             // Has to come before AddComponent: on an active object the component would wake at
             // once, and a:Awake would stand ahead of "activate".
             o.SetActive(false);
             o.AddComponent<Recorder>(j, "a");
             j.push_back("activate");
             o.SetActive(true);
         },
         1,
         {"activate", "a:Awake", "a:OnEnable", "a:Start", "a:Update", "a:LateUpdate"}},
        {"DisabledComponentWakesButDoesNotStart",
         [](World& w, Journal& j) {
             auto& o = w.rt.CreateObject("a");
             o.SetActive(false);
             // Awake needs only an active object. OnEnable, Start and the updates also need an
             // enabled component, so the two frames add nothing to the journal.
             o.AddComponent<Recorder>(j, "a").SetEnabled(false);
             o.SetActive(true);
         },
         2,
         {"a:Awake"}},
        {"CreatedDuringUpdateStartsNextFrame",
         [](World& w, Journal& j) {
             auto& host = w.rt.CreateObject("host").AddComponent<Recorder>(j, "h");
             host.onUpdate = [&w, &j, &host, made = false]() mutable {
                 if (made) return;
                 made = true;
                 // b wakes inside h's Update, but frame 1 is already past its starts, so b gets no
                 // Start, and therefore no LateUpdate, in that frame. In frame 2 b:Start comes
                 // before h:Update.
                 w.rt.CreateObject("b").AddComponent<Recorder>(j, "b");
                 host.onUpdate = nullptr;
             };
         },
         2,
         {"h:Awake", "h:OnEnable", "h:Start", "h:Update", "b:Awake", "b:OnEnable", "h:LateUpdate",
          "b:Start", "h:Update", "b:Update", "h:LateUpdate", "b:LateUpdate"}},
        {"DeactivatedDuringUpdateStopsUpdatesAtOnce",
         [](World& w, Journal& j) {
             auto& a = w.rt.CreateObject("a").AddComponent<Recorder>(j, "a");
             auto& b = w.rt.CreateObject("b").AddComponent<Recorder>(j, "b");
             // b comes after a in the update order, so its Update is still due when a switches it
             // off. OnDisable is called right away, and frame 1 then passes over both Update and
             // LateUpdate of b.
             a.onUpdate = [&] { b.gameObject().SetActive(false); };
         },
         1,
         {"a:Awake", "a:OnEnable", "b:Awake", "b:OnEnable", "a:Start", "b:Start", "a:Update",
          "b:OnDisable", "a:LateUpdate"}},
        {"DestroyedDuringUpdateGoesAtTheEndOfTheFrame",
         [](World& w, Journal& j) {
             auto& a = w.rt.CreateObject("a").AddComponent<Recorder>(j, "a");
             auto& b = w.rt.CreateObject("b");
             b.AddComponent<Recorder>(j, "b");
             b.AddChild("c").AddComponent<Recorder>(j, "c");
             a.onUpdate = [&w, &b, &a] {
                 // b and its child c still get Update and LateUpdate in frame 1, as Destroy only
                 // asks for the removal. When the frame ends both are disabled first and then both
                 // destroyed, parent before child, which leaves a alone in frame 2.
                 w.rt.Destroy(b);
                 a.onUpdate = nullptr;
             };
         },
         2,
         {"a:Awake",     "a:OnEnable",  "b:Awake",      "b:OnEnable",   "c:Awake",
          "c:OnEnable",  "a:Start",     "b:Start",      "c:Start",      "a:Update",
          "b:Update",    "c:Update",    "a:LateUpdate", "b:LateUpdate", "c:LateUpdate",
          "b:OnDisable", "c:OnDisable", "b:OnDestroy",  "c:OnDestroy",  "a:Update",
          "a:LateUpdate"}},
        {"DisableThenEnableComponent",
         [](World& w, Journal& j) {
             auto& a = w.rt.CreateObject("a").AddComponent<Recorder>(j, "a");
             // Both calls act at once, before frame 1, which is why OnDisable and a second
             // OnEnable come ahead of the single Start.
             a.SetEnabled(false);
             a.SetEnabled(true);
         },
         1,
         {"a:Awake", "a:OnEnable", "a:OnDisable", "a:OnEnable", "a:Start", "a:Update",
          "a:LateUpdate"}},
        {"SceneBuildWakesAfterTheWholeTreeExists",
         [](World& w, Journal& j) {
             w.rt.AddSceneToBuild("level", [&j](engine::Scene& s) {
                 s.CreateObject("x").AddComponent<Recorder>(j, "x");
                 j.push_back("built x");
                 s.CreateObject("y").AddComponent<Recorder>(j, "y");
                 j.push_back("built y");
             });
             // Index 1, because World has already registered "main" as 0. The scene is built and
             // woken within this call, so the case needs no frames.
             w.rt.LoadSceneNow(1);
         },
         0,
         {"built x", "built y", "x:Awake", "x:OnEnable", "y:Awake", "y:OnEnable"}},
    };
}

// The case names become part of the test names, so each has to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Table, Lifecycle, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Lifecycle, ReparentingKeepsWorldPlacementOrLocal) {
    World w;
    auto& parent = w.rt.CreateObject("p");
    parent.transform().SetPosition({10, 0, 0});
    parent.transform().SetEulerAngles({0, 90, 0});
    auto& child = w.rt.CreateObject("c");
    child.transform().SetPosition({1, 2, 3});

    child.SetParent(&parent, true);
    const auto world = child.transform().position();
    EXPECT_NEAR(world.x, 1, 1e-4);
    EXPECT_NEAR(world.y, 2, 1e-4);
    EXPECT_NEAR(world.z, 3, 1e-4);

    // Detaching with true keeps the world position, so the local one is (1,2,3) again. Attaching
    // with false then keeps that local value and lets the child move in the world.
    child.SetParent(nullptr, true);
    child.SetParent(&parent, false);
    // The turn sends local z to world +x and local x to world -z, so x = 10 + 3 = 13, y stays 2
    // and z = -1.
    const auto moved = child.transform().position();
    // Local (1,2,3) under a parent turned 90 degrees about y and moved to x=10.
    EXPECT_NEAR(moved.x, 13, 1e-4);
    EXPECT_NEAR(moved.y, 2, 1e-4);
    EXPECT_NEAR(moved.z, -1, 1e-4);
}

TEST(Lifecycle, DirectionsAndLookAt) {
    World w;
    auto& o = w.rt.CreateObject("o");
    o.transform().SetEulerAngles({0, 90, 0});
    EXPECT_NEAR(o.transform().forward().x, 1, 1e-5);
    EXPECT_NEAR(o.transform().right().z, -1, 1e-5);
    o.transform().Translate({0, 0, 2}); // own forward is world +x
    EXPECT_NEAR(o.transform().position().x, 2, 1e-5);
    // Seen from (2,0,0) the target lies straight along +z, so this undoes the 90 degree turn. The
    // yaw must read as about 0; an equal angle given as 360 would fail.
    o.transform().LookAt(engine::Vec3{2, 0, 5});
    EXPECT_NEAR(o.transform().forward().z, 1, 1e-5);
    const auto e = o.transform().eulerAngles();
    EXPECT_NEAR(e.y, 0, 1e-3);
}

TEST(Lifecycle, DestroyedObjectsReadAsAbsent) {
    Journal j;
    World w;
    auto& o = w.rt.CreateObject("o");
    auto& r = o.AddComponent<Recorder>(j, "o");
    // Both references are taken before Destroy and turn false by themselves when the frame ends.
    // The plain references o and r must not be used after that step.
    engine::Ref<engine::GameObject> objRef(o);
    engine::Ref<Recorder> compRef(r);
    w.rt.Destroy(o);
    EXPECT_TRUE(objRef); // still there until the frame ends
    w.rt.Step();
    EXPECT_FALSE(objRef);
    EXPECT_FALSE(compRef);
    EXPECT_EQ(w.rt.Find("o"), nullptr);
}

TEST(Lifecycle, FindsByTagTypeAndChildren) {
    Journal j;
    World w;
    auto& root = w.rt.CreateObject("root");
    auto& deep = root.AddChild("a").AddChild("b");
    deep.SetTag("Player");
    deep.AddComponent<Recorder>(j, "b");
    EXPECT_EQ(root.GetComponentInChildren<Recorder>(), deep.GetComponent<Recorder>());
    EXPECT_EQ(w.rt.FindWithTag("Player"), &deep);
    EXPECT_EQ(root.Find("a/b"), &deep);
    EXPECT_EQ(w.rt.FindObjectsOfType<Recorder>().size(), 1u);
    // Only a is switched off, yet b beneath it drops out of the searches by type and by tag.
    // Passing true to GetComponentInChildren brings inactive objects back in.
    root.child(0).SetActive(false);
    EXPECT_EQ(root.GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_NE(root.GetComponentInChildren<Recorder>(true), nullptr);
    EXPECT_EQ(w.rt.FindWithTag("Player"), nullptr);
}

class Counter : public engine::Cloneable<Counter> {
  public:
    int value = 0;
};

TEST(Lifecycle, TemplatesBuildOrCloneTrees) {
    World w;
    engine::Template tmpl{"piece", [](engine::GameObject& root) {
                              root.AddComponent<Counter>().value = 7;
                              root.AddChild("mesh");
                          }};
    auto& a = w.rt.Instantiate(tmpl);
    EXPECT_EQ(a.name(), "piece");
    EXPECT_EQ(a.GetComponent<Counter>()->value, 7);
    ASSERT_EQ(a.childCount(), 1u);

    // The template sets no position, so finding (1,2,3) on the new tree shows that it was copied
    // from a and not built afresh.
    a.transform().SetLocalPosition({1, 2, 3});
    auto& b = w.rt.Instantiate(a);
    EXPECT_EQ(b.GetComponent<Counter>()->value, 7);
    EXPECT_NE(b.GetComponent<Counter>(), a.GetComponent<Counter>());
    EXPECT_EQ(b.transform().localPosition(), a.transform().localPosition());
    EXPECT_EQ(b.child(0).name(), "mesh");
}

} // namespace
