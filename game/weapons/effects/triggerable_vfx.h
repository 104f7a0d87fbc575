#pragma once
// TriggerableVFX: a set of particle systems that a character's events start and stop (the flight's
// streaks). At start it stops them and lets the kind subscribe to its events; at destruction it
// stops them and lets the kind unsubscribe.

#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace engine {
class ParticleSystem;
}

namespace game::weapons::effects {

class TriggerableVFX : public engine::Component {
public:
    bool ShowDebug = false;
    std::vector<engine::Ref<engine::ParticleSystem>> ParticleSystems;

    void StartVFX();
    void StopVFX();

protected:
    void OnStart() override;
    void OnDestroy() override;
    virtual void SetTriggerEvent() {}
    virtual void UnsetTriggerEvent() {}

private:
    void StopAll();
};

}  // namespace game::weapons::effects
