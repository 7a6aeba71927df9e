// World placements are kept between reads; every change that moves a transform in the world (its
// own local values, an ancestor's, a new parent) must be seen by the next read, exactly as a
// fresh walk up the chain computes it.

#include "engine/scene/game_object.hpp"
#include "recorder.hpp"

#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>
#include <vector>

using test::World;

namespace {

// The world matrix composed afresh from the local values up the chain.
engine::Mat4 Fresh(const engine::Transform& t) {
    const engine::Mat4 local = glm::translate(engine::Mat4(1.0f), t.localPosition()) *
                               glm::mat4_cast(t.localRotation()) *
                               glm::scale(engine::Mat4(1.0f), t.localScale());
    const engine::Transform* p = t.parent();
    return p ? Fresh(*p) * local : local;
}

engine::Quat FreshRotation(const engine::Transform& t) {
    const engine::Transform* p = t.parent();
    return p ? glm::normalize(FreshRotation(*p) * t.localRotation()) : t.localRotation();
}

// root > middle > leaf, beside another root; every world value read once so it is kept.
struct Chain {
    World w;
    engine::GameObject& root = w.rt.CreateObject("root");
    engine::GameObject& middle = root.AddChild("middle");
    engine::GameObject& leaf = middle.AddChild("leaf");
    engine::GameObject& other = w.rt.CreateObject("other");

    Chain() {
        root.transform().SetLocalPosition({1, 2, 3});
        root.transform().SetLocalEulerAngles({0, 30, 0});
        middle.transform().SetLocalPosition({0, 1, 0});
        middle.transform().SetLocalScale({2, 2, 2});
        leaf.transform().SetLocalPosition({0, 0, 1});
        leaf.transform().SetLocalEulerAngles({10, 0, 0});
        other.transform().SetLocalPosition({-5, 0, 0});
        other.transform().SetLocalEulerAngles({0, 0, 45});
        ReadAll();
    }
    void ReadAll() const {
        for (const engine::GameObject* o : {&root, &middle, &leaf, &other}) {
            (void)o->transform().position();
            (void)o->transform().rotation();
            (void)o->transform().worldToLocalMatrix();
        }
    }
};

struct ChangeCase {
    const char* name;
    std::function<void(Chain&)> change;
};

class TransformKeptValues : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(TransformKeptValues, NextReadSeesTheChange) {
    Chain c;
    GetParam().change(c);
    for (const engine::GameObject* o : {&c.root, &c.middle, &c.leaf, &c.other}) {
        SCOPED_TRACE(o->name());
        const engine::Transform& t = o->transform();
        EXPECT_EQ(t.localToWorldMatrix(), Fresh(t));
        EXPECT_EQ(t.worldToLocalMatrix(), glm::inverse(Fresh(t)));
        const engine::Transform* p = t.parent();
        EXPECT_EQ(t.position(), p ? engine::Vec3(Fresh(*p) * engine::Vec4(t.localPosition(), 1))
                                  : t.localPosition());
        EXPECT_EQ(t.rotation(), FreshRotation(t));
    }
}

std::vector<ChangeCase> Changes() {
    return {
        {"RootMoved",
         [](Chain& c) {
             c.root.transform().SetLocalPosition({4, 0, 0});
         }},
        {"RootTurned",
         [](Chain& c) {
             c.root.transform().SetLocalEulerAngles({0, -60, 5});
         }},
        {"MiddleScaled",
         [](Chain& c) {
             c.middle.transform().SetLocalScale({1, 3, 1});
         }},
        {"MiddleSetInWorld",
         [](Chain& c) {
             c.middle.transform().SetPosition({7, 7, 7});
             c.middle.transform().SetRotation(engine::EulerDegrees({0, 90, 0}));
         }},
        {"LeafTurnedThenRootMoved",
         [](Chain& c) {
             c.leaf.transform().Rotate({0, 20, 0});
             c.ReadAll();
             c.root.transform().Translate({0, 0, 2});
         }},
        {"MiddleToOtherKeepingWorld", [](Chain& c) { c.middle.SetParent(&c.other, true); }},
        {"MiddleToOtherKeepingLocal", [](Chain& c) { c.middle.SetParent(&c.other, false); }},
        {"LeafToTheTop", [](Chain& c) { c.leaf.SetParent(nullptr, false); }},
        {"NewParentMovedAfter",
         [](Chain& c) {
             c.leaf.SetParent(&c.other, false);
             c.ReadAll();
             c.other.transform().SetLocalPosition({0, -3, 0});
         }},
    };
}

INSTANTIATE_TEST_SUITE_P(Changes, TransformKeptValues, ::testing::ValuesIn(Changes()),
                         [](const auto& info) { return std::string(info.param.name); });

// Components write the same placement frame after frame: such a write is no change, so the
// physics watching the leaf is not sent to sync it again; a real change still reaches it.
TEST(TransformWatchers, AreToldOfChangesOnlyNotOfTheSamePlacementSetAgain) {
    struct Counter final : engine::TransformWatcher {
        int told = 0;
        void OnTransformChanged(engine::Transform&) override { ++told; }
    } counter;
    Chain c;
    engine::Transform& leaf = c.leaf.transform();
    leaf.SetWatcher(&counter);
    engine::Transform& root = c.root.transform();
    root.SetLocalPosition(root.localPosition());
    root.SetPosition(root.position());
    root.SetRotation(root.rotation());
    c.middle.transform().SetLocalScale(c.middle.transform().localScale());
    leaf.SetLocalRotation(leaf.localRotation());
    leaf.SetLocalPosition(leaf.localPosition());
    EXPECT_EQ(counter.told, 0);
    root.SetLocalPosition(root.localPosition() + engine::Vec3(0, 0, 1));
    leaf.SetLocalEulerAngles({10, 5, 0});
    EXPECT_EQ(counter.told, 2);
    EXPECT_EQ(leaf.localToWorldMatrix(), Fresh(leaf));
    leaf.SetWatcher(nullptr);
}

} // namespace
