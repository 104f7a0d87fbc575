#pragma once
// AudioManager: the spoken tips of the tutorial. Clips load by name from "TipsAudio/" and are kept;
// PlayerAudio plays one on the caller's source after a delay and runs the caller's action half a
// second after the tip has ended. The timers run on real time (TimerScheduler), so a paused game
// still speaks and moves on.
//
// A new PlayerAudio replaces the remembered source, clip and action: a timer still pending from an
// earlier call then plays the new clip. A missing clip is logged once and cached as missing; it
// plays nothing, and its action still runs half a second after the delay, so the tutorial goes on.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/base/ref.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game::core {

class AudioManager {
public:
    static constexpr const char* ClipFolder = "TipsAudio/";
    /// Milliseconds between the end of a tip and its action.
    static constexpr int FinishDelay = 500;

    static AudioManager& Instance();

    /// The cached clip of that name, loaded on first use (none when missing).
    std::shared_ptr<engine::AudioClip> GetMusicClip(const std::string& clipName);
    /// Loads without the cache; logs "语音文件加载失败，文件名为：" + name when missing.
    std::shared_ptr<engine::AudioClip> LoadAudio(const std::string& clipName);
    /// Plays `music` once on `musicPlayer` after `delayTimes` seconds; `finishAction` (may be
    /// empty) runs 0.5 s after the clip ends.
    void PlayerAudio(engine::AudioSource& musicPlayer, std::shared_ptr<engine::AudioClip> music,
                     std::function<void()> finishAction, float delayTimes);

    std::uint32_t delayTimer = 0;
    std::uint32_t waitTimer = 0;

private:
    void DelayPlayAudio();

    std::map<std::string, std::shared_ptr<engine::AudioClip>> m_ClipDic;
    std::function<void()> m_FinishAction;
    engine::Ref<engine::AudioSource> m_CurrentMusicPlayer;
    std::shared_ptr<engine::AudioClip> m_CurrentMusic;
};

}  // namespace game::core
