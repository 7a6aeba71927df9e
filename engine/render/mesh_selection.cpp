/*
 * Turns a frame's mesh instances into a sorted drawing list. SelectMeshes drops instances outside
 * the frustum or too small on screen, asks the library which mesh suits the size, then sorts the
 * rest. GroupEnd depends on that sort: equal drawn meshes sit side by side, so a caller can step
 * from run to run.
 */
#include "engine/render/mesh_selection.hpp"

#include <algorithm>

namespace engine::render {

std::size_t MeshSelection::GroupEnd(std::size_t begin) const {
    std::size_t end = begin;
    while (end < order.size() && drawn[order[end]] == drawn[order[begin]])
        ++end;
    return end;
}

void SelectMeshes(const RenderFrame& frame, const MeshLibrary& library,
                  const std::function<const BoundingSphere*(MeshId)>& bounds, MeshSelection& out) {
    const Mat4& view = frame.camera.view;
    const Frustum frustum = Frustum::FromViewProjection(frame.camera.projection * view);
    const Vec4 forward{view[0][2], view[1][2], view[2][2], view[3][2]}; // world to view depth
    // Pixels per world unit: at depth 1 for a perspective view, everywhere for an orthographic one.
    const bool perspective = frame.camera.projection[3][3] == 0.0f;
    // With projection[1][1] at 1 and a height of 720 this is 360, so a sphere of radius 0.5 at
    // depth 10 covers 18 pixels.
    const float pixelsPerUnit =
        frame.camera.projection[1][1] * static_cast<float>(frame.height) * 0.5f;

    std::vector<float>& depths = out.depths;
    depths.assign(frame.meshes.size(), 0.0f);
    out.order.clear();
    out.drawn.assign(frame.meshes.size(), MeshId{});
    out.coarse = 0;
    MeshId lastId;
    const BoundingSphere* last = nullptr;
    for (std::size_t i = 0; i < frame.meshes.size(); ++i) {
        const MeshInstance& m = frame.meshes[i];
        if (m.mesh != lastId || !last) { // levels list many instances of one mesh in a row
            last = bounds(m.mesh);
            lastId = m.mesh;
        }
        if (!last) continue;
        const BoundingSphere sphere = Transform(*last, m.world);
        if (!frustum.Intersects(sphere)) continue;
        const float depth = glm::dot(forward, m.world[3]);
        // The floor on depth avoids dividing by zero or a negative when the instance's origin is
        // level with or behind the camera.
        const float pixels =
            sphere.radius * pixelsPerUnit / (perspective ? std::max(depth, 1e-3f) : 1.0f);
        if (pixels < kCullBelowPixels) continue;
        out.drawn[i] = library.ForSize(m.mesh, pixels);
        if (out.drawn[i] != m.mesh) ++out.coarse;
        depths[i] = depth;
        out.order.push_back(i);
    }
    std::sort(out.order.begin(), out.order.end(), [&](std::size_t a, std::size_t b) {
        const MeshId da = out.drawn[a], db = out.drawn[b];
        if (da != db) return da < db;
        // The index breaks ties, since std::sort alone does not keep equal elements in order.
        return depths[a] != depths[b] ? depths[a] < depths[b] : a < b;
    });
}

} // namespace engine::render
