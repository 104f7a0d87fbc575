/*
 * Builds the default presets of the game's own camera stores. Three helpers each return a new map
 * for a family of presets, with arguments for the few values that differ, and each LoadDefault
 * stores the results by name between emptying Params and calling FinishDefaults. Presets made by
 * one helper have the same key order, and the same keys too unless an argument leaves one out.
 */
#include "game/camera/config/game_configs.h"

#include "game/camera/config/preset_builder.h"

namespace game::camera {
using namespace presets;

namespace {
// The arguments set only the values; the slider bounds stay fixed. With yMax 50 and yMin -50 the
// limits start at 50 and -50, yet an editor can still move them out to 80 and -80.
ParamMap ThirdPersonPreset(float fov, float follow, float yMax, float yMin) {
    return Preset()
        .Add("FOV", Range(fov, 20, 100))
        .Add("Distance", Range(2, 0, 10))
        .Add("RotationSpeedX", Range(8, 0, 10))
        .Add("RotationSpeedY", Range(5, 0, 10))
        .Add("RotationYMax", Range(yMax, 0, 80))
        .Add("RotationYMin", Range(yMin, -80, 0))
        .Add("TargetOffset", Vector3({0, 0, 0}))
        .Add("FollowCoef", Range(follow, 0, 10))
        .Add("Spring", Range(0, 0, 1))
        .Add("DefaultYRotation", Range(0, -80, 80))
        .Add("AutoYRotation", Range(0, 0, 1))
        .Add("DeadZone", Vector2({0, 0}))
        .Add("Orthographic", Bool(false))
        .Take();
}

/// The keys that the vehicle and fly stores share, in their order; the car adds its pitch.
ParamMap ChasePreset(bool withDefaultYRotation) {
    // A named builder is needed because one key is optional and the chain has to break around it.
    // Add returns a reference to this same object, so both parts fill one map.
    Preset p;
    p.Add("FOV", Range(60, 20, 100))
        .Add("Distance", Range(2, 0, 10))
        .Add("RotationSpeedX", Range(8, 0, 10))
        .Add("RotationSpeedY", Range(5, 0, 10))
        .Add("RotationYMax", Range(80, 0, 80))
        .Add("RotationYMin", Range(-80, -80, 0))
        .Add("TargetOffset", Vector3({0, 0, 0}))
        .Add("FollowCoef", Range(1, 0, 10))
        .Add("Spring", Range(0, 0, 1));
    // Added at this point, not at the end, so that the key sits between Spring and AutoYRotation
    // as it does in the on-foot presets.
    if (withDefaultYRotation) p.Add("DefaultYRotation", Range(0, -80, 80));
    return p.Add("AutoYRotation", Range(0, 0, 1))
        .Add("DeadZone", Vector2({0, 0}))
        .Add("WhenRotateSpeed", Range(20, 0, 300))
        .Add("SpeedRollback", Range(0.03f, 0.001f, 1))
        .Add("AutoResetTimeout", Range(1, 0, 360))
        .Add("AutoTurnMinSpeed", Range(5, 0.1f, 720))
        .Add("AutoTurnMaxSpeed", Range(180, 1, 720))
        .Add("AutoTurnAcceleration", Range(1.1f, 1, 10))
        .Add("AutoReset", Bool(true))
        .Add("Orthographic", Bool(false))
        .Take();
}

// Blending works only on the Range and Vector2 records here; the two tags and the algorithm choice
// jump to the target at once. The choice is an index: 0 means "Simple" and 2 would mean
// "Volumetric". Copying a Selection copies the index alone, so the option list must keep the same
// order in every preset.
ParamMap CollisionPreset() {
    return Preset()
        .Add("MinDistance", Range(0.5f, 0, 10))
        .Add("ReturnSpeed", Range(0.4f, 0, 1))
        .Add("ClipSpeed", Range(0.05f, 0, 1))
        .Add("IgnoreCollisionTag", String("Player"))
        .Add("TransparentCollisionTag", String("CameraTransparent"))
        .Add("TargetSphereRadius", Range(0.5f, 0, 1))
        .Add("RaycastTolerance", Range(0.5f, 0, 1))
        .Add("TargetClipSpeed", Range(0.1f, 0, 1))
        .Add("ReturnTargetSpeed", Range(0.1f, 0, 1))
        .Add("SphereCastRadius", Range(0.1f, 0, 1))
        .Add("SphereCastTolerance", Range(0.5f, 0, 1))
        .Add("CollisionAlgorithm", Selection(0, {"Simple", "Spherical", "Volumetric"}))
        .Add("ConeRadius", Vector2({0.5f, 1}))
        .Add("ConeSegments", Range(3, 3, 10))
        .Add("HeadOffset", Range(1.6f, 0, 10))
        .Add("NearClipPlane", Range(0.01f, 0, 1))
        .Take();
}
}  // namespace

// ThirdPersonConfigBIG inherits this method, so a change here alters the defaults of both stores.
void ThirdPersonConfig::LoadDefault() {
    Params = {};
    Params.Set("Default", ThirdPersonPreset(60, 1, 80, -80));
    Params.Set("Crouch", ThirdPersonPreset(60, 1, 80, -80));
    // Both aim presets narrow the field of view from 60 to 40 and set FollowCoef to 0.
    Params.Set("Aim", ThirdPersonPreset(40, 0, 80, -80));
    Params.Set("Sprint", ThirdPersonPreset(60, 1, 80, -80));
    Params.Set("Ragdoll", ThirdPersonPreset(60, 1, 80, -80));
    Params.Set("MeleeAim", ThirdPersonPreset(40, 0, 80, -80));
    for (const char* name : {"WallClimb", "BigFoot", "MechSpider", "SuperFly", "SuperFlySprint"})
        Params.Set(name, ThirdPersonPreset(60, 0, 80, -80));
    // The one preset here with tighter vertical limits, 50 and -50 in place of 80 and -80.
    Params.Set("SuperFlyNearWalls", ThirdPersonPreset(60, 0, 50, -50));
    FinishDefaults();
}

void CarConfig::LoadDefault() {
    Params = {};
    for (const char* name : {"Default", "Bike", "Tank", "Helicopter"}) Params.Set(name, ChasePreset(true));
    FinishDefaults();
}

void FlyConfig::LoadDefault() {
    Params = {};
    for (const char* name : {"Default", "Glide"}) Params.Set(name, ChasePreset(false));
    FinishDefaults();
}

void DeadConfig::LoadDefault() {
    Params = {};
    // RotationSpeed may be negative here, with bounds -10..10; in the other presets of this file
    // the rotation speeds start at 0.
    Params.Set("Default", Preset()
                              .Add("FOV", Range(60, 20, 100))
                              .Add("Distance", Range(2, 0, 10))
                              .Add("RotationSpeed", Range(0.5f, -10, 10))
                              .Add("Angle", Range(50, 0, 80))
                              .Add("TargetOffset", Vector3({0, 0, 0}))
                              .Add("Collision", Bool(true))
                              .Add("Orthographic", Bool(false))
                              .Take());
    FinishDefaults();
}

void CollisionConfig::LoadDefault() {
    Params = {};
    for (const char* name : {"Default", "Transformer"}) Params.Set(name, CollisionPreset());
    FinishDefaults();
}

}  // namespace game::camera
