#pragma once
// A loaded scene: the root objects built from one entry of the build list.

#include "engine/scene/game_object.hpp"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Runtime;

class Scene {
  public:
    Scene(Runtime& runtime, std::string name, int buildIndex)
        : runtime_(runtime), name_(std::move(name)), buildIndex_(buildIndex) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    // -1 for scenes outside the build list (the holder of objects that survive scene changes).
    int buildIndex() const { return buildIndex_; }
    Runtime& runtime() const { return runtime_; }

    GameObject& CreateObject(std::string name);
    const std::vector<std::unique_ptr<GameObject>>& rootObjects() const { return roots_; }

  private:
    friend class Runtime;
    friend class GameObject;

    Runtime& runtime_;
    std::string name_;
    int buildIndex_;
    bool unloading_ = false;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

} // namespace engine
