#pragma once
// Animator state hooks that play a one-shot at the animated object when their state is entered:
// a given clip (PlaySoundOnAnimation) or a kind of the point sounds (PlaySoundTypeOnAnimation).
// Silent when the scene has no point sound manager.

#include <memory>

#include "engine/animation/state_behaviour.h"
#include "game/core/sound/type_of_sound.h"

namespace engine {
class AudioClip;
}

namespace game::core {

class PlaySoundOnAnimation final : public engine::StateBehaviour {
public:
    std::shared_ptr<engine::AudioClip> sound;
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
};

class PlaySoundTypeOnAnimation final : public engine::StateBehaviour {
public:
    TypeOfSound soundType = TypeOfSound::None;
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
};

}  // namespace game::core
