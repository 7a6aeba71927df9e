/*
 * Adds root objects to a scene, which owns them through unique_ptr.
 */
#include "engine/scene/scene.hpp"

namespace engine {

GameObject& Scene::CreateObject(std::string name) {
    roots_.push_back(std::make_unique<GameObject>(runtime_, this, std::move(name)));
    return *roots_.back();
}

} // namespace engine
