/*
 * Shows a line of text and counts unscaled time in OnFrame until HideDialog ends it. isShow gates
 * that count, so an idle toast costs one test per frame.
 */
#include "game/interface/panels/dialog_mgr.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/ui/text/text.h"
#include "game/core/objects/registered_instance.h"

namespace game::interface {

DialogMgr* DialogMgr::Instance() { return core::RegisteredInstance<DialogMgr>().Get(); }

void DialogMgr::OnCreate() {
    auto& registered = core::RegisteredInstance<DialogMgr>();
    // The first instance keeps its registration, and a later one returns before it is kept across
    // loads.
    if (registered) return;
    registered = engine::Ref<DialogMgr>(*this);
    TheWorld().KeepAcrossLoads(Owner().Root());
}

void DialogMgr::ShowDialog(const std::string& text, bool ChangeTimeScale) {
    waiteTime = 0;
    if (dialog) dialog->SetActive(true);
    if (Image) Image->SetActive(true);
    if (info) info->SetText(text);
    isShow = true;
    // Only a fully stopped clock is changed; a scale of 0.5 stays as it is.
    if (ChangeTimeScale && engine::Time::TimeScale() == 0) engine::Time::SetTimeScale(1);
}

void DialogMgr::HideDialog() {
    waiteTime = 0;
    isShow = false;
    if (dialog) dialog->SetActive(false);
}

void DialogMgr::OnFrame() {
    if (!isShow) return;
    waiteTime += engine::Time::UnscaledDeltaTime();
    if (waiteTime >= ShowSeconds) HideDialog();
}

}  // namespace game::interface
