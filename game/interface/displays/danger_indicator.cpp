/*
 * Shows a warning panel and pulses its background while it is up. OnCreate claims the shared
 * registration if it is free and finds the panel's image; OnDestroy gives the registration up only
 * if this banner holds it. Activate and Deactivate flip isActive, and OnFrame steers the fade only
 * while that is set.
 */
#include "game/interface/displays/danger_indicator.h"

#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/draw/image.h"
#include "engine/ui/text/text.h"
#include "game/core/objects/registered_instance.h"

namespace game::interface {

DangerIndicator* DangerIndicator::Instance() {
    auto& registered = core::RegisteredInstance<DangerIndicator>();
    return registered.Get();
}

void DangerIndicator::OnCreate() {
    auto& registered = core::RegisteredInstance<DangerIndicator>();
    if (!registered) registered = engine::Ref<DangerIndicator>(*this);
    if (Panel)
        if (auto* image = Panel->Get<engine::Image>()) panelImage = engine::Ref<engine::Image>(*image);
    if (!panelImage) engine::log::Error("Set panel for danger indicator and check that panel have component 'Image'");
    if (Panel) Panel->SetActive(false);
}

void DangerIndicator::OnDestroy() {
    auto& registered = core::RegisteredInstance<DangerIndicator>();
    if (registered.Get() == this) registered.Reset();
}

void DangerIndicator::Activate(const std::string& message) {
    if (isActive) return;
    if (Text) Text->SetText(message);
    if (Panel) Panel->SetActive(true);
    isActive = true;
}

void DangerIndicator::Deactivate() {
    if (!isActive) return;
    if (Panel) Panel->SetActive(false);
    isActive = false;
}

void DangerIndicator::OnFrame() {
    if (!isActive || !panelImage) return;
    const float alpha = panelImage->CurrentAlpha();
    // `increase` tells which way the last fade went, so a new one starts only when the alpha
    // reaches the opposite end, not on each frame. With the defaults, alpha 1 starts a fade to 0,
    // and alpha 0 one back to 1.
    if (alpha >= MaxAlpha && increase) {
        increase = false;
        panelImage->CrossFadeAlpha(MinAlpha, Duration, false);
    } else if (alpha <= MinAlpha && !increase) {
        increase = true;
        panelImage->CrossFadeAlpha(MaxAlpha, Duration, false);
    }
}

}  // namespace game::interface
