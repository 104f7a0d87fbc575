#pragma once
// The camera effects that turn the view: the shakes (SprintShake while sprinting, Earthquake), the
// recoil kick of a shot (FireKick), a nod (Yes) and a head-shake (No). Each remembers the turn it
// added last frame and takes it off before adding the new one, so the mode's own aim is kept.
// Angles are degrees; positive pitch looks down.

#include "engine/math/types.h"
#include "game/camera/effects/camera_effect.h"

namespace game::camera {

/// A smooth random turn of all three angles, Size degrees at full strength (times the noise,
/// roughly ±0.3), wandering at Speed.
class ShakeEffect : public CameraEffect {
public:
    float Size = 1;
    float Speed = 10;

protected:
    void OnPlay() override;
    void OnStop() override;
    void OnUpdate() override;

    engine::Vec3 diff{0};
    float size = 0;
};

class SprintShake final : public ShakeEffect {};
class Earthquake final : public ShakeEffect {};

/// The view kicks up by KickAngle within KickTime seconds and settles back over the rest of Length.
class FireKick final : public CameraEffect {
public:
    float KickTime = 0;
    float KickAngle = 0;

private:
    void OnPlay() override;
    void OnStop() override;
    void OnUpdate() override;
    float KickAt(float t) const;

    float diff = 0;
};

/// A swing of Angle degrees at Speed radians a second, with the camera held where it was when the
/// effect began until the fade-out lets it go. Yes nods (pitch), No shakes the head (yaw).
class NodEffect : public CameraEffect {
public:
    float Angle = 1;
    float Speed = 10;

protected:
    void OnPlay() override;
    void OnStop() override;
    void OnUpdate() override;
    /// The axis the swing turns: 0 pitch, 1 yaw.
    virtual int Axis() const = 0;

    float diff = 0;
    float size = 0;
    engine::Vec3 origPos{0};
    engine::Vec3 currPos{0};

private:
    void Turn(engine::SceneObject& eye, float swing);
};

class Yes final : public NodEffect {
    int Axis() const override { return 0; }
};
class No final : public NodEffect {
    int Axis() const override { return 1; }
};

}  // namespace game::camera
