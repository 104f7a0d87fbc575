/*
 * Fills each preset store with its built-in values, as one ordered map of typed records per preset
 * name. Every LoadDefault takes the same path: empty Params, set the presets with "Default" first,
 * and call FinishDefaults once all of them are in place. Where two names start from the same
 * values, a helper function builds a fresh map for each. The order of the Add calls becomes the
 * key order of the map.
 */
#include "game/camera/config/framework_configs.h"

#include "game/camera/config/preset_builder.h"

namespace game::camera {
using namespace presets;

namespace {
// Builds a new map at each call. The records are held by unique_ptr, so one map cannot be stored
// under two names; a call per name gives each preset records of its own, and editing one leaves
// the other alone.
ParamMap FpsPreset() {
    // Range takes value, min, max. RotationYMax may slide over 0..80 and RotationYMin over -80..0,
    // so the sliders cannot push the upper limit below the lower one.
    return Preset()
        .Add("FOV", Range(60, 20, 100))
        .Add("RotationSpeedX", Range(8, 0, 10))
        .Add("RotationSpeedY", Range(5, 0, 10))
        .Add("RotationYMax", Range(80, 0, 80))
        .Add("RotationYMin", Range(-80, -80, 0))
        .Add("TargetOffset", Vector3({0, 0, 0}))
        .Add("Orthographic", Bool(false))
        .Add("HideTarget", Bool(true))
        .Take();
}

ParamMap RpgPreset() {
    // Distance starts at 10, between DistanceMin 2 and DistanceMax 50. Nothing here ties the three
    // together, and the slider bounds of all three are 0..100, so keep them in order by hand when
    // changing one.
    return Preset()
        .Add("FOV", Range(60, 20, 100))
        .Add("Distance", Range(10, 0, 100))
        .Add("DistanceMin", Range(2, 0, 100))
        .Add("DistanceMax", Range(50, 0, 100))
        .Add("ZoomSpeed", Range(0.5f, 0, 10))
        .Add("EnableZoom", Bool(true))
        .Add("DefaultAngleX", Range(45, -180, 180))
        .Add("EnableRotation", Bool(true))
        .Add("RotationSpeed", Range(8, 0, 10))
        .Add("AngleY", Range(50, 0, 85))
        .Add("AngleZoomMin", Range(50, 0, 85))
        .Add("TargetOffset", Vector3({0, 0, 0}))
        .Add("Spring", Range(0, 0, 1))
        .Add("DeadZone", Vector2({0, 0}))
        .Add("Orthographic", Bool(false))
        .Add("OrthoMin", Range(1, 0, 100))
        .Add("OrthoMax", Range(50, 0, 100))
        .Take();
}
}  // namespace

void FPSConfig::LoadDefault() {
    // Set replaces only the name it is given, so without this reset a second load would keep
    // presets stored earlier under other names.
    Params = {};
    Params.Set("Default", FpsPreset());
    Params.Set("Crouch", FpsPreset());
    // Comes last because it works on the finished set of presets; one added after it would miss
    // that step.
    FinishDefaults();
}

void DebugConfig::LoadDefault() {
    Params = {};
    // MoveSpeed has the slider bounds 0..1 here, while the key of the same name in RTSConfig has
    // 0..10.
    Params.Set("Default", Preset()
                              .Add("FOV", Range(60, 20, 100))
                              .Add("Orthographic", Bool(false))
                              .Add("RotationSpeedX", Range(8, 0, 10))
                              .Add("RotationSpeedY", Range(5, 0, 10))
                              .Add("MoveSpeed", Range(0.5f, 0, 1))
                              .Take());
    FinishDefaults();
}

void EmptyConfig::LoadDefault() {
    Params = {};
    // The single key of this preset is Orthographic. Looking up "FOV" in it finds nothing, so code
    // that reads any store must not count on the keys of the others.
    Params.Set("Default", Preset().Add("Orthographic", Bool(false)).Take());
    FinishDefaults();
}

void LookAtConfig::LoadDefault() {
    Params = {};
    Params.Set("Default", Preset()
                              .Add("FOV", Range(60, 20, 100))
                              .Add("InterpolateTarget", Bool(true))
                              .Add("Orthographic", Bool(false))
                              .Take());
    FinishDefaults();
}

void OrbitConfig::LoadDefault() {
    Params = {};
    // The switches are worded as Disable with false as the start value, while the RPG and RTS
    // presets use Enable with true; mind the opposite sense when moving values across. Each drag
    // limit packs two numbers, -10 and 10, into one Vector2.
    Params.Set("Default", Preset()
                              .Add("FOV", Range(60, 20, 100))
                              .Add("ZoomSpeed", Range(2, 0, 10))
                              .Add("RotationSpeedX", Range(8, 0, 10))
                              .Add("RotationSpeedY", Range(5, 0, 10))
                              .Add("PanSpeed", Range(1, 0, 10))
                              .Add("RotationYMax", Range(90, 0, 90))
                              .Add("RotationYMin", Range(-90, -90, 0))
                              .Add("DragLimits", Bool(false))
                              .Add("DragLimitX", Vector2({-10, 10}))
                              .Add("DragLimitY", Vector2({-10, 10}))
                              .Add("DragLimitZ", Vector2({-10, 10}))
                              .Add("DisablePan", Bool(false))
                              .Add("DisableZoom", Bool(false))
                              .Add("DisableRotation", Bool(false))
                              .Add("TargetInterpolation", Range(0.5f, 0, 1))
                              .Add("Orthographic", Bool(false))
                              .Take());
    FinishDefaults();
}

void RPGConfig::LoadDefault() {
    Params = {};
    Params.Set("Default", RpgPreset());
    // Starts equal to "Default" but in its own map, so the two can be tuned apart.
    Params.Set("Interior", RpgPreset());
    FinishDefaults();
}

void RTSConfig::LoadDefault() {
    Params = {};
    // Shares many keys with the RPG preset but has no TargetOffset, Spring or DeadZone, and its
    // key order differs, so the two are built separately.
    Params.Set("Default", Preset()
                              .Add("FOV", Range(60, 20, 100))
                              .Add("Distance", Range(10, 0, 100))
                              .Add("DistanceMin", Range(2, 0, 100))
                              .Add("DistanceMax", Range(50, 0, 100))
                              .Add("ZoomSpeed", Range(0.5f, 0, 10))
                              .Add("EnableZoom", Bool(true))
                              .Add("EnableRotation", Bool(true))
                              .Add("DefaultAngleX", Range(45, -180, 180))
                              .Add("RotationSpeed", Range(8, 0, 10))
                              .Add("GroundOffset", Range(0, -100, 100))
                              .Add("AngleY", Range(50, 0, 85))
                              .Add("AngleZoomMin", Range(50, 0, 85))
                              .Add("FollowTargetY", Bool(true))
                              .Add("DraggingMove", Bool(true))
                              .Add("ScreenBorderMove", Bool(true))
                              .Add("ScreenBorderOffset", Range(10, 1, 500))
                              .Add("ScreenBorderSpeed", Range(1, 0, 10))
                              .Add("KeyMove", Bool(true))
                              .Add("MoveSpeed", Range(1, 0, 10))
                              .Add("MapCenter", Vector2({0, 0}))
                              .Add("MapSize", Vector2({100, 100}))
                              .Add("SoftBorder", Range(5, 0, 20))
                              .Add("DisableHorizontal", Bool(false))
                              .Add("DisableVertical", Bool(false))
                              .Add("DragMomentum", Range(1, 0, 3))
                              .Add("Orthographic", Bool(false))
                              .Add("OrthoMin", Range(1, 0, 100))
                              .Add("OrthoMax", Range(50, 0, 100))
                              .Take());
    FinishDefaults();
}

}  // namespace game::camera
