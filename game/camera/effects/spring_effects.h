#pragma once
// The camera effects that push the camera's position with a damped spring: Stomp (a bump up and
// down), Fall (the dip on landing) and ExplosionCFX (a push along the line to the blast, with a
// shake of the view). The spring starts Distance metres from rest and swings back with the
// stiffness Strength (N/m), the damping Damping (N·s/m) and the mass Mass (kg); the displacement
// is weighted by the effect's fade.
//
// A Mass of 0 or less gives no displacement. In a paused frame (frame time 0) the mode does not
// set the pose, so no offset is added either: the camera keeps the pose it had.

#include "engine/math/types.h"
#include "game/camera/effects/camera_effect.h"
#include "game/camera/effects/spring.h"

namespace game::camera {

class SpringEffect : public CameraEffect {
public:
    float Mass = 0;
    float Distance = 0;  ///< Metres from rest at the start.
    float Strength = 0;
    float Damping = 0;

    void Init() override;
    const Spring& CurrentSpring() const { return spring; }

protected:
    void OnPlay() override;
    /// One spring step of the frame; the displacement in metres.
    float Displacement();
    /// Moves the camera by `offset`, except in a paused frame.
    void Push(engine::Vec3 offset);

    Spring spring;
};

class Stomp final : public SpringEffect {
private:
    void OnUpdate() override;
};

class Fall final : public SpringEffect {
public:
    float Force = 0;  ///< Metres a second added to the spring's speed in each of the first frames.
    int ForceFrames = 0;
    float ImpactVelocity = 0;  ///< The landing speed, m/s: 10 or more allows a dip of 2 m.
    float DistanceMax = 0;

    void Init() override;

private:
    void OnPlay() override;
    void OnUpdate() override;
    int frameCounter = 0;
};

class ExplosionCFX final : public SpringEffect {
public:
    engine::Vec3 position{0};  ///< The blast point, world metres.
    float Size = 1;            ///< Degrees of the view shake at full strength (times the noise, ±0.3).
    float Speed = 10;          ///< How fast the shake wanders.

private:
    void OnPlay() override;
    void OnStop() override;
    void OnUpdate() override;

    float size = 0;
    engine::Vec3 v0{0};    ///< Unit direction from the camera to the blast.
    engine::Vec3 diff{0};  ///< The view turn added last frame.
};

}  // namespace game::camera
