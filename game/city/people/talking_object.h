#pragma once
// TalkingObject: a person's voice. Each kind of line (greeting, alarm, running away, attack) has
// its clips and a chance to be heard; a line heard blocks the voice for twice its length, a line
// missed for its length.

#include <memory>
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game::city::people {

class BaseNPC;

class TalkingObject final : public engine::Component {
public:
    static constexpr float SuccessfulPhraseCooldownCounter = 2;

    enum class PhraseType : int { Greeting = 0, Alarm = 1, RunOut = 2, Attack = 3 };

    struct Phrase {
        PhraseType Type = PhraseType::Greeting;
        std::vector<std::shared_ptr<engine::AudioClip>> Clips;
        float ChanceToProc = 1;  ///< 0..1
    };

    std::vector<Phrase> Phrases;

    /// While the person stands calm (Simple controller).
    bool IsGreetingAvaible();
    void TalkPhraseOfType(PhraseType type);
    float NextAvaibleTalkTime() const { return nextAvaibleTalkTime; }

private:
    void OnCreate() override;
    BaseNPC* ParentNPC();

    float nextAvaibleTalkTime = 0;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<BaseNPC> parentNPC;
};

}  // namespace game::city::people
