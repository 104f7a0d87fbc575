/*
 * Runs the radio as a small state machine over the stations, playing through the source borrowed
 * from BackgroundMusic. Switching on picks a random station; the frame update turns control
 * releases into station changes, and the fixed step draws a new track when one ends. On a change,
 * DisableStation stores the clock and track position, and EnableStation uses them to work out
 * where the station would be now. Tracks started on a change go through TurnClipFromPlace, which
 * reads currentRadioIndex, so the index must be set before EnableStation is called.
 */
#include "game/core/sound/radio_manager.h"

#include <algorithm>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/scene/random.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/ui/draw/image.h"
#include "engine/ui/text/text.h"
#include "game/core/objects/registered_instance.h"
#include "game/core/ports.h"
#include "game/core/sound/background_music.h"

namespace game::core {

std::shared_ptr<engine::AudioClip> RadioManager::RadioStation::GetAudioClip(int ClipIndex) {
    // An index out of range gives no clip and leaves the held one loaded.
    if (ClipIndex < 0 || ClipIndex >= static_cast<int>(AudioClipNames.size())) return nullptr;
    const std::string& name = AudioClipNames[static_cast<std::size_t>(ClipIndex)];
    if (currentAudioClip && currentAudioClip->Name() == name && currentAudioClip->IsLoaded()) return currentAudioClip;
    // The old track is unloaded before the new one loads, so the station does not hold two. After
    // a failed load nothing is held, and the next call tries again.
    if (currentAudioClip && currentAudioClip->Name() != name) currentAudioClip->Unload();
    currentAudioClip = engine::AudioClip::Load(ClipFolder + name);
    return currentAudioClip;
}

RadioManager* RadioManager::Instance() { return RegisteredInstance<RadioManager>().Get(); }

void RadioManager::OnCreate() { RegisteredInstance<RadioManager>() = engine::Ref<RadioManager>(*this); }

engine::AudioSource* RadioManager::Source() const { return audioSource.Get(); }

void RadioManager::EnableRadio() {
    if (BlockRadio || Stations.empty()) return;
    if (auto* panel = RadioPanel.Get()) panel->SetActive(true);
    isPlay = true;
    auto* music = BackgroundMusic::Instance();
    // Fetched at each switching on. Without a music player the source stays empty: the panel and
    // the station still show, but nothing plays.
    audioSource = engine::Ref<engine::AudioSource>(music ? music->GetAudioSource() : nullptr);
    currentRadioIndex = engine::Random::Range(0, static_cast<int>(Stations.size()));
    EnableStation(currentRadioIndex);
}

void RadioManager::DisableRadio() {
    // A radio that is off must not touch the source, which may be playing menu or quest music.
    if (!isPlay) return;
    if (auto* panel = RadioPanel.Get()) panel->SetActive(false);
    isPlay = false;
    if (auto* source = Source(); source && source->IsPlaying()) source->Stop();
}

void RadioManager::EnableStation(int index) {
    RadioStation& station = Stations[static_cast<std::size_t>(index)];
    trackMissing = false;
    if (auto* logo = RadioLogoImage.Get()) logo->SetSprite(station.LogoSprite);
    if (auto* name = RadioNameText.Get()) name->SetText(station.Name);
    if (const auto& log = GamePorts().Interface.RegisterNewMessage) log(RadioNameMessage, station.Name);
    if (station.AudioClipNames.empty()) {
        // Stops the source, which could otherwise keep playing the previous station's track.
        TurnClipFromPlace(0, true);
        return;
    }
    const auto held = station.GetAudioClip(station.CurrentClipIndex);
    const float elapsed = static_cast<float>(engine::Time::FixedTime()) - station.LastTime;
    // For a 200 s track left at 60 s, 140 s remain. Back after 30 s, 30 + 1.5 < 140, so it resumes
    // at 90 s; back after 139 s, 140.5 is too late and a new track is drawn.
    const float remaining = (held ? held->Length() : 0) - station.LastClipTime;
    float offset = 0;
    // The track that played when the station was left would still be playing.
    if (elapsed + ClipOffset < remaining) {
        offset = elapsed + station.LastClipTime;
        // On a first visit both stored times are 0, so the offset equals the physics clock; a
        // track is then drawn afresh and started there, within its length.
        if (station.StationEnabled) {
            TurnClipFromPlace(offset, false);
            return;
        }
    }
    // When the old track would have ended, the offset is still 0, which TurnClipFromPlace takes as
    // a random starting place.
    station.CurrentClipIndex = DrawNewClip(station);
    TurnClipFromPlace(offset, false);
    station.StationEnabled = true;
}

// Must run before the index or the source's clip changes, because the source's time is the
// position in the track being left.
void RadioManager::DisableStation(int index) {
    RadioStation& station = Stations[static_cast<std::size_t>(index)];
    station.LastTime = static_cast<float>(engine::Time::FixedTime());
    if (auto* source = Source()) station.LastClipTime = source->Time();
}

int RadioManager::DrawNewClip(const RadioStation& station) const {
    const int count = static_cast<int>(station.AudioClipNames.size());
    // With a single track the loop below could never find a different index and would not end.
    if (count <= 1) return 0;
    int index = station.CurrentClipIndex;
    while (index == station.CurrentClipIndex) index = engine::Random::Range(0, count);
    return index;
}

void RadioManager::TurnClipFromPlace(float timeOffset, bool isStop) {
    auto* source = Source();
    if (!source) return;
    if (isStop) {
        if (source->IsPlaying()) source->Stop();
        return;
    }
    RadioStation& station = Stations[static_cast<std::size_t>(currentRadioIndex)];
    const auto clip = station.GetAudioClip(station.CurrentClipIndex);
    if (!clip) {
        // The source still holds the last station's track: silence it, or it would play on under
        // this station's logo and name.
        NoteMissingTrack(*source);
        return;
    }
    // A 200 s track can start from 0 to 198.5 s, so an offset of 250 becomes 198.5. A track
    // shorter than ClipOffset starts at 0.
    const float last = std::max(0.0f, clip->Length() - ClipOffset);
    const float position = timeOffset != 0 ? std::clamp(timeOffset, 0.0f, last) : engine::Random::Range(0.0f, last);
    source->SetClip(clip);
    source->SetTime(position);
    if (!source->IsPlaying()) source->Play();
}

void RadioManager::NextStation() {
    DisableStation(currentRadioIndex);
    // Wraps past the end: with 4 stations, 3 goes to 0. An empty list would divide by zero.
    currentRadioIndex = (currentRadioIndex + 1) % static_cast<int>(Stations.size());
    EnableStation(currentRadioIndex);
}

void RadioManager::PrevStation() {
    DisableStation(currentRadioIndex);
    const int count = static_cast<int>(Stations.size());
    // Adding count keeps the remainder from going negative: with 4 stations, 0 gives (0 - 1 + 4) %
    // 4 = 3.
    currentRadioIndex = (currentRadioIndex - 1 + count) % count;
    EnableStation(currentRadioIndex);
}

// The flag makes OnStep leave the silent source alone; without it, each fixed step would draw and
// load again.
void RadioManager::NoteMissingTrack(engine::AudioSource& source) {
    if (source.IsPlaying()) source.Stop();
    trackMissing = true;
}

void RadioManager::OnFrame() {
    if (!isPlay) return;
    // A switch on release of the control, once per press. prevRadioInput is kept across switching
    // off and on on purpose: a press that was down when the radio went off still ends in exactly
    // one switch, in the first frame the radio is back on.
    const float input = engine::Input::GetAxis("Radio");
    // Axis values of 0, 1, 1, 0 over four frames switch once, in the fourth, because the previous
    // value is stored after both tests.
    if (input == 0 && prevRadioInput > 0) NextStation();
    if (input == 0 && prevRadioInput < 0) PrevStation();
    prevRadioInput = input;
}

void RadioManager::OnStep() {
    if (!isPlay) return;
    auto* source = Source();
    RadioStation& station = Stations[static_cast<std::size_t>(currentRadioIndex)];
    // After a missing track, no new draw (and no look into the resources) until the station changes.
    if (!source || source->IsPlaying() || station.AudioClipNames.empty() || trackMissing) return;
    // Reached when the current track has ended; the next one differs from it if the station has
    // several.
    station.CurrentClipIndex = DrawNewClip(station);
    const auto clip = station.GetAudioClip(station.CurrentClipIndex);
    if (!clip) {
        NoteMissingTrack(*source);
        return;
    }
    source->SetClip(clip);
    // A track that follows another starts from its beginning, unlike one started by a station
    // change.
    source->SetTime(0);
    source->Play();
}

}  // namespace game::core
