#pragma once
// A physics puppet: a ragdoll of rigid bodies (hips, spine, head, arms, legs) joined by
// constraints and mapped to a character rig's bones.
//   pin weight 0..1:     how strongly each body is driven toward its bone's animated pose
//                        every fixed step (1 follows the animation, 0 leaves it to physics);
//   mapping weight 0..1: what the bones show after animation: 0 the animated pose, 1 the
//                        ragdoll's, between a blend. The animated pose is put back at the
//                        start of the next frame, so the animation never reads the blend.
//   state:               Dead releases every pin and the body goes limp; Alive pins again.
//   enabled flag:        a disabled puppet's bodies leave the world; enabling puts them back
//                        at the animated pose, at rest.
// The bodies are children of one holder object made beside the puppet's object in its scene,
// tagged and layered from the settings, so trigger volumes see them like any body.

#include "engine/core/math.hpp"
#include "engine/events/event.hpp"
#include "engine/physics/puppet/muscle.hpp"
#include "engine/scene/component.hpp"

#include <array>
#include <string>

namespace engine {

class Rigidbody;

struct PuppetRig {
    // Each muscle's bone. All are needed.
    std::array<Ref<GameObject>, kMuscleCount> bones;
    // Where the chains end (a hand, a foot, the top of the head); optional. Without them a
    // forearm is as long as its upper arm, a shin as its thigh, and the head headLength.
    Ref<GameObject> handLeft, handRight, footLeft, footRight, headTop;
};

struct PuppetSettings {
    float mass = 60.0f;      // of the whole body
    float thickness = 0.18f; // limb radius as a share of the limb's length
    float headLength = 0.25f;
    std::string tag = "Untagged";
    int layer = 0;
    float pinWeight = 1.0f;
    float mappingWeight = 1.0f;
};

enum class PuppetState { Alive, Dead };

class PhysicsPuppet : public Component {
  public:
    explicit PhysicsPuppet(PuppetRig rig, PuppetSettings settings = {});
    ~PhysicsPuppet() override;

    float pinWeight() const { return pinWeight_; }
    void SetPinWeight(float weight);
    float mappingWeight() const { return mappingWeight_; }
    void SetMappingWeight(float weight);
    PuppetState state() const { return state_; }
    void SetState(PuppetState state);

    // The body of a muscle; nullptr when the rig was incomplete.
    Rigidbody* body(Muscle muscle) const;
    GameObject* holder() const { return holder_.Get(); }
    bool built() const { return built_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void FixedUpdate() override;
    void LateUpdate() override;

  private:
    struct AnimatedPose {
        Vec3 localPosition{0.0f};
        Quat localRotation = IdentityQuat();
    };

    bool Build();
    void PlaceBodiesAtBones();
    void Join();
    void Unjoin();
    // Joints act only while the pins leave the bodies room to move.
    void HoldJoints();
    void Pin();
    void Map();
    void RestoreAnimatedPose();
    static float Weight(float value, float fallback, const char* what, const std::string& who);

    PuppetRig rig_;
    PuppetSettings settings_;
    float pinWeight_;
    float mappingWeight_;
    PuppetState state_ = PuppetState::Alive;
    bool built_ = false;
    bool mapped_ = false;
    Ref<GameObject> holder_;
    std::array<Ref<Rigidbody>, kMuscleCount> bodies_;
    std::array<Vec3, kMuscleCount> bodyOffsets_{}; // centre of mass in the bone's frame
    std::array<int, kMuscleCount> joints_{};
    std::array<AnimatedPose, kMuscleCount> animated_{};
    EventToken restoreHook_{};
};

} // namespace engine
