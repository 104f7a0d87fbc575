#pragma once
// BackgroundMusic: the one persistent music player, made in the start scene and kept across loads.
// In the menu (once the device benchmark has stored "PerformanceDetected") it plays random menu
// tracks one after another, never the same twice in a row; in the game scene its source carries
// the radio and the looping clip of a timed quest. A copy made by a later load of its scene
// destroys itself.
//
// Trap, kept on purpose: the volume starts at the music value, while each later music notice sets
// MusicVolumeFactor × the new value.

#include <memory>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game::core {

class BackgroundMusic final : public engine::Component {
public:
    /// The living player, or nullptr.
    static BackgroundMusic* Instance();

    /// Menu tracks; must not be empty once they are to play.
    std::vector<std::shared_ptr<engine::AudioClip>> Clips;
    std::shared_ptr<engine::AudioClip> TimeQuestClip;
    bool PlayBackgroundInGameScene = false;  ///< Not used.
    float MusicVolumeFactor = 0.5f;

    /// The source the radio plays through.
    engine::AudioSource* GetAudioSource() const;
    /// A timed quest starts: the radio goes off and stays blocked; the quest clip loops.
    void PlayTimeQuestClip();
    /// The quest is over: the radio is free again and comes back on when the player sits in a
    /// vehicle that has one.
    void StopTimeQuestClip();

    /// Whether menu tracks play now: the active scene is "Menu" and the benchmark has run.
    bool HasPlayClips();
    bool PlaysClips() const { return playClips; }

private:
    void OnCreate() override;
    void OnStep() override;
    void SceneLoaded(const std::string& scene);
    void PlayOther();

    engine::Ref<engine::AudioSource> thisAudio;
    bool playClips = false;
};

}  // namespace game::core
