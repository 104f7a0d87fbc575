/*
 * Simulates hanging columns of joints as particles and turns the joints to follow them. Build, run
 * by the first Advance, records each column from top to tip with its rest shape and lengths.
 * Advance then pins the tops to their joints, moves the other particles by inertia, gravity and
 * stiffness, corrects lengths, ties and sphere contacts in one or more passes, and finally writes
 * rotations only. Particles are stored column by column, parents first, and the loops depend on
 * that order.
 */
#include "engine/animation/cloth.h"

#include <algorithm>
#include <cmath>

#include <glm/gtx/quaternion.hpp>

#include "engine/animation/animation_system.h"
#include "engine/scene/world.h"

namespace engine {

void Cloth::OnEnable() {
    if (system.IsNone()) system = TheWorld().Service<AnimationSystem>();
    if (auto* found = system.Get()) found->Add(*this);
    // The joints are read at the first update, once the template that made them has finished.
    if (built) ResetPose();
}

void Cloth::OnDisable() {
    if (auto* found = system.Get()) found->Remove(*this);
}

void Cloth::Build() {
    built = true;
    particles.clear();
    columnStart.clear();
    ties.clear();
    int column = 0;
    for (SceneObject* top : Owner().Children()) {
        columnStart.push_back(static_cast<int>(particles.size()));
        int depth = 0;
        for (SceneObject* joint = top; joint; joint = joint->ChildCount() > 0 ? joint->Child(0) : nullptr, ++depth) {
            Particle particle;
            particle.Joint = joint;
            particle.Position = particle.Previous = joint->Position();
            // Stored in the space of the column's top joint, so the rest shape moves and turns
            // with it.
            particle.RestLocal = top->InverseTransformPoint(joint->Position());
            particle.RestRotation = joint->LocalRotation();
            particle.Column = column;
            particle.Depth = depth;
            if (depth > 0) particle.Length = glm::length(joint->Position() - particles.back().Position);
            particles.push_back(std::move(particle));
        }
        ++column;
    }
    // An end marker: columns of 3 and 4 joints give 0, 3, 7, so columnStart[c + 1] closes column
    // c, the last one included.
    columnStart.push_back(static_cast<int>(particles.size()));
    if (!TieColumns) return;
    // Pairs joints of equal depth in neighbouring columns, leaving out the pinned tops. With
    // starts 0, 3, 7 that gives 1-4 and 2-5; particle 6 has no partner.
    for (int c = 0; c + 1 < column; ++c)
        for (int a = columnStart[c] + 1; a < columnStart[c + 1]; ++a)
            for (int b = columnStart[c + 1] + 1; b < columnStart[c + 2]; ++b)
                if (particles[a].Depth == particles[b].Depth)
                    ties.push_back({a, b, glm::length(particles[a].Position - particles[b].Position)});
}

// Works from parent to child, because a joint's position is right only once the joints above it
// have their rest rotation. Previous equals Position, so the cloth restarts without speed.
void Cloth::ResetPose() {
    for (auto& particle : particles)
        if (auto* joint = particle.Joint.Get()) {
            joint->SetLocalRotation(particle.RestRotation);
            particle.Position = particle.Previous = joint->Position();
        }
}

Vec3 Cloth::ParticlePosition(int column, int depth) const {
    if (column < 0 || column + 1 >= static_cast<int>(columnStart.size())) return Vec3(0);
    const int index = columnStart[column] + depth;
    if (depth < 0 || index >= columnStart[column + 1]) return Vec3(0);
    return particles[index].Position;
}

namespace {
Quat FromTo(Vec3 from, Vec3 to) {
    if (glm::dot(from, from) < 1e-12f || glm::dot(to, to) < 1e-12f) return IdentityQuat();
    from = glm::normalize(from);
    to = glm::normalize(to);
    if (glm::dot(from, to) > 0.99999f) return IdentityQuat();
    // Opposite directions have no unique turning axis, so a half turn about a perpendicular one is
    // used.
    if (glm::dot(from, to) < -0.99999f)
        return glm::angleAxis(glm::pi<float>(), glm::normalize(glm::cross(from, VecRight + VecForward * 0.5f)));
    return glm::rotation(from, to);
}
}  // namespace

void Cloth::Advance(float deltaTime) {
    if (!built) Build();
    if (!(deltaTime > 0) || !std::isfinite(deltaTime) || particles.empty()) return;
    const float keep = std::pow(1 - std::clamp(Damping, 0.0f, 0.99f), deltaTime);
    // Stiffness is the share pulled back per 1/60 s: 0.1 gives 0.1 for that step and 1 - 0.9 * 0.9
    // = 0.19 for a step of 1/30 s, so the pull does not depend on the frame rate.
    const float pull = 1 - std::pow(1 - std::clamp(Stiffness, 0.0f, 1.0f), deltaTime * 60);
    const Vec3 fall = Gravity * deltaTime * deltaTime;

    SceneObject* top = nullptr;
    for (auto& particle : particles) {
        SceneObject* joint = particle.Joint.Get();
        if (particle.Depth == 0) {
            top = joint;
            if (joint) particle.Position = particle.Previous = joint->Position();
            continue;
        }
        const Vec3 velocity = (particle.Position - particle.Previous) * keep;
        particle.Previous = particle.Position;
        particle.Position += velocity + fall;
        if (top && pull > 0)
            particle.Position = glm::mix(particle.Position, top->TransformPoint(particle.RestLocal), pull);
    }

    for (int iteration = 0; iteration < std::max(1, Iterations); ++iteration) {
        for (std::size_t i = 0; i < particles.size(); ++i) {
            auto& particle = particles[i];
            if (particle.Depth == 0) continue;
            auto& above = particles[i - 1];
            Vec3 delta = particle.Position - above.Position;
            const float length = glm::length(delta);
            if (length < 1e-6f) continue;
            // The excess along the link: a length of 1.2 against a rest length of 1 gives 0.2. A
            // pinned top must not move, so the particle below it takes the whole correction;
            // otherwise each end takes half.
            const Vec3 fix = delta * ((length - particle.Length) / length);
            if (above.Depth == 0) {
                particle.Position -= fix;
            } else {
                particle.Position -= fix * 0.5f;
                above.Position += fix * 0.5f;
            }
        }
        for (const auto& tie : ties) {
            auto& a = particles[tie.A];
            auto& b = particles[tie.B];
            Vec3 delta = b.Position - a.Position;
            const float length = glm::length(delta);
            if (length < 1e-6f) continue;
            const Vec3 fix = delta * ((length - tie.Length) / length * 0.5f);
            a.Position += fix;
            b.Position -= fix;
        }
        for (const auto& sphere : Colliders) {
            SceneObject* center = sphere.Center.Get();
            if (!center) continue;
            const Vec3 c = center->Position();
            for (auto& particle : particles) {
                if (particle.Depth == 0) continue;
                const Vec3 out = particle.Position - c;
                const float distance = glm::length(out);
                // Pushes a particle out to the surface: radius 0.5 and distance 0.4 scale the
                // offset by 1.25. At the very centre there is no direction to push in.
                if (distance < sphere.Radius && distance > 1e-6f)
                    particle.Position = c + out * (sphere.Radius / distance);
            }
        }
    }

    // Turn each joint so that the next one lies on its particle; parents first.
    for (std::size_t i = 0; i < particles.size(); ++i) {
        SceneObject* joint = particles[i].Joint.Get();
        if (!joint) continue;
        // Back to rest first, so the turn below is measured from the rest pose and twist does not
        // build up from frame to frame.
        joint->SetLocalRotation(particles[i].RestRotation);
        // Depth falls back to 0 where the next column starts, so a tip is not aimed at another
        // column's top.
        const bool hasNext = i + 1 < particles.size() && particles[i + 1].Depth == particles[i].Depth + 1;
        if (!hasNext) continue;
        SceneObject* next = particles[i + 1].Joint.Get();
        if (!next) continue;
        const Vec3 origin = joint->Position();
        joint->SetRotation(FromTo(next->Position() - origin, particles[i + 1].Position - origin) * joint->Rotation());
    }
}

}  // namespace engine
