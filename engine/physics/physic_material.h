#pragma once
// PhysicMaterial: surface values of a collider. Two touching surfaces multiply their frictions and
// their bouncinesses, so a zero-friction material slides against anything.

namespace engine {

struct PhysicMaterial {
    float Friction = 0.6f;    ///< Coulomb coefficient, 0 and up.
    float Bounciness = 0.0f;  ///< 0 (dead) to 1 (keeps all speed).

    static PhysicMaterial ZeroFriction() { return {0.0f, 0.0f}; }
    static PhysicMaterial HighFriction() { return {2.0f, 0.0f}; }
};

}  // namespace engine
