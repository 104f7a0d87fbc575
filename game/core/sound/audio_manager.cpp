/*
 * Loads clips by name, remembers them, and plays one clip after a delay with a callback at its
 * end. Playing is a chain of two timers: PlayerAudio stores the request and starts the first,
 * whose callback plays the clip and starts the second for the finish action.
 */
#include "game/core/sound/audio_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/base/process_state.h"
#include "game/core/objects/registered_instance.h"
#include "game/core/timing/timer_scheduler.h"

namespace game::core {

AudioManager& AudioManager::Instance() { return ProcessInstance<AudioManager>(); }

std::shared_ptr<engine::AudioClip> AudioManager::LoadAudio(const std::string& clipName) {
    auto clip = engine::AudioClip::Load(ClipFolder + clipName);
    if (!clip) engine::log::Error("语音文件加载失败，文件名为：{}", clipName);
    return clip;
}

std::shared_ptr<engine::AudioClip> AudioManager::GetMusicClip(const std::string& clipName) {
    auto found = m_ClipDic.find(clipName);
    if (found != m_ClipDic.end()) return found->second;
    // A failed load is stored as null too, so asking for that name again returns null without
    // another attempt or log line.
    return m_ClipDic[clipName] = LoadAudio(clipName);
}

void AudioManager::PlayerAudio(engine::AudioSource& musicPlayer, std::shared_ptr<engine::AudioClip> music,
                               std::function<void()> finishAction, float delayTimes) {
    m_CurrentMusicPlayer = engine::Ref<engine::AudioSource>(musicPlayer);
    m_CurrentMusic = std::move(music);
    m_FinishAction = std::move(finishAction);
    // Seconds become whole milliseconds: 0.25 gives 250, and a negative delay counts as 0.
    const auto delay = static_cast<std::uint32_t>(std::lround(std::max(0.0f, delayTimes) * 1000));
    delayTimer = TimerScheduler::AddTimer(delay, 0, [this] { DelayPlayAudio(); });
}

void AudioManager::DelayPlayAudio() {
    float length = 0;
    if (auto* source = m_CurrentMusicPlayer.Get(); source && m_CurrentMusic) {
        source->Loop = false;
        source->SetClip(m_CurrentMusic);
        source->Play();
        length = m_CurrentMusic->Length();
    }
    if (!m_FinishAction) return;
    // A 1.2 s clip waits 1200 ms plus FinishDelay; with no source or clip the length stays 0 and
    // the finish action still comes.
    const auto wait = static_cast<std::uint32_t>(std::lround(length * 1000) + FinishDelay);
    waitTimer = TimerScheduler::AddTimer(wait, 0, m_FinishAction);
}

}  // namespace game::core
