#pragma once
// ZoomPitchCameraMode: what the top-down (RTSCameraMode) and role-play (RPGCameraMode) cameras
// share. The camera stands targetDistance behind the look point; zooming moves it along its view
// (never past the look point) between "DistanceMin" and "DistanceMax" ("OrthoMin".."OrthoMax" in an
// orthographic view); the pitch follows the zoom from "AngleZoomMin" (near) to "AngleY" (far)
// degrees down; the yaw turns with the Rotate slot ("RotationSpeed") and is held at
// "DefaultAngleX" while "EnableRotation" is off or shortly after activation. A pending zoom is used
// up at 20 × frame time of itself a frame.

#include "game/camera/modes/camera_mode.h"

namespace game::camera {

class ZoomPitchCameraMode : public CameraMode {
public:
    float RotX() const { return rotX; }
    float RotY() const { return rotY; }
    float PendingZoom() const { return targetZoom; }

protected:
    /// The base's Init, the camera turned to the look point, the store of class Store, the debug
    /// lines on.
    template <class Store>
    void InitWithStore() {
        CameraMode::Init();
        FaceLookPoint();
        FetchConfig<Store>();
        EnableDebugDraw();
    }
    void FaceLookPoint();
    /// The start of the pose step: false when there is nothing to do (input off, or no hub, when
    /// only the activation hold runs down).
    bool BeginPostUpdate();
    /// The field of view, the Zoom slot's zoom, the pitch of the zoom and the yaw hold.
    void ZoomAndPitch();
    static void EnableDebugDraw();
    /// Pitch from zoom: eases the elevation toward the pitch that the zoom asks for.
    void UpdateYAngle();
    /// The yaw back at "DefaultAngleX" when rotation is off, when forced, or while activating.
    void UpdateXAngle(bool force);
    void RotateCamera(engine::Vec2 input);
    void UpdateZoom();
    void Zoom(float amount);
    /// The obstruction solver's step along the view (its side effects only, e.g. the near clip).
    void UpdateCollision();
    /// The camera along (rotX, rotY), targetDistance behind the look point.
    void UpdateDir();
    /// The azimuth and elevation of the camera's forward.
    void ReadAngles();

    float rotX = 0, rotY = 0;
    float targetZoom = 0;  ///< Zoom still to do.
    float activateTimeout = 0;
};

}  // namespace game::camera
