/*
 * Adds, removes and clears particles by doing the same to each array, which keeps the indices in
 * step; a new array has to join Add(), RemoveAt() and Clear() alike.
 */
#include "engine/anim/particle_buffer.hpp"

namespace engine {

namespace {
// Needs i below the size. It takes constant time but moves the last element to i, so a loop that
// removes as it walks has to allow for that.
template <class T> void SwapRemove(std::vector<T>& v, std::size_t i) {
    v[i] = v.back();
    v.pop_back();
}
} // namespace

void ParticleBuffer::Add(const Vec3& p, const Vec3& v, float life, float sizeAtStart,
                         const Color& c, float rotationDegrees) {
    position.push_back(p);
    velocity.push_back(v);
    age.push_back(0.0f);
    lifetime.push_back(life);
    startSize.push_back(sizeAtStart);
    size.push_back(sizeAtStart);
    color.push_back(c);
    rotation.push_back(rotationDegrees);
}

void ParticleBuffer::RemoveAt(std::size_t i) {
    SwapRemove(position, i);
    SwapRemove(velocity, i);
    SwapRemove(age, i);
    SwapRemove(lifetime, i);
    SwapRemove(startSize, i);
    SwapRemove(size, i);
    SwapRemove(color, i);
    SwapRemove(rotation, i);
}

void ParticleBuffer::Clear() {
    position.clear();
    velocity.clear();
    age.clear();
    lifetime.clear();
    startSize.clear();
    size.clear();
    color.clear();
    rotation.clear();
}

} // namespace engine
