/*
 * Moves one shared tooltip object under whichever rectangle asks for it, offsets it toward the
 * screen's middle and hides it when its deadline passes. ShowInfo sets the deadline, OnFrame
 * checks it, and HideInfo clears it, also when the component is disabled.
 */
#include "game/interface/panels/ui_descriptor.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/text/text.h"
#include "engine/ui/ui_system.h"
#include "game/core/objects/registered_instance.h"

namespace game::interface {

UIDescriptor* UIDescriptor::Instance() { return core::RegisteredInstance<UIDescriptor>().Get(); }

void UIDescriptor::OnCreate() {
    core::RegisteredInstance<UIDescriptor>() = engine::Ref<UIDescriptor>(*this);
    if (auto* rect = Get<engine::RectTransform>()) myRectTransform = engine::Ref<engine::RectTransform>(*rect);
}

void UIDescriptor::ShowInfo(engine::RectTransform& showedRectTransform, const std::string& description,
                            float showedTime) {
    if (Container) Container->Owner().SetActive(true);
    // The tooltip is first put at the target's origin, so the position read below is the target's
    // place on screen and can pick the side.
    Owner().SetParent(&showedRectTransform.Owner(), false);
    Owner().SetLocalPosition(engine::Vec3(0));
    engine::Vec2 screen(1920, 1080);
    if (auto* ui = TheWorld().Service<engine::UiSystem>()) screen = ui->ScreenSize();
    const engine::Vec3 at = Owner().Position();
    const float up = at.y <= screen.y * 0.5f ? 1.0f : -1.0f;
    const float right = at.x <= screen.x * 0.5f ? 1.0f : -1.0f;
    const engine::Vec2 own = myRectTransform ? myRectTransform->Size() : engine::Vec2(0);
    const engine::Vec2 shown = showedRectTransform.Size();
    engine::Vec3 local = Owner().LocalPosition();
    // Half of each height, and of each width below, makes the edges meet. On a 1920x1080 screen a
    // target at (400, 900) gives up -1 and right 1; a 300x100 tooltip on a 60x60 target then moves
    // by (180, -80).
    local.y += up * (own.y * 0.5f + shown.y * 0.5f);
    local.x += right * (own.x * 0.5f + shown.x * 0.5f);
    Owner().SetLocalPosition(local);
    Owner().SetLocalScale(engine::Vec3(1));
    if (DescriptionText) DescriptionText->SetText(description);
    // Real time: the tooltip works while the game is paused. A new tooltip drops the old wait.
    hideAt = engine::Time::UnscaledTime() + showedTime;
}

void UIDescriptor::OnFrame() {
    // The first test keeps an idle tooltip, whose hideAt is -1, from being hidden again each
    // frame.
    if (hideAt >= 0 && engine::Time::UnscaledTime() >= hideAt) HideInfo();
}

void UIDescriptor::HideInfo() {
    if (Container) Container->Owner().SetActive(false);
    hideAt = -1;
}

void UIDescriptor::OnDisable() { HideInfo(); }

}  // namespace game::interface
