#pragma once
// A runtime with a physics world in one line, and the small scene pieces the physics tests
// share: a ground slab, boxes, trigger volumes, and a component that logs trigger entries.

#include "engine/physics/box_collider.hpp"
#include "engine/physics/character_mover.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "engine/scene/runtime.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace test {

struct Entry {
    std::string self;
    std::string other;
    std::string otherTag;
    bool operator==(const Entry&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Entry& e) {
    return os << e.self << "<-" << e.other << "(" << e.otherTag << ")";
}

// Records every OnTriggerEnter its object receives.
class TriggerLog : public engine::Component {
  public:
    explicit TriggerLog(std::vector<Entry>& log) : log_(log) {}
    void OnTriggerEnter(engine::Collider& other) override {
        log_.push_back({gameObject().name(), other.gameObject().name(), other.tag()});
    }

  private:
    std::vector<Entry>& log_;
};

class PhysicsTest : public ::testing::Test {
  public:
    engine::Runtime rt;
    engine::PhysicsWorld& physics = rt.Module<engine::PhysicsWorld>();
    std::vector<Entry> entries;

    // A 100 x 1 x 100 slab whose top is at y = 0.
    engine::GameObject& Ground(float top = 0.0f) {
        auto& g = rt.CreateObject("Ground");
        g.transform().SetPosition({0.0f, top - 0.5f, 0.0f});
        g.AddComponent<engine::BoxCollider>(engine::Vec3(100.0f, 1.0f, 100.0f));
        return g;
    }

    engine::GameObject& Box(const std::string& name, const engine::Vec3& at,
                            const engine::Vec3& size = engine::Vec3(1.0f)) {
        auto& o = rt.CreateObject(name);
        o.transform().SetPosition(at);
        o.AddComponent<engine::BoxCollider>(size);
        return o;
    }

    engine::Rigidbody& Body(const std::string& name, const engine::Vec3& at, float mass = 1.0f) {
        return Box(name, at).AddComponent<engine::Rigidbody>(mass);
    }

    engine::GameObject& Trigger(const std::string& name, const engine::Vec3& at,
                                const engine::Vec3& size = engine::Vec3(1.0f),
                                const std::string& tag = "Untagged") {
        auto& o = Box(name, at, size);
        o.SetTag(tag);
        o.GetComponent<engine::BoxCollider>()->SetTrigger(true);
        return o;
    }

    engine::CharacterMover& Mover(const engine::Vec3& feet) {
        auto& o = rt.CreateObject("Hero");
        o.SetTag("Player");
        o.transform().SetPosition(feet);
        auto& m = o.AddComponent<engine::CharacterMover>(0.5f, 2.0f);
        m.SetCenter({0.0f, 1.0f, 0.0f});
        return m;
    }

    void Log(engine::GameObject& o) { o.AddComponent<TriggerLog>(entries); }

    // Frames of 1/60 s; the fixed step is 0.02 s.
    void Seconds(float s) { rt.Run(static_cast<int>(s * 60.0f + 0.5f)); }
};

} // namespace test
