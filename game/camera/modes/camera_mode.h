#pragma once
// CameraMode: the base of every camera mode that the director (CameraManager) runs. A mode sits on
// its own object in the camera rig beside its preset store and is active only while it is the
// director's current mode. The director calls, on activation, SetCameraTarget, Init, OnActivate,
// Reset; on deactivation OnDeactivate; every frame GameUpdate; every physics step
// FixedStepUpdate; after all frame updates, when the frame time is above 0, PostUpdate.
//
// Angles: a view direction is azimuth rotX and elevation rotY in radians; presets give pitches in
// degrees with the opposite sign (positive looks down): degrees = rotY × (−180/π).
//
// No mode checks its preset keys: a missing key reads as the store says (Config). A mode whose
// target is gone at Init keeps its previous look point. Main thread only.

#include "engine/base/ref.h"
#include "engine/math/types.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "game/camera/modes/modes_type.h"

namespace engine {
class Camera;
}
namespace game::controls {
class InputManager;
}

namespace game::camera {

class Config;
class CameraCollision;

class CameraMode : public engine::Component {
public:
    engine::Ref<engine::SceneObject> Target;  ///< Follow target; the director's when empty at Init.
    bool ShowTargetDummy = false;
    bool EnableLiveGUI = false;
    std::string DefaultConfiguration = "Default";  ///< Preset the follow modes switch to on activation.

    virtual Modes::Type Type() const = 0;
    virtual void Init();
    virtual void OnActivate() {}
    virtual void OnDeactivate() {}
    virtual void SetCameraTarget(engine::SceneObject* target) { Target = target; }
    virtual void SetCameraConfigMode(const std::string& modeName);
    virtual void Reset() {}
    virtual void GameUpdate();
    virtual void FixedStepUpdate() {}
    virtual void PostUpdate() {}

    Config* Configuration() const { return config; }
    void EnableOrthoCamera(bool status);
    bool IsOrthoCamera() const;
    void EnableCollision(bool status);
    /// The target's position (or the look point without one) raised by the solver's head offset;
    /// 1.2 m while the Crouch slot holds true. Simulated in a physics step, drawn in a frame.
    engine::Vec3 GetTargetHeadPos() const;
    /// d / (ln d + 1) above 1 m (d: the orthographic size, or the distance to the look point).
    float GetZoomFactor() const;
    engine::Vec3 CameraTargetPoint() const { return cameraTarget; }
    float TargetDistance() const { return targetDistance; }
    bool DisableInput() const { return disableInput; }
    void SetDisableInput(bool disable) { disableInput = disable; }

protected:
    /// The store of class T on the mode's object, loaded.
    template <class T>
    T* FetchConfig() {
        T* found = Owner().Get<T>();
        if (found) found->EnsureLoaded();
        config = found;
        return found;
    }
    engine::SceneObject* TargetObject() const { return Target.Get(); }
    /// A magenta sphere "TargetDummy" (no collider) under the mode's object at the look point, shown
    /// while ShowTargetDummy is set; a debugging aid nothing in the game makes.
    void CreateTargetDummy();
    /// Updates the look-point marker, when one exists.
    void UpdateTargetDummy();
    /// The "TargetOffset" laid out along the camera's horizontal forward (z), right (x) and up (y).
    engine::Vec3 OffsetAlongView(engine::Vec3 offset) const;

    CameraCollision* collision = nullptr;
    friend class CameraManager;
    /// The profiler's result lines, as labels at the top right (developer GUI only).
    void DrawProfile();

    controls::InputManager* InputManager = nullptr;
    engine::Camera* QuendaCamera = nullptr;
    Config* config = nullptr;
    engine::Vec3 cameraTarget{0};
    float targetDistance = 0;
    bool disableInput = false;
    engine::Ref<engine::SceneObject> targetDummy;
};

}  // namespace game::camera
