#pragma once
// A component that writes each callback it receives into a shared journal.

#include "engine/scene/runtime.hpp"

#include <functional>
#include <string>
#include <vector>

namespace test {

using Journal = std::vector<std::string>;

class Recorder : public engine::Component {
  public:
    Recorder(Journal& journal, std::string label) : journal_(journal), label_(std::move(label)) {}

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        Note("Update");
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    std::function<void()> onUpdate;

  private:
    void Note(const char* what) { journal_.push_back(label_ + ":" + what); }
    Journal& journal_;
    std::string label_;
};

// A runtime with one scene, so objects have somewhere to live.
struct World {
    engine::Runtime rt;
    World() {
        rt.AddSceneToBuild("main", nullptr);
        rt.LoadSceneNow(0);
    }
};

} // namespace test
