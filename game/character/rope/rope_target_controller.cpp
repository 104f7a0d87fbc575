/*
 * Switches the marker object on or off; an unset marker is skipped, and a wanted number other than
 * this controller's id hides it.
 */
#include "game/character/rope/rope_target_controller.h"

#include "engine/scene/scene_object.h"

namespace game::character::rope {

void RopeTargetController::HideRopePoint() {
    if (m_RopeTarget) m_RopeTarget->SetActive(false);
}

void RopeTargetController::ShowWhen(int wanted) {
    if (m_RopeTarget) m_RopeTarget->SetActive(id == wanted);
}

}  // namespace game::character::rope
