#pragma once
// CameraEvent: a trigger volume of the scene that changes the camera while the player's probe (a
// collider whose object carries CameraTrigger) is inside it. By Type it plays a camera effect,
// changes one value of the running mode's current preset (at once, or smoothly for Range and
// vectors), blends the running mode to another preset, remembers the running mode for a look-at,
// or sends a named message to CustomObject. When the probe leaves (RestoreOnExit), or RestoreTimeout
// seconds after the last collider came in (RestoreOnTimeout), it puts back the old value, preset or
// message. Without either flag it fires again once any collider has left.
//
// The volume serves one probe at a time: a second one entering while it is fired is ignored and
// does not restart the time-out; an unmarked collider entering does restart it.
//
// Smooth changes are tweens that write into the store of whatever mode runs at each step, so a mode
// change during a tween carries on in the new mode's store. Each frame the tweens advance in order;
// the first that finishes ends the walk for that frame (the next ones wait a frame). A tween of no
// duration lands on its end value at once.
//
// Failure: empty keys, names or objects, no director, no store or no effect registry make the step
// do nothing; a preset or key the store lacks is ignored by its setters, and a key that holds
// another kind of value than ConfigParamValueType is left alone (nothing is put back for it either).
// Nothing is reported. Main thread only.

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/ref.h"
#include "engine/math/types.h"
#include "engine/scene/component.h"
#include "game/camera/config/config_params.h"
#include "game/camera/effects/camera_effect.h"
#include "game/camera/modes/modes_type.h"

namespace engine {
class Collider;
class SceneObject;
}  // namespace engine

namespace game::camera {

class Config;

class CameraEvent final : public engine::Component {
public:
    enum class EventType { Effect = 0, ConfigParam = 1, ConfigMode = 2, LookAt = 3, CustomMessage = 4 };

    /// A smooth change of one value of a preset, written into the running mode's store each step.
    struct ITween {
        std::string mode;  ///< Preset name.
        std::string key;
        float time = 0;     ///< Seconds of the whole change.
        float timeout = 0;  ///< Seconds left.
        virtual ~ITween() = default;
        /// Writes the value at progress t (0..1, smoothstep eased).
        virtual void Interpolate(float t) = 0;
    };
    struct FloatTween final : ITween {
        float t0 = 0, t1 = 0;
        void Interpolate(float t) override;
    };
    struct Vector2Tween final : ITween {
        engine::Vec2 t0{0}, t1{0};
        void Interpolate(float t) override;
    };
    struct Vector3Tween final : ITween {
        engine::Vec3 t0{0}, t1{0};
        void Interpolate(float t) override;
    };

    EventType Type = EventType::Effect;
    /// The key (ConfigParam), the preset (ConfigMode) or the message on entry (CustomMessage).
    std::string StringParam0;
    /// The new text of a String or Selection value (ConfigParam); the message on leaving.
    std::string StringParam1;
    ConfigValue ConfigParamValueType = ConfigValue::Bool;
    bool ConfigParamBool = false;
    float ConfigParamFloat = 0;
    engine::Vec2 ConfigParamVector2{0};
    engine::Vec3 ConfigParamVector3{0};
    /// The effect the Effect volume plays, through the effect registry.
    CameraEffects::Type CameraEffect = CameraEffects::Type::Explosion;
    engine::Ref<engine::SceneObject> CustomObject;
    bool RestoreOnExit = false;
    bool SmoothFloatParams = false;
    float SmoothTimeout = 0;  ///< Seconds.
    bool LookAtFrom = false;
    bool LookAtTo = false;
    engine::Ref<engine::SceneObject> LookAtFromObject;
    engine::Ref<engine::SceneObject> LookAtToObject;
    bool RestoreOnTimeout = false;
    float RestoreTimeout = 0;  ///< Seconds.
    /// On leaving a look-at, the remembered mode's preset on activation becomes this one.
    bool RestoreConfiguration = false;
    std::string RestoreConfigurationName;

    void SmoothParam(const std::string& mode, const std::string& key, float t0, float t1, float time);
    void SmoothParam(const std::string& mode, const std::string& key, engine::Vec2 t0, engine::Vec2 t1, float time);
    void SmoothParam(const std::string& mode, const std::string& key, engine::Vec3 t0, engine::Vec3 t1, float time);
    /// The restore: on leaving (`onTimeout` false, `other` the collider that left) or on the time-out.
    void Exit(bool onTimeout, engine::Collider* other);

    /// The probe that fired the volume; none while idle.
    engine::Collider* Fired() const;
    std::size_t RunningTweens() const { return tweens.size(); }

private:
    using OldValue = std::variant<std::monostate, bool, float, engine::Vec2, engine::Vec3, std::optional<std::string>>;

    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override { Exit(false, &other); }

    void AdvanceTweens(float deltaTime);
    void PlayEffect() const;
    void EnterConfigParam();
    void EnterConfigMode();
    void EnterLookAt();
    void RestoreConfigParam();
    void RestoreConfigMode();
    void RestoreLookAt();
    void Send(const std::string& message);

    std::vector<std::unique_ptr<ITween>> tweens;
    engine::Ref<engine::Collider> cameraTrigger;
    /// The key (ConfigParam), the preset (ConfigMode) or the mode kind (LookAt) to restore.
    std::variant<std::monostate, std::string, Modes::Type> oldParam0;
    OldValue oldParam1;
    std::string oldParam2;  ///< The preset the ConfigParam value was changed in.
    float restorationTimeout = 0;
    bool paramChanged = false;
};

/// The store of the director's running mode, or none.
Config* RunningModeStore();

}  // namespace game::camera
