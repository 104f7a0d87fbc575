/*
 * Forwards an animator state's entry to the PointSoundManager, using the position the animated
 * object has at that moment.
 */
#include "game/core/sound/play_sound_on_animation.h"

#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"
#include "game/core/sound/point_sound_manager.h"

namespace game::core {

// The null template selects the manager's default sound object; an empty clip plays nothing.
void PlaySoundOnAnimation::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    if (auto* sounds = PointSoundManager::Instance())
        sounds->PlayCustomClipAtPoint(animator.Owner().Position(), sound, nullptr);
}

// Duration 0 lets the chosen clip play for its full length.
void PlaySoundTypeOnAnimation::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    if (auto* sounds = PointSoundManager::Instance())
        sounds->PlaySoundAtPoint(animator.Owner().Position(), soundType, 0);
}

}  // namespace game::core
