/*
 * Plays a random clip of the requested kind for a person, subject to a chance roll and a cooldown
 * shared by all kinds. Callers can ask first whether the person is calm enough to greet.
 */
#include "game/city/people/talking_object.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/random.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "game/city/people/base_npc.h"

namespace game::city::people {

void TalkingObject::OnCreate() { audioSource = engine::Ref<engine::AudioSource>(Get<engine::AudioSource>()); }

BaseNPC* TalkingObject::ParentNPC() {
    // Looked up on first need and cached; an empty result is searched for again at the next call.
    if (!parentNPC) parentNPC = engine::Ref<BaseNPC>(Owner().GetInParent<BaseNPC>());
    return parentNPC.Get();
}

bool TalkingObject::IsGreetingAvaible() {
    auto* npc = ParentNPC();
    return npc && npc->CurrentControllerType() == NPCControllerType::Simple;
}

void TalkingObject::TalkPhraseOfType(PhraseType type) {
    const float now = static_cast<float>(engine::Time::GameTime());
    if (now < nextAvaibleTalkTime) return;
    const Phrase* phrase = nullptr;
    // The first entry of the type wins, so a second entry of the same type is not reached.
    for (const auto& candidate : Phrases)
        if (candidate.Type == type) {
            phrase = &candidate;
            break;
        }
    if (!phrase || phrase->Clips.empty()) return;
    const auto& clip =
        phrase->Clips[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(phrase->Clips.size())))];
    if (!clip) return;
    // For a 3 s clip at time 10, a heard line blocks the voice until 16 and a missed one until 13.
    // The early returns above leave the cooldown untouched.
    if (engine::Random::Value() <= phrase->ChanceToProc) {
        if (auto* source = audioSource.Get()) source->PlayOneShot(clip);
        nextAvaibleTalkTime = now + SuccessfulPhraseCooldownCounter * clip->Length();
    } else {
        nextAvaibleTalkTime = now + clip->Length();
    }
}

}  // namespace game::city::people
