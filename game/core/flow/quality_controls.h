#pragma once
// The settings screen's quality controls: a button per level, the far clip slider and the traffic
// density slider. They follow QualityManager::UpdateQuality while they live.
//
// With ApplyNow (a scene that has a quality manager) a choice takes effect at once; without it the
// choice is only stored and the next start of a quality manager applies it.

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "game/core/flow/quality_manager.h"

namespace engine {
class Slider;
}

namespace game::core {

/// One level: shows OnStateObject while the stored level is its own, OffStateObject otherwise.
class QualityButton final : public engine::Component {
public:
    bool ApplyNow = false;
    QualityLvls QualityLvl = QualityLvls::Low;
    engine::Ref<engine::SceneObject> OnStateObject;
    engine::Ref<engine::SceneObject> OffStateObject;

    /// Bound to the button.
    void SetQualityLvl();
    void UpdateButtonState();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;
};

/// The far clip slider (100..650 m), the first slider on its object or below; without one it is inert.
class QualitySlider final : public engine::Component {
public:
    bool ApplyNow = false;
    engine::Ref<engine::Slider> slider;

    /// Bound to the slider's value change.
    void ChangeValue(float value);
    void UpdateSlider();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;
};

/// The traffic density slider (3..10): a choice stores both traffic counts through QualityManager;
/// it shows the stored pedestrian count.
class TrafficDensitySlider final : public engine::Component {
public:
    engine::Ref<engine::Slider> slider;

    void ChangeValue(float value);
    void UpdateSlider();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;
};

}  // namespace game::core
