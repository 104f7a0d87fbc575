/*
 * Simulates particles in world space and builds one eye-facing quad for each. A frame first ages,
 * moves and removes the living, then emits new ones if still playing, so a newborn is first moved
 * on the next frame. Building the quads leaves the simulation untouched, so it can be repeated for
 * different eyes.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/math/mesh_data.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace engine {

void ParticleSystem::OnEnable() {
    FacingRenderer::OnEnable();
    if (PlayOnEnable) Play();
}

// Restarts the cycle and drops any owed fraction, but keeps living particles, which still count
// against MaxParticles when the burst is emitted.
void ParticleSystem::Play() {
    playing = true;
    cycle = 0;
    emitDebt = 0;
    Emit(Burst);
}

void ParticleSystem::Stop() { playing = false; }

void ParticleSystem::Clear() { particles.clear(); }

void ParticleSystem::Emit(int count) {
    // Particles over the cap are dropped, not held back for later.
    for (int i = 0; i < count && static_cast<int>(particles.size()) < MaxParticles; ++i) Spawn();
}

void ParticleSystem::Spawn() {
    std::uniform_real_distribution<float> unit(0, 1);
    // A direction within the cone round the object's up axis.
    float cone = glm::radians(std::clamp(Spread, 0.0f, 180.0f));
    // Equal steps in z cover equal areas of a sphere, so directions spread evenly instead of
    // crowding the axis. A Spread of 25 gives z from about 0.906 to 1; 180 gives the whole sphere.
    float z = 1 - unit(random) * (1 - std::cos(cone));
    float around = unit(random) * 6.2831853f, r = std::sqrt(std::max(0.0f, 1 - z * z));
    const SceneObject& self = Owner();
    Vec3 direction = self.Right() * (r * std::cos(around)) + self.Up() * z + self.Forward() * (r * std::sin(around));
    float scale = ScaleWithObject ? self.LossyScale().y : 1.0f;
    particles.push_back({self.Position(), direction * (Speed * scale), 0, Lifetime * (0.8f + 0.4f * unit(random))});
}

void ParticleSystem::OnFrame() {
    const float dt = engine::Time::DeltaTime();
    for (Particle& p : particles) {
        p.Age += dt;
        p.Velocity += Gravity * dt;
        // The floor at 0 lets a long frame stop a particle but never reverse it.
        p.Velocity *= std::max(0.0f, 1 - Drag * dt);
        p.Position += p.Velocity * dt;
    }
    std::erase_if(particles, [](const Particle& p) { return p.Age >= p.Life; });
    if (!playing) return;
    cycle += dt;
    if (cycle >= Duration && !Looping) {
        playing = false;
        return;
    }
    // The fraction is carried over, so slow rates survive short frames: 10 a second at 0.04 s
    // builds 0.4, 0.8, 1.2, then emits one and keeps 0.2.
    emitDebt += RatePerSecond * dt;
    int now = static_cast<int>(emitDebt);
    emitDebt -= static_cast<float>(now);
    Emit(now);
}

void ParticleSystem::BuildFacing(Vec3 eye, Vec3 up, MeshData& out) const {
    out = {};
    const float scale = ScaleWithObject ? Owner().LossyScale().y : 1.0f;
    for (const Particle& p : particles) {
        float t = std::clamp(p.Age / p.Life, 0.0f, 1.0f);
        float half = 0.5f * scale * (StartSize + (EndSize - StartSize) * t);
        Vec4 color = StartColor + (EndColor - StartColor) * t;
        Vec3 toEye = glm::normalize(eye - p.Position);
        Vec3 right = glm::cross(up, toEye);
        // Looking straight along `up` leaves no sideways direction, so world x stands in. `right`
        // has length `half`, and so does `top`, being its cross product with the unit vector
        // toEye.
        right = glm::length(right) > 1e-6f ? glm::normalize(right) * half : Vec3(half, 0, 0);
        Vec3 top = glm::cross(toEye, right);
        auto base = static_cast<std::uint32_t>(out.Positions.size());
        const Vec2 corners[4] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
        for (Vec2 c : corners) {
            out.Positions.push_back(p.Position + right * c.x + top * c.y);
            out.Normals.push_back(toEye);
            out.Colors.push_back(color);
            // v runs downward: the top corners (c.y = 1) get 0 and the bottom ones 1.
            out.Uvs.push_back({c.x * 0.5f + 0.5f, 0.5f - c.y * 0.5f});
        }
        out.Indices.insert(out.Indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
}

}  // namespace engine
