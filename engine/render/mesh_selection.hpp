#pragma once
// Which mesh instances of a frame are drawn, as what, and in which order: those inside the
// camera's view and at least a pixel big, those small on screen as the stand-in their library
// has for that size, grouped by the mesh drawn (one instanced draw each) and nearest first within a
// group, so the depth test rejects hidden pixels before they are shaded.

#include "engine/render/frustum.hpp"
#include "engine/render/render_frame.hpp"

#include <cstddef>
#include <functional>
#include <vector>

namespace engine::render {

// Below this it would touch a pixel or two at most, and is not drawn at all.
inline constexpr float kCullBelowPixels = 1.0f;

struct MeshSelection {
    std::vector<std::size_t> order; // indices into frame.meshes, in drawing order
    std::vector<MeshId> drawn;      // by frame index: the mesh or its stand-in (valid for `order`)
    std::size_t coarse = 0;         // how many of `order` draw a stand-in
    std::vector<float> depths;      // by frame index: distance ahead of the camera

    // The run of `order` from `begin` that draws the same mesh; returns its end.
    std::size_t GroupEnd(std::size_t begin) const;
};

// `bounds` gives a mesh's local bounding sphere, or null for a mesh that cannot be drawn.
// Reuses `out`'s storage.
void SelectMeshes(const RenderFrame& frame, const MeshLibrary& library,
                  const std::function<const BoundingSphere*(MeshId)>& bounds, MeshSelection& out);

} // namespace engine::render
