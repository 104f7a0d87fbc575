#pragma once
// AmbientSoundPoint: one ambience area (waves at the pier, the hum of a market, birds in the park).
// Its looping sources are borrowed from the pool 0.5 s after start and hung under the child
// "AudioSorses" of the area's root; from then on it checks the player's distance every 0.5 s and
// fades the sources in and out each frame as the player comes and goes. The player's body is asked
// of GamePorts().Interface.PlayerBody at every check, so a body that appears late or is replaced is
// followed; without one the area waits.
//
// - Sphere: the sources start once the player is nearer than SwitchingDistance and stop at once
//   when they are farther (exactly at the distance nothing changes).
// - Box: the sources start when something enters the box trigger and fade out when it leaves; the
//   trigger is switched on only while the player is within SwitchingDistance + 20 m. The box's
//   SwitchingDistance becomes the mean of its edges once the sources have their hearing distance.
//   Coming back in during the fade-out ends it: the loops play on and fade up again.
// - The sources fade down near the edge (beyond 0.9 × SwitchingDistance) and while an area nested
//   below this one plays, so the inner area takes over.
//
// Disabling or deactivating the area stops its sources (enabling it again resumes the checks);
// destroying it also gives them back to the pool.
//
// Traps, kept on purpose: a fade step stops at the first point that has arrived, and it compares
// the scaled volume with the unscaled target.

#include <memory>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/math/types.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace engine {
class AudioClip;
class AudioMixerGroup;
class AudioSource;
class BoxCollider;
class Collider;
class SceneObject;
class Template;
}  // namespace engine

namespace game::core {

/// Its presence on a box zone asks the physics for stay reports of that trigger; it does nothing.
class ActivateOnZoneStayHack final : public engine::Component {
private:
    void OnTriggerStay(engine::Collider&) override {}
};

class AmbientSoundPoint final : public engine::Component {
public:
    enum class ZoneType { Sphere = 0, Box = 1 };

    struct AmbientPoint {
        std::string Name;
        engine::Ref<engine::AudioSource> AudioSource;
        /// The mixer group of the source's output, when it has one.
        std::shared_ptr<engine::AudioMixerGroup> AudioMixer;
        float CurrentVolume = 0;
        std::shared_ptr<engine::AudioClip> AmbientSound;
        float MaxVolume = 1;
        float MinVolume = 0;
    };

    static constexpr const char* AmbiantSoundLayerName = "AmbiantSound";
    static constexpr const char* PointsParetName = "AudioSorses";
    static constexpr float MuteLerpSpeed = 0.5f;
    static constexpr float DetectTimeOut = 0.5f;  ///< Seconds between distance checks.
    static constexpr float MuteLerpSensitivity = 0.9f;
    static constexpr float SwithOfset = 20;  ///< Metres.
    /// The layer of "AmbiantSound", -1 until the first area starts.
    static int ambiantSoundLayer;

    ZoneType CurrZoneType = ZoneType::Sphere;
    float SwitchingDistance = 10;  ///< Metres.
    engine::Vec3 BoxRect{1};       ///< Edges of the box zone, metres.
    engine::Ref<engine::BoxCollider> BoxTrigger;
    /// The pooled source object: an audio source that loops and does not play when lent.
    const engine::Template* AmbiantPointPrefab = nullptr;
    std::vector<AmbientPoint> AmbientPoints;

    bool IsPlaing = false;
    bool muting = false;
    float currentVolume = 1;

    /// One fade step towards the minimum (`mute`) or the maximum; false as soon as a point arrives.
    bool Mute(bool mute);

private:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void Init();
    engine::Routine Detect();
    engine::Routine SoftStop();
    /// Starts the sources that do not play yet; a playing loop goes on where it is.
    void PlaySources();
    void StopSources();
    void EndSoftStop();
    bool InnerAreaPlays() const;
    /// The body named by the port now, or nullptr.
    engine::SceneObject* FindPlayer();

    engine::Ref<engine::SceneObject> player;
    engine::Ref<engine::SceneObject> pointsParent;
    std::vector<engine::Ref<AmbientSoundPoint>> ambientSoundPoints;
    bool initialized = false;
    engine::RoutineId detecting = 0;
    engine::RoutineId softStopping = 0;
};

}  // namespace game::core
