/*
 * Keeps one mask owner reachable through a shared registration and switches its blocker, on a
 * direct call or on developer keys polled each frame.
 */
#include "game/publisher/mask_mgr.h"

#include "engine/input/input_system.h"
#include "engine/scene/world.h"
#include "game/core/objects/registered_instance.h"

namespace game::publisher {

MaskMgr* MaskMgr::_Instance() { return core::RegisteredInstance<MaskMgr>().Get(); }

void MaskMgr::OnStart() {
    // A later instance leaves before KeepAcrossLoads, so only the registered one asks to outlive
    // its scene.
    if (core::RegisteredInstance<MaskMgr>()) return;
    core::RegisteredInstance<MaskMgr>() = engine::Ref<MaskMgr>(*this);
    TheWorld().KeepAcrossLoads(Owner());
}

void MaskMgr::OnDestroy() {
    // The comparison keeps a dying unregistered instance from clearing the registration of the
    // live one.
    if (_Instance() == this) core::RegisteredInstance<MaskMgr>().Reset();
}

void MaskMgr::OnFrame() {
    auto* input = TheWorld().Service<engine::InputSystem>();
    if (!input) return;
    if (input->DeveloperKeyDown("M+S")) Show();
    if (input->DeveloperKeyDown("M+H")) Hide();
}

void MaskMgr::Show() {
    if (auto* blocker = mask.Get()) blocker->SetActive(true);
}

void MaskMgr::Hide() {
    if (auto* blocker = mask.Get()) blocker->SetActive(false);
}

}  // namespace game::publisher
