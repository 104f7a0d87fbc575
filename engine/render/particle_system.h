#pragma once
// ParticleSystem: a few large flat particles that face the camera (dust, sparks, smoke, a flash).
// It simulates in world space on the CPU each frame, on game time. Play starts emitting (with the
// Burst at once), Stop ends emission and lets living particles fade, Emit adds particles now.
// Particles follow the object's scale when ScaleWithObject is set.

#include <cstdint>
#include <random>
#include <vector>

#include "engine/render/facing_renderer.h"

namespace engine {

class ParticleSystem final : public FacingRenderer {
public:
    bool PlayOnEnable = true;
    bool Looping = true;
    float Duration = 1;  ///< Seconds of one emission cycle.
    float RatePerSecond = 10;
    int Burst = 0;  ///< Emitted at once on Play.
    int MaxParticles = 200;
    float Lifetime = 1;      ///< Seconds.
    float Speed = 2;         ///< Metres a second at birth, along the object's +y within Spread.
    float Spread = 25;       ///< Degrees off the emission axis.
    float StartSize = 0.3f;  ///< Metres.
    float EndSize = 0.6f;
    Vec4 StartColor{1};  ///< Linear; alpha fades to EndColor's.
    Vec4 EndColor{1, 1, 1, 0};
    Vec3 Gravity{0, 0, 0};  ///< Metres a second squared.
    float Drag = 0;         ///< Share of speed lost a second, 0..1.
    bool ScaleWithObject = true;

    void Play();
    void Stop();
    void Emit(int count);
    void Clear();
    bool IsPlaying() const { return playing; }
    int AliveCount() const { return static_cast<int>(particles.size()); }

    void BuildFacing(Vec3 eye, Vec3 up, MeshData& out) const override;

private:
    void OnEnable() override;
    void OnFrame() override;
    void Spawn();

    struct Particle {
        Vec3 Position, Velocity;
        float Age, Life;
    };
    std::vector<Particle> particles;
    std::minstd_rand random{12345};
    float emitDebt = 0;
    float cycle = 0;
    bool playing = false;
};

}  // namespace engine
