/*
 * Builds a small running scene for the camera tests, where a test places virtual cameras and
 * targets, steps frames and reads where the real camera ended up. The runtime owns the objects,
 * and the pointers and references handed out are borrowed from it, so they must not be used after
 * their object is destroyed or the world is gone.
 */
#pragma once
// A runtime with one scene, a main camera with a brain, and helpers to add virtual cameras.

#include "engine/camera/camera.hpp"
#include "engine/camera/camera_brain.hpp"
#include "engine/camera/camera_rig.hpp"
#include "engine/camera/virtual_camera.hpp"
#include "engine/scene/runtime.hpp"

#include <string>

namespace test {

inline float Distance(const engine::Vec3& a, const engine::Vec3& b) {
    return glm::length(a - b);
}

struct CameraWorld {
    engine::Runtime rt;
    engine::GameObject* mainObject = nullptr;
    engine::camera::Camera* camera = nullptr;
    engine::camera::CameraBrain* brain = nullptr;

    CameraWorld() {
        rt.AddSceneToBuild("main", nullptr);
        rt.LoadSceneNow(0);
        mainObject = &rt.CreateObject("Main Camera");
        mainObject->SetTag("MainCamera");
        camera = &mainObject->AddComponent<engine::camera::Camera>();
        // Added after the Camera, since a brain needs one on its own object.
        brain = &mainObject->AddComponent<engine::camera::CameraBrain>();
    }

    engine::camera::VirtualCamera& Virtual(const std::string& name, int priority,
                                           engine::Vec3 position = {}) {
        auto& o = rt.CreateObject(name);
        // Position and priority are set before a frame runs, so the first pick already sees them.
        o.transform().SetPosition(position);
        auto& v = o.AddComponent<engine::camera::VirtualCamera>();
        v.SetPriority(priority);
        return v;
    }
    engine::GameObject& Object(const std::string& name, engine::Vec3 position = {}) {
        auto& o = rt.CreateObject(name);
        o.transform().SetPosition(position);
        return o;
    }
    engine::Vec3 CameraPosition() const { return camera->transform().position(); }
    void Frames(int n) { rt.Run(n); }
};

} // namespace test
