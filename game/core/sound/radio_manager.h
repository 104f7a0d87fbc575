#pragma once
// RadioManager: the car radio of the game scene. Vehicles that have one switch it on when the
// player gets in and off when they leave (a sinking vehicle and a timed quest's music switch it off
// too). It plays through the persistent music player's source, shows a small panel with the
// station's logo and name, announces the station in the message log, and changes station when the
// player lets go of the radio control ("Radio" axis: positive for the next, negative for the
// previous). A station left and come back to resumes roughly where it would be had it played on.
//
// Tracks load on demand from "NewMusic/Radio/" + name; a station keeps one track loaded and
// unloads it for the next. A missing track leaves the station silent (still shown and announced)
// and is not looked for again until the player changes station. The station list must not be
// empty.

#include <memory>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace engine {
class AudioClip;
class AudioSource;
class Image;
class SceneObject;
class Sprite;
class Text;
}  // namespace engine

namespace game::core {

class RadioManager final : public engine::Component {
public:
    struct RadioStation {
        std::string Name;
        std::shared_ptr<const engine::Sprite> LogoSprite;
        std::vector<std::string> AudioClipNames;
        int CurrentClipIndex = 0;
        /// The station has played before.
        bool StationEnabled = false;
        /// The physics clock (seconds) when the player left the station.
        float LastTime = 0;
        /// Seconds into the track at that moment.
        float LastClipTime = 0;
        std::shared_ptr<engine::AudioClip> currentAudioClip;

        /// The clip of track `ClipIndex`, loaded now unless it is the one held; none when missing.
        std::shared_ptr<engine::AudioClip> GetAudioClip(int ClipIndex);
    };

    static constexpr const char* ClipFolder = "NewMusic/Radio/";
    /// Seconds: a track is never started closer than this to its end.
    static constexpr float ClipOffset = 1.5f;
    /// The message log's kind for a station name.
    static constexpr int RadioNameMessage = 10;

    /// The radio of the loaded game scene (the last made), or nullptr.
    static RadioManager* Instance();

    engine::Ref<engine::SceneObject> RadioPanel;
    engine::Ref<engine::Image> RadioLogoImage;
    engine::Ref<engine::Text> RadioNameText;
    std::vector<RadioStation> Stations;
    /// Set while a timed quest plays its music: the radio stays off.
    bool BlockRadio = false;

    void EnableRadio();
    void DisableRadio();
    void NextStation();
    void PrevStation();

    bool IsPlaying() const { return isPlay; }
    int CurrentStation() const { return currentRadioIndex; }

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnStep() override;

    void EnableStation(int index);
    void DisableStation(int index);
    void TurnClipFromPlace(float timeOffset, bool isStop);
    /// A track index other than the current one when the station has several.
    int DrawNewClip(const RadioStation& station) const;
    engine::AudioSource* Source() const;
    /// Stops the source and holds off further draws until the station changes.
    void NoteMissingTrack(engine::AudioSource& source);

    int currentRadioIndex = 0;
    engine::Ref<engine::AudioSource> audioSource;
    bool isPlay = false;
    float prevRadioInput = 0;
    /// The current station's track did not load; cleared by enabling a station.
    bool trackMissing = false;
};

}  // namespace game::core
