/*
 * Rolls text lines up a panel, fading and removing them on the way. OnCreate completes the list of
 * lines and works out how long one lives; OnEnable starts the roll at the first line and OnDisable
 * clears it. OnFrame first decides whether a new line is due, then moves, fades and expires the
 * shown ones. `shown` holds them in order of creation with their start times, and lastInitedText
 * is the one whose rise sets the spacing.
 */
#include "game/interface/dressing/credits_manager.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/text/text.h"
#include "game/core/sound/background_music.h"
#include "game/core/sound/radio_manager.h"

namespace game::interface {

void CreditsManager::OnCreate() {
    CreditsLines.emplace_back(" ");
    CreditsLines.emplace_back("用到的音乐:");
    std::string playing;
    if (auto* music = core::BackgroundMusic::Instance()) {
        // The clip in the source is listed first, and the loop below skips its name so it does not
        // appear twice.
        if (auto* source = music->GetAudioSource(); source && source->Clip()) playing = source->Clip()->Name();
        if (!playing.empty()) CreditsLines.push_back(playing);
        for (const auto& clip : music->Clips)
            if (clip && clip->Name() != playing) CreditsLines.push_back(clip->Name());
    }
    if (RadioManagerPrefub)
        for (const auto& station : RadioManagerPrefub->Stations)
            for (const auto& name : station.AudioClipNames) CreditsLines.push_back(name);
    CreditsLines.emplace_back(" ");
    if (StartTextPosition && EndTextPosition) {
        // ScrollSpeed is per frame, so dividing by the frame time gives units per second. For 900
        // units at 1.5 a frame and 1/60 s, that is 90 a second and a life of 10 s. The estimate
        // rests on this one frame's length. The lower bounds keep both this division and the later
        // one by textLifeTime away from zero.
        const float distance = glm::length(EndTextPosition->AnchoredPosition() - StartTextPosition->AnchoredPosition());
        const float frame = std::max(engine::Time::DeltaTime(), 1e-4f);
        textLifeTime = std::max(distance / (ScrollSpeed / frame), 0.1f);
    }
}

void CreditsManager::OnEnable() {
    currentLineIndex = 0;
    waitTimer = 0;
    // CreateLine reads currentLineIndex, so the index moves on to 1 only after the call.
    CreateLine();
    currentLineIndex = 1;
}

void CreditsManager::OnDisable() {
    for (auto& [line, time] : shown)
        if (line) line->Destroy();
    shown.clear();
    lastInitedText.Reset();
}

float CreditsManager::LineHeight() const {
    if (!TextSample) return 40;
    const auto* rect = TextSample->Prototype().Get<engine::RectTransform>();
    return rect ? rect->SizeDelta().y : 40;
}

std::vector<std::string> CreditsManager::ShownTexts() const {
    std::vector<std::string> texts;
    for (const auto& [line, time] : shown)
        if (line)
            if (auto* text = line->Get<engine::Text>()) texts.push_back(text->Content());
    return texts;
}

void CreditsManager::CreateLine() {
    if (!TextSample || CreditsLines.empty()) return;
    auto& line = TheWorld().Instantiate(*TextSample, CreditsPanel.Get());
    line.SetLocalScale(engine::Vec3(1));
    if (auto* rect = line.Get<engine::RectTransform>(); rect && StartTextPosition)
        rect->SetAnchoredPosition(StartTextPosition->AnchoredPosition());
    const auto index =
        static_cast<std::size_t>(std::clamp(currentLineIndex, 0, static_cast<int>(CreditsLines.size()) - 1));
    if (auto* text = line.Get<engine::Text>()) text->SetText(CreditsLines[index]);
    line.SetActive(true);
    lastInitedText = engine::Ref<engine::SceneObject>(line);
    shown.emplace_back(engine::Ref<engine::SceneObject>(line), engine::Time::GameTime());
}

void CreditsManager::OnFrame() {
    if (waitTimer > 0) {
        waitTimer -= engine::Time::DeltaTime();
    } else {
        // With no last line to measure, the rise counts as huge and the next line starts at once.
        // This happens when the last line expired during the wait.
        const auto* rect = lastInitedText ? lastInitedText->Get<engine::RectTransform>() : nullptr;
        const float risen =
            rect && StartTextPosition ? rect->AnchoredPosition().y - StartTextPosition->AnchoredPosition().y : 1e9f;
        if (risen > LineHeight()) {
            CreateLine();
            if (++currentLineIndex >= static_cast<int>(CreditsLines.size())) {
                currentLineIndex = 0;
                waitTimer = WaitTimeAfterFinishedLines;
            }
        }
    }
    const double now = engine::Time::GameTime();
    bool removed = false;
    for (auto it = shown.begin(); it != shown.end();) {
        if (!it->first) {
            it = shown.erase(it);
            continue;
        }
        if (auto* rect = it->first->Get<engine::RectTransform>())
            rect->SetAnchoredPosition(rect->AnchoredPosition() + engine::Vec2(0, ScrollSpeed));
        // Alpha falls evenly with age: with a life of 10 s it is 0.5 after 5 s, and the line goes
        // once past 9 s.
        const float alpha = 1 - static_cast<float>(now - it->second) / textLifeTime;
        auto* text = it->first->Get<engine::Text>();
        if (text) {
            engine::Vec4 colour = text->Color();
            colour.w = alpha;
            text->SetColor(colour);
        }
        // At most one line expires per frame, the oldest that qualifies; others stay until a later
        // frame.
        if (!removed && alpha < 0.1f) {
            removed = true;
            // Dropped before the line is destroyed, so the spacing test does not measure a removed
            // line.
            if (lastInitedText.Get() == it->first.Get()) lastInitedText.Reset();
            it->first->Destroy();
            it = shown.erase(it);
            continue;
        }
        ++it;
    }
}

}  // namespace game::interface
