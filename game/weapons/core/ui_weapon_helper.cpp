/*
 * Ties one button of the weapon panel to one slot of the player's weapon holder. Drawing and
 * clicking both look the slot up afresh, so nothing is kept of a former player or weapon set. A
 * click either starts the purchase of a locked slot or selects the slot and closes the panel.
 */
#include "game/weapons/core/ui_weapon_helper.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/draw/image.h"
#include "engine/ui/widgets/button.h"
#include "game/weapons/core/weapon_controller.h"
#include "game/weapons/core/weapon_manager.h"
#include "game/weapons/core/weapons_ports.h"

namespace game::weapons {

WeaponController* UIWeaponHelper::Holder() const {
    HitEntity* player = Ports().Player ? Ports().Player() : nullptr;
    return player ? player->Get<WeaponController>() : nullptr;
}

WeaponSlot* UIWeaponHelper::RelatedSlot() const {
    auto* holder = Holder();
    // The index is set from outside, so it is checked against the current slots; null tells
    // callers to do nothing.
    if (!holder || RelatedSlotIndex < 0 || RelatedSlotIndex >= static_cast<int>(holder->WeaponSet.Slots.size()))
        return nullptr;
    return &holder->WeaponSet.Slots[static_cast<std::size_t>(RelatedSlotIndex)];
}

bool UIWeaponHelper::SlotIsLocked() const {
    const WeaponSlot* slot = RelatedSlot();
    // A BuyToUnlock of 0 marks a slot that needs no purchase and is never locked.
    return slot && slot->BuyToUnlock != 0 && !slot->Available();
}

void UIWeaponHelper::OnStart() {
    if (!Button)
        if (auto* found = Get<engine::Button>()) Button = engine::Ref<engine::Button>(*found);
    if (!ButtonIcon)
        if (auto* found = Get<engine::Image>()) ButtonIcon = engine::Ref<engine::Image>(*found);
    UpdateImage();
}

void UIWeaponHelper::OnEnable() { UpdateImage(); }

void UIWeaponHelper::UpdateImage() {
    const WeaponSlot* slot = RelatedSlot();
    if (!slot) return;
    const bool locked = SlotIsLocked();
    // The bare hands are authored in their slot without a template.
    const bool equipped = slot->WeaponPrefab || slot->WeaponInstance;
    if (!equipped) {
        // An empty slot can be pressed only while locked, because the click then leads to the
        // purchase.
        if (Button) Button->SetInteractable(locked);
        if (WeaponIcon) WeaponIcon->SetSprite(locked ? LockedSlotSprite : EmptySlotIcon);
        if (WaterMark) WaterMark->SetActive(true);
    } else {
        if (Button) Button->SetInteractable(true);
        // The icon comes from the instance, so a slot that has only its template keeps the sprite
        // shown before.
        if (WeaponIcon && slot->WeaponInstance) WeaponIcon->SetSprite(slot->WeaponInstance->image);
        if (WaterMark) WaterMark->SetActive(false);
    }
    if (!locked && ButtonIcon && !ButtonIcon->Enabled()) ButtonIcon->SetEnabled(true);
    auto* holder = Holder();
    if (ButtonIcon && m_CurrentSprite && m_NormalSprite && holder)
        ButtonIcon->SetSprite(holder->m_CurrentSoltIndex() == RelatedSlotIndex ? m_CurrentSprite : m_NormalSprite);
}

void UIWeaponHelper::OnClick() {
    const WeaponSlot* slot = RelatedSlot();
    if (!slot) return;
    if (SlotIsLocked()) {
        if (Ports().BuyWeaponSlot) {
            // The purchase may finish after this button is gone, so the callback holds a reference
            // and tests it instead of using a bare pointer.
            engine::Ref<UIWeaponHelper> self(*this);
            Ports().BuyWeaponSlot(slot->BuyToUnlock, [self] {
                if (self) self->UpdateImage();
            });
        }
        // A locked slot is never chosen by the same click; the panel stays open.
        return;
    }
    if (auto* holder = Holder()) holder->ChooseSlot(RelatedSlotIndex);
    if (auto* manager = WeaponManager::Instance()) manager->CloseWeaponPanel();
}

}  // namespace game::weapons
