#pragma once
// PoliceSiren: the lights, the two minimap marks and the siren of a police car, working while the
// car has a seated driver figure. Lent with the car (its Init looks for the figure 0.2 s later);
// the figure's getting out and the car's return stop it.
//
// States: idle → working (the delayed look finds a figure) → idle (the figure gets out, or DeInit).

#include <memory>
#include <optional>

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "game/core/objects/initable.h"
#include "game/core/timing/slow_update_proc.h"

namespace engine {
class AudioClip;
class AudioSource;
class SceneObject;
}  // namespace engine

namespace game::vehicles {

class DummyDriver;

class PoliceSiren final : public engine::Component, public core::IInitable {
public:
    static constexpr int ChangeMarkerWaitingFrame = 15;

    engine::Ref<engine::SceneObject> BlueLight, RedLight, BlueMark, RedMark;
    float ChangeLightTime = 0.5f;
    engine::Ref<engine::AudioSource> SirenAudioSource;
    std::shared_ptr<engine::AudioClip> SirenSound;

    void Init() override;
    void DeInit() override;
    void InitDummyDriver();
    bool Working() const { return working; }
    bool RedLightShown() const { return activeRedLight; }

private:
    void OnCreate() override;
    void OnStep() override;
    void ResetSiren();
    void LightStep();
    engine::Routine MarkRoutine();

    bool working = false;
    bool activeRedLight = false;
    bool activeRedMark = false;
    std::optional<core::SlowUpdateProc> slowUpdateProc;
    engine::Ref<DummyDriver> currentDummyDriver;
    engine::RoutineId markRoutine{};
};

}  // namespace game::vehicles
