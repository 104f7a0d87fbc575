#pragma once
// EffectManager: the registry of camera effects, one effect component per class on the registry's
// own object, shared by every caller. The camera director calls PostUpdate once a frame after its
// pose and blend, while it has an active mode; the registry then steps every playing effect in the
// order they were registered.
//
// Instance is the registry registered at its creation (none without one; there is no search).
// Create<T> returns the object's T, or adds, registers and initialises a new one; effects made so
// start from their code defaults (springs with Mass 0 give no displacement until tuned).

#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "game/camera/effects/camera_effect.h"

namespace game::camera {

class EffectManager final : public engine::Component {
public:
    static EffectManager* Instance();

    template <class T>
    T& Create() {
        if (T* found = Owner().Get<T>()) return *found;
        T& effect = Owner().Add<T>();
        Register(&effect);
        effect.Init();
        return effect;
    }
    /// The effect of the class of `type`; nullptr for a value outside the enumeration.
    CameraEffect* Create(CameraEffects::Type type);

    /// Appends `effect` (nothing for none, or one already listed).
    void Register(CameraEffect* effect);
    void Delete(CameraEffect* effect);
    /// Stops every registered effect, playing or not.
    void StopAll();
    /// Steps every playing effect, in registration order.
    void PostUpdate();

    const std::vector<engine::Ref<CameraEffect>>& Effects() const { return effects; }

private:
    void OnCreate() override;
    void OnDestroy() override;

    std::vector<engine::Ref<CameraEffect>> effects;
};

}  // namespace game::camera
