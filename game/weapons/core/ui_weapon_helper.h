#pragma once
// UIWeaponHelper: one slot button of the weapon-choice panel. It shows the slot's weapon (or the
// empty or locked sign), highlights the slot in hand, and on a click takes the slot and closes the
// panel; a locked slot offers its purchase instead.

#include <memory>

#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Sprite;
}  // namespace engine

namespace game::weapons {

struct WeaponSlot;
class WeaponController;

class UIWeaponHelper final : public engine::Component {
public:
    int RelatedSlotIndex = 0;
    engine::Ref<engine::Button> Button;
    engine::Ref<engine::Image> ButtonIcon;
    engine::Ref<engine::Image> WeaponIcon;
    std::shared_ptr<const engine::Sprite> EmptySlotIcon;
    /// The shop's sign of a slot that must be bought first.
    std::shared_ptr<const engine::Sprite> LockedSlotSprite;
    engine::Ref<engine::SceneObject> WaterMark;
    std::shared_ptr<const engine::Sprite> m_CurrentSprite;
    std::shared_ptr<const engine::Sprite> m_NormalSprite;

    /// The slot of the player's holder; none without a player or such a slot.
    WeaponSlot* RelatedSlot() const;
    bool SlotIsLocked() const;
    void UpdateImage();
    void OnClick();

private:
    void OnStart() override;
    void OnEnable() override;
    WeaponController* Holder() const;
};

}  // namespace game::weapons
