#pragma once
// An object template: a function that builds an object tree under a fresh root. Copying a
// template into a scene runs it; wake-up callbacks run once the whole tree is built.

#include <functional>
#include <string>

namespace engine {

class GameObject;

struct Template {
    std::string name;
    std::function<void(GameObject& root)> build;
};

} // namespace engine
