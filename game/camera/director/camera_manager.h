#pragma once
// CameraManager: the one camera director of the game scene. It owns the rendering camera and the
// follow target, keeps one camera mode per Modes::Type (the CameraMode components on the siblings
// of its object), and runs the active mode: every frame the input hub's GameUpdate and then the
// mode's GameUpdate, every physics step its FixedStepUpdate, after all frame updates (frame time
// above 0) its PostUpdate. A change of mode blends the camera from its old pose to the new mode's
// pose (smoothing time NormalTransitionSpeed, or FastTransitionSpeed, shrinking to 0 over the
// matching TransitionTimeMax seconds). Last, the camera effects (EffectManager) offset the pose.
//
// At creation it fills the ports that other folders call: the far clip of the quality settings
// and, for the controls, the game camera, the solid colliders and the debug switch; it puts back
// what was there when it goes.
//
// Failure: GetCameraModeByType of a kind without a mode throws engine::Error "Camera Manager not
// contains moode for '<kind>' mode type."; the active mode stays. A missing CameraTarget at
// creation is a warning and an empty "DummyTarget" object. Main thread only.

#include <functional>
#include <map>
#include <optional>

#include "engine/base/ref.h"
#include "engine/base/signal.h"
#include "engine/math/types.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/immediate_gui.h"
#include "game/camera/modes/modes_type.h"

namespace engine {
class Camera;
}

namespace game::camera {

class CameraMode;

class CameraManager final : public engine::Component {
public:
    /// The blend state of a mode change: the pose the camera is shown at while it closes in on the
    /// pose that the new mode computes each frame.
    struct CameraTransform {
        engine::Vec3 pos{0};
        engine::Quat rot{1, 0, 0, 0};
        float fov = 60;
        engine::Vec3 posVel{0};
        engine::Vec3 rotVel{0};  ///< Of the three Euler angles, degrees a second.
        float fovVel = 0;
        float timeout = 0;
        float speedRatio = 1;

        CameraTransform() = default;
        explicit CameraTransform(const engine::Camera& camera);
        /// One step toward the camera's pose; gives the camera the blended pose. True while running.
        bool Interpolate(engine::Camera& camera, float speed, float timeMax, float deltaTime);
    };

    /// The listeners of the end of a mode blend: no arguments, no result.
    using OnTransitionFinished = engine::Signal<>;

    engine::Ref<engine::Camera> QuendaCamera;
    float NormalTransitionSpeed = 0.5f;
    float NormalTransitionTimeMax = 1;
    float FastTransitionSpeed = 0.2f;
    float FastTransitionTimeMax = 0.5f;
    bool FastTranslation = false;
    /// Skin of the presets' live editor; empty: the developer GUI's own.
    std::optional<engine::gui::Skin> GuiSkin;
    engine::Ref<CameraMode> ActivateModeOnStart;
    engine::Ref<engine::SceneObject> CameraTarget;
    static inline engine::Vec3 PointBounds{0.1f, 0.1f, 0.1f};

    /// The registered director; else the scene's, found and registered; may be none.
    static CameraManager* Instance();

    CameraMode* SetMode(CameraMode* mode, bool fastTranslation = false);
    CameraMode* SetMode(Modes::Type type, bool fastTranslation = false);
    CameraMode& GetCameraModeByType(Modes::Type type) const;
    void ResetCameraMode() { SetMode(ActivateModeOnStart.Get(), false); }
    void SetCameraTarget(engine::SceneObject* target);
    CameraMode* GetCurrentCameraMode() const { return currMode.Get(); }
    void SetDefaultConfiguration(Modes::Type type, const std::string& configuration);
    void SetCameraStatus(bool status);
    /// Listeners of the end of a mode blend, bound to their owner; Unregister takes out that one.
    template <class O>
    void RegisterTransitionCallback(O& owner, void (O::*callback)()) {
        finishedCallbak.Add(owner, callback);
    }
    template <class O>
    void UnregisterTransitionCallback(O& owner, void (O::*callback)()) {
        finishedCallbak.Remove(owner, callback);
    }
    bool IsInCameraFrustrum(engine::Vec3 point) const;
    float TransitionSpeed() const { return FastTranslation ? FastTransitionSpeed : NormalTransitionSpeed; }
    float TransitionTimeMax() const { return FastTranslation ? FastTransitionTimeMax : NormalTransitionTimeMax; }
    void RegisterMode(CameraMode& mode);
    void Initialize() {}
    bool InTransition() const { return transition; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnFrame() override;
    void OnStep() override;
    void OnAfterFrame() override;
    void OnGui() override;
    void FillPorts();

    std::map<Modes::Type, engine::Ref<CameraMode>> cameraModes;
    bool transition = false;
    engine::Ref<CameraMode> currMode;
    CameraTransform oldModeTransform;
    OnTransitionFinished finishedCallbak;
    std::function<void(float)> previousFarClip;
    bool portsFilled = false;
};

}  // namespace game::camera
