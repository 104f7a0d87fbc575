/*
 * Fires when a marked collider enters, acts by Type, and later undoes the change from what it
 * remembered. The entry step stores its old state in oldParam0 to oldParam2 and the matching
 * restore step reads it back, so what these fields hold depends on Type, which must stay the same
 * in between. cameraTrigger is the lock: entry sets it and Exit clears it. Smooth changes, in both
 * directions, are queued as tweens that OnFrame advances before it checks the time-out.
 */
#include "game/camera/volumes/camera_event.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "game/camera/config/config.h"
#include "game/camera/director/camera_manager.h"
#include "game/camera/effects/effect_manager.h"
#include "game/camera/modes/camera_mode.h"
#include "game/camera/volumes/camera_trigger.h"
#include "game/controls/utils/interpolation.h"

namespace game::camera {
using engine::Vec2;
using engine::Vec3;
using game::controls::Interpolation;

// Looked up again at each use instead of being kept, because the running mode can change between
// entry, tween steps and restore. Any missing link gives null, which callers must test.
Config* RunningModeStore() {
    CameraManager* director = CameraManager::Instance();
    CameraMode* mode = director ? director->GetCurrentCameraMode() : nullptr;
    return mode ? mode->Configuration() : nullptr;
}

engine::Collider* CameraEvent::Fired() const { return cameraTrigger.Get(); }

// ---- Tweens ---------------------------------------------------------------------------------------

void CameraEvent::FloatTween::Interpolate(float t) {
    // The preset is named explicitly, so the tween goes on writing the preset it was made for,
    // even after the store has switched to another.
    if (Config* store = RunningModeStore()) store->SetFloat(mode, key, Interpolation::LerpS(t0, t1, t));
}

void CameraEvent::Vector2Tween::Interpolate(float t) {
    if (Config* store = RunningModeStore()) store->SetVector2(mode, key, Interpolation::LerpS(t0, t1, t));
}

void CameraEvent::Vector3Tween::Interpolate(float t) {
    if (Config* store = RunningModeStore()) store->SetVector3(mode, key, Interpolation::LerpS(t0, t1, t));
}

namespace {
// Whether the getters read (preset, key) as `kind` without an error: a missing preset or key reads
// as the getters' default; a key of another kind, or a selection past its options, cannot be read.
bool ReadableAs(const Config& store, std::string_view preset, std::string_view key, ConfigValue kind) {
    const ParamMap* records = store.Params.Find(preset);
    const std::unique_ptr<Param>* record = records ? records->Find(key) : nullptr;
    // Nothing stored means nothing of the wrong kind, so the caller may go on.
    if (!record) return true;
    if ((*record)->Type() != kind) return false;
    // Null for the other parameter kinds, which need no index check. With two options, index 1 can
    // be read and 2 cannot.
    const auto* selection = dynamic_cast<const SelectionParam*>(record->get());
    return !selection || (selection->index >= 0 && selection->index < static_cast<int>(selection->value->size()));
}

template <class Tween, class V>
std::unique_ptr<CameraEvent::ITween> MakeTween(const std::string& mode, const std::string& key, V t0, V t1,
                                               float time) {
    // ITween has virtual functions and so is no aggregate; its fields have to be set one by one.
    auto tween = std::make_unique<Tween>();
    tween->mode = mode;
    tween->key = key;
    tween->time = time;
    // Counts down from the full time, so progress starts at 0.
    tween->timeout = time;
    tween->t0 = t0;
    tween->t1 = t1;
    return tween;
}
}  // namespace

// An older tween on the same key is not removed. When both are stepped in one frame, the newer one
// stands later in the list and writes last.
void CameraEvent::SmoothParam(const std::string& mode, const std::string& key, float t0, float t1, float time) {
    tweens.push_back(MakeTween<FloatTween>(mode, key, t0, t1, time));
}
void CameraEvent::SmoothParam(const std::string& mode, const std::string& key, Vec2 t0, Vec2 t1, float time) {
    tweens.push_back(MakeTween<Vector2Tween>(mode, key, t0, t1, time));
}
void CameraEvent::SmoothParam(const std::string& mode, const std::string& key, Vec3 t0, Vec3 t1, float time) {
    tweens.push_back(MakeTween<Vector3Tween>(mode, key, t0, t1, time));
}

void CameraEvent::AdvanceTweens(float deltaTime) {
    for (auto it = tweens.begin(); it != tweens.end(); ++it) {
        ITween& tween = **it;
        // With 0.5 of 2 seconds left, t is 1 - 0.25 = 0.75. Overshooting to -0.1 clamps to t = 1,
        // so the last write is made at the end value.
        tween.timeout -= deltaTime;
        // A change of no duration is at its end at once; elapsed / 0 would write NaN in a paused frame.
        const float t = tween.time > 0 ? 1 - std::clamp(tween.timeout / tween.time, 0.0f, 1.0f) : 1.0f;
        tween.Interpolate(t);
        // A tween at exactly 0 has written its end value but stays one more frame. Erasing
        // invalidates the iterator, so the walk must not go on from it.
        if (tween.timeout < 0) {
            // The rest wait for the next frame.
            tweens.erase(it);
            return;
        }
    }
}

void CameraEvent::OnFrame() {
    const float dt = engine::Time::DeltaTime();
    // Runs whether or not the volume is fired, since a restore tween starts just as the volume
    // becomes idle.
    AdvanceTweens(dt);
    if (cameraTrigger && RestoreOnTimeout) {
        restorationTimeout -= dt;
        // Exit clears cameraTrigger on this path, so the time-out restores once per firing.
        if (restorationTimeout < 0) Exit(true, cameraTrigger.Get());
    }
}

// ---- Entering ---------------------------------------------------------------------------------------

void CameraEvent::OnTriggerEnter(engine::Collider& other) {
    if (other.Owner().Get<CameraTrigger>()) {
        // One probe at a time; its time-out is not restarted by a second one.
        if (cameraTrigger) return;
        // Set before the action and whatever comes of it: a volume whose action found nothing to
        // do still counts as fired until Exit clears it.
        cameraTrigger = other;
        switch (Type) {
            case EventType::Effect:
                PlayEffect();
                break;
            case EventType::ConfigParam:
                EnterConfigParam();
                break;
            case EventType::ConfigMode:
                EnterConfigMode();
                break;
            case EventType::LookAt:
                EnterLookAt();
                break;
            case EventType::CustomMessage:
                Send(StringParam0);
                break;
        }
    }
    if (RestoreOnTimeout) restorationTimeout = RestoreTimeout;
}

void CameraEvent::PlayEffect() const {
    if (EffectManager* registry = EffectManager::Instance())
        if (game::camera::CameraEffect* effect = registry->Create(CameraEffect)) effect->Play();
}

void CameraEvent::EnterConfigParam() {
    Config* store = RunningModeStore();
    if (!store) return;
    const std::string preset = store->GetCurrentMode();
    // The restore goes to this preset, even if another one is current by then.
    oldParam2 = preset;
    const std::string& key = StringParam0;
    if (key.empty()) return;
    oldParam0 = key;
    // Cleared before the check below, so that a value left from an earlier firing is not put back
    // when this one changes nothing.
    oldParam1 = std::monostate{};
    // The getters below cannot read a key of another kind, so this has to come before the switch.
    if (!ReadableAs(*store, preset, key, ConfigParamValueType)) return;
    // Each case reads the old value before it writes the new one. Bool, String and Selection have
    // no values in between and change at once, whatever SmoothFloatParams says.
    switch (ConfigParamValueType) {
        case ConfigValue::Bool:
            oldParam1 = store->GetBool(preset, key);
            store->SetBool(preset, key, ConfigParamBool);
            break;
        case ConfigValue::Range: {
            const float old = store->GetFloat(preset, key);
            oldParam1 = old;
            // From 5 to 8 over 2 seconds, the value passes 6.5 after one second.
            if (SmoothFloatParams)
                SmoothParam(preset, key, old, ConfigParamFloat, SmoothTimeout);
            else
                store->SetFloat(preset, key, ConfigParamFloat);
            break;
        }
        case ConfigValue::Vector3: {
            const Vec3 old = store->GetVector3(preset, key);
            oldParam1 = old;
            if (SmoothFloatParams)
                SmoothParam(preset, key, old, ConfigParamVector3, SmoothTimeout);
            else
                store->SetVector3(preset, key, ConfigParamVector3);
            break;
        }
        case ConfigValue::Vector2: {
            const Vec2 old = store->GetVector2(preset, key);
            oldParam1 = old;
            if (SmoothFloatParams)
                SmoothParam(preset, key, old, ConfigParamVector2, SmoothTimeout);
            else
                store->SetVector2(preset, key, ConfigParamVector2);
            break;
        }
        case ConfigValue::String:
            oldParam1 = store->GetString(preset, key);
            store->SetString(preset, key, StringParam1);
            break;
        // The old text shares its variant alternative with String; on restoring,
        // ConfigParamValueType tells the two apart.
        case ConfigValue::Selection:
            oldParam1 = store->GetSelection(preset, key);
            store->SetSelection(preset, key, StringParam1);
            break;
    }
}

void CameraEvent::EnterConfigMode() {
    Config* store = RunningModeStore();
    if (!store || StringParam0.empty()) return;
    oldParam0 = store->GetCurrentMode();
    // The result decides later whether RestoreConfigMode has anything to undo.
    if (store->GetCurrentMode() != StringParam0) paramChanged = store->SetCameraMode(StringParam0);
}

void CameraEvent::EnterLookAt() {
    // Each side asked for needs its object, and at least one side must be asked for; otherwise
    // this entry remembers no mode.
    if (LookAtFrom && !LookAtFromObject) return;
    if (LookAtTo && !LookAtToObject) return;
    if (!LookAtFrom && !LookAtTo) return;
    CameraManager* director = CameraManager::Instance();
    // Keeps the kind of the mode, not a pointer, so it stays usable after the director has moved
    // on to another mode.
    if (CameraMode* mode = director ? director->GetCurrentCameraMode() : nullptr) oldParam0 = mode->Type();
}

void CameraEvent::Send(const std::string& message) {
    if (engine::SceneObject* receiver = CustomObject.Get(); receiver && !message.empty())
        receiver->SendMessage(message);
}

// ---- Restoring --------------------------------------------------------------------------------------

void CameraEvent::Exit(bool onTimeout, engine::Collider* other) {
    // On leaving, it must be the collider that fired the volume; on a time-out the collider does
    // not matter. With both flags set, the first to happen restores: it clears cameraTrigger, so a
    // later leave no longer matches.
    const bool restore = onTimeout ? RestoreOnTimeout : RestoreOnExit && other && other == cameraTrigger.Get();
    // This path skips the restore steps, so a changed value or preset stays and StringParam1 is
    // not sent.
    if (!RestoreOnExit && !RestoreOnTimeout) {
        // Nothing to put back: any collider leaving lets the volume fire again.
        cameraTrigger = nullptr;
        return;
    }
    if (!restore) return;
    // Released before the restore, so the volume can fire again even if there turns out to be
    // nothing to put back.
    cameraTrigger = nullptr;
    switch (Type) {
        case EventType::Effect:
            break;  // an effect ends by itself
        case EventType::ConfigParam:
            RestoreConfigParam();
            break;
        case EventType::ConfigMode:
            RestoreConfigMode();
            break;
        case EventType::LookAt:
            RestoreLookAt();
            break;
        case EventType::CustomMessage:
            Send(StringParam1);
            break;
    }
}

void CameraEvent::RestoreConfigParam() {
    Config* store = RunningModeStore();
    const std::string* key = std::get_if<std::string>(&oldParam0);
    // An empty oldParam1 means the entry found the key unreadable and changed nothing.
    if (!store || !key || key->empty() || std::holds_alternative<std::monostate>(oldParam1) || oldParam2.empty())
        return;
    const std::string& preset = oldParam2;
    // The running mode may have changed since: its store may hold the key as another kind.
    if (!ReadableAs(*store, preset, *key, ConfigParamValueType)) return;
    // The alternative held in oldParam1, set from the value read on entry, picks the setter.
    if (const bool* value = std::get_if<bool>(&oldParam1)) {
        store->SetBool(preset, *key, *value);
    } else if (const float* range = std::get_if<float>(&oldParam1)) {
        // Starts from the value of this moment, not from ConfigParamFloat: leaving at 6.5 on the
        // way from 5 to 8 runs from 6.5 to 5, again over the full SmoothTimeout.
        if (SmoothFloatParams)
            SmoothParam(preset, *key, store->GetFloat(preset, *key), *range, SmoothTimeout);
        else
            store->SetFloat(preset, *key, *range);
    } else if (const Vec3* v3 = std::get_if<Vec3>(&oldParam1)) {
        if (SmoothFloatParams)
            SmoothParam(preset, *key, store->GetVector3(preset, *key), *v3, SmoothTimeout);
        else
            store->SetVector3(preset, *key, *v3);
    } else if (const Vec2* v2 = std::get_if<Vec2>(&oldParam1)) {
        if (SmoothFloatParams)
            SmoothParam(preset, *key, store->GetVector2(preset, *key), *v2, SmoothTimeout);
        else
            store->SetVector2(preset, *key, *v2);
    } else if (const auto* text = std::get_if<std::optional<std::string>>(&oldParam1)) {
        // A String comes back as it was; a Selection by the text of its option.
        if (ConfigParamValueType == ConfigValue::Selection) {
            // Without an old option text there is nothing to select, so the current option stays.
            // A String passes its optional on as it is, even when empty.
            if (*text) store->SetSelection(preset, *key, **text);
        } else {
            store->SetString(preset, *key, *text);
        }
    }
}

void CameraEvent::RestoreConfigMode() {
    Config* store = RunningModeStore();
    const std::string* preset = std::get_if<std::string>(&oldParam0);
    // Does nothing if the old preset is current again, for instance because something else has
    // already switched back.
    if (!paramChanged || !store || !preset || preset->empty() || *preset == store->GetCurrentMode()) return;
    store->SetCameraMode(*preset);
}

void CameraEvent::RestoreLookAt() {
    // Null when the entry remembered no mode, in which case there is no kind to set a default for.
    const Modes::Type* kind = std::get_if<Modes::Type>(&oldParam0);
    if (!kind || !RestoreConfiguration || RestoreConfigurationName.empty()) return;
    // Applies to the remembered kind, which need not be that of the mode running now.
    if (CameraManager* director = CameraManager::Instance())
        director->SetDefaultConfiguration(*kind, RestoreConfigurationName);
}

}  // namespace game::camera
