/*
 * Lets the settings screen show the stored quality values and write the player's choices back.
 * Each control subscribes its refresh method to the quality signal when it is created, refreshes
 * again on enabling, and unsubscribes when destroyed. Input goes the other way, into
 * QualityManager or straight into the profile. Where it ends in SetQuality, the raised signal
 * brings the subscribed controls up to date.
 */
#include "game/core/flow/quality_controls.h"

#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/ui/widgets/slider.h"
#include "game/core/profile/base_profile.h"

namespace game::core {

void QualityButton::OnCreate() { QualityManager::UpdateQuality().Add(*this, &QualityButton::UpdateButtonState); }
void QualityButton::OnEnable() { UpdateButtonState(); }
void QualityButton::OnDestroy() { QualityManager::UpdateQuality().Remove(*this, &QualityButton::UpdateButtonState); }

void QualityButton::UpdateButtonState() {
    // Read back from the store, so an unknown stored index lights the Low button.
    const bool chosen = QualityManager::QualityLvl() == QualityLvl;
    if (OnStateObject) OnStateObject->SetActive(chosen);
    if (OffStateObject) OffStateObject->SetActive(!chosen);
}

// Leaves the state objects alone: the change raises UpdateQuality even when it only stores, and
// that redraws this button along with the others.
void QualityButton::SetQualityLvl() { QualityManager::ChangeQuality(QualityLvl, ApplyNow); }

void QualitySlider::OnCreate() {
    slider = engine::Ref<engine::Slider>(Owner().GetInChildren<engine::Slider>(true));
    // Without a slider there is no subscription either, but OnEnable still calls UpdateSlider,
    // which therefore tests the reference again.
    if (!slider) return;
    slider->SetRange(QualityManager::MinFarClipPlane, QualityManager::MaxFarClipPlane);
    QualityManager::UpdateQuality().Add(*this, &QualitySlider::UpdateSlider);
}

void QualitySlider::OnEnable() { UpdateSlider(); }
void QualitySlider::OnDestroy() { QualityManager::UpdateQuality().Remove(*this, &QualitySlider::UpdateSlider); }

void QualitySlider::UpdateSlider() {
    // Without notifying: the slider's change calls ChangeValue, which would store the value once
    // more and, with ApplyNow, move the camera now, ahead of the waiting panel's deferred apply.
    if (slider) slider->SetValueWithoutNotify(static_cast<float>(QualityManager::FarClipPlane()));
}

void QualitySlider::ChangeValue(float value) {
    // The immediate path needs a registered manager, since Instance throws without one. Both paths
    // cut the value to whole metres, so 249.9 is stored as 249.
    if (ApplyNow)
        QualityManager::Instance().ChangeCameraCliping(value);
    else
        BaseProfile::StoreValue(static_cast<int>(value), QualityManager::FarClipPlaneKey);
}

void TrafficDensitySlider::OnCreate() {
    slider = engine::Ref<engine::Slider>(Owner().GetInChildren<engine::Slider>(true));
    if (!slider) return;
    slider->SetRange(QualityManager::MinCountPedestrians, QualityManager::MaxCountPedestrians);
    slider->WholeNumbers = true;
    QualityManager::UpdateQuality().Add(*this, &TrafficDensitySlider::UpdateSlider);
}

void TrafficDensitySlider::OnEnable() { UpdateSlider(); }
void TrafficDensitySlider::OnDestroy() {
    QualityManager::UpdateQuality().Remove(*this, &TrafficDensitySlider::UpdateSlider);
}

void TrafficDensitySlider::UpdateSlider() {
    // Without notifying: ChangeValue would also set the vehicle count to the pedestrian count shown.
    if (slider) slider->SetValueWithoutNotify(static_cast<float>(QualityManager::CountPedestrians()));
}

void TrafficDensitySlider::ChangeValue(float value) {
    // Rounds where a cast would cut: 6.9999 gives 7, not 6.
    const int count = static_cast<int>(std::lround(value));
    QualityManager::SetCountPedestrians(count);
    QualityManager::SetCountVehicles(count);
}

}  // namespace game::core
