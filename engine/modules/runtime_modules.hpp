#pragma once
// The runtime's modules, made once when a program sets up its runtime, in this order:
//   1 Trace               the trace (every other module may write to it)
//   2 Services            platform services and the log console (input step)
//   3 ui::Interface       canvases and pointer routing (input step)
//   4 PhysicsWorld        fixed steps
//   5 tween::TweenService tweens step
//   6 AnimationModule     animators, clip players, particle effects (animation step)
//   7 camera::CameraRig   late step
//   8 render::SceneRenderer  what the render step draws
// Hooks of one frame step run in the order they were added, so modules run in this order and
// what a program adds after them (its own modules, replaced services) runs after them. Modules
// are destroyed in reverse order, after the scenes.

namespace engine {

class Runtime;

// Makes the modules above that are not made yet, in that order.
void CreateRuntimeModules(Runtime& runtime);

} // namespace engine
