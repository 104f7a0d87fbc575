/*
 * Plays an area's loops under two layers of control. A routine wakes every half second, measures
 * the distance to the player and sets flags; the per-frame step reads those flags and moves the
 * volumes. A delayed set-up comes first, and until it has borrowed the sources, enabling the area
 * starts no checks. In a box area the routine leaves starting and stopping to the trigger's enter
 * and exit calls.
 */
#include "game/core/sound/ambient_sound_point.h"

#include "engine/audio/audio_source.h"
#include "engine/math/scalar.h"
#include "engine/math/types.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "game/core/objects/pool_manager.h"
#include "game/core/ports.h"
#include "game/core/sound/sound_manager.h"

namespace game::core {

int AmbientSoundPoint::ambiantSoundLayer = -1;

void AmbientSoundPoint::OnStart() {
    ambiantSoundLayer = engine::Layers::NameToLayer(AmbiantSoundLayerName);
    Invoke(DetectTimeOut, [this] { Init(); });
    auto& sounds = SoundManager::Instance();
    currentVolume = sounds.GetSoundValue();
    // Only the factor is stored here; the sources take it up at the next fade step, where Mute
    // multiplies by it.
    sounds.GameSoundChanged.Add(*this, [this](float value) { currentVolume = value; });
}

engine::SceneObject* AmbientSoundPoint::FindPlayer() {
    const auto& body = GamePorts().Interface.PlayerBody;
    player = engine::Ref<engine::SceneObject>(body ? body() : nullptr);
    return player.Get();
}

void AmbientSoundPoint::Init() {
    FindPlayer();
    pointsParent = engine::Ref<engine::SceneObject>(Owner().Root().FindChild(PointsParetName));
    ambientSoundPoints.clear();
    for (auto* point : Owner().GetAllInChildren<AmbientSoundPoint>(true)) ambientSoundPoints.emplace_back(*point);
    if (ambiantSoundLayer >= 0) Owner().SetLayer(ambiantSoundLayer);

    auto& pool = PoolManager::Instance();
    for (std::size_t i = 0; i < AmbientPoints.size() && AmbiantPointPrefab; ++i) {
        auto& point = AmbientPoints[i];
        auto& object = pool.GetFromPool(*AmbiantPointPrefab);
        object.SetParent(pointsParent.Get());
        object.SetPosition(Owner().Position());
        object.SetName(Owner().Name() + "_" + std::to_string(i));
        auto* source = object.Get<engine::AudioSource>();
        point.AudioSource = engine::Ref<engine::AudioSource>(source);
        if (!source) continue;
        source->SetClip(point.AmbientSound);
        point.CurrentVolume = point.MinVolume;
        source->Volume = point.MinVolume * currentVolume;
        source->MaxDistance = SwitchingDistance;
        point.AudioMixer = source->Group;
    }

    if (CurrZoneType == ZoneType::Box) {
        auto& box = Owner().Add<engine::BoxCollider>();
        box.SetTrigger(true);
        box.SetSize(BoxRect);
        BoxTrigger = engine::Ref<engine::BoxCollider>(box);
        Owner().Add<ActivateOnZoneStayHack>();
        // Edges of 30, 6 and 24 m give 20: the trigger is then on below 40 m and the fade-down
        // starts beyond 18 m.
        SwitchingDistance = (BoxRect.x + BoxRect.y + BoxRect.z) / 3;
    }
    initialized = true;
    // An area switched off meanwhile starts checking when it is enabled again.
    if (IsActiveAndEnabled()) detecting = StartRoutine(Detect());
}

void AmbientSoundPoint::OnEnable() {
    if (initialized && !detecting) detecting = StartRoutine(Detect());
}

void AmbientSoundPoint::OnDisable() {
    // A disabled component's routines would run on, and the pooled loops sit elsewhere in the
    // hierarchy, so neither ends by itself.
    if (detecting) StopRoutine(detecting);
    detecting = 0;
    EndSoftStop();
    StopSources();
    // Without this, a sphere area enabled again would take its stopped loops for playing and not
    // start them.
    IsPlaing = false;
    muting = false;
}

void AmbientSoundPoint::OnDestroy() {
    StopSources();
    auto* pool = PoolManager::InstanceOrNull();
    for (auto& point : AmbientPoints) {
        auto* source = point.AudioSource.Get();
        // Dropped before the return, so that this area keeps no hold on a source the pool may lend
        // out again.
        point.AudioSource = {};
        // A source that is inactive is being destroyed with the scene (or already back): leave it.
        if (pool && source && source->Owner().ActiveInHierarchy() && pool->Owner().ActiveInHierarchy())
            pool->ReturnToPool(&source->Owner());
    }
}

engine::Routine AmbientSoundPoint::Detect() {
    while (true) {
        auto* body = FindPlayer();
        if (!body) {
            muting = false;
            // The wait is repeated here because continue skips the one at the end; without it the
            // loop would never give control back.
            co_await engine::Seconds{DetectTimeOut};
            continue;
        }
        const float distance = glm::distance(Owner().Position(), body->Position());
        if (CurrZoneType == ZoneType::Sphere) {
            if (distance < SwitchingDistance && !IsPlaing) {
                PlaySources();
                IsPlaing = true;
            } else if (distance > SwitchingDistance && IsPlaing) {
                StopSources();
                IsPlaing = false;
            }
        } else if (auto* box = BoxTrigger.Get()) {
            box->SetEnabled(distance < SwitchingDistance + SwithOfset);
        }
        // At a SwitchingDistance of 10 m, a player 9.5 m away still has the loops playing, but
        // fading towards the minimum.
        muting = distance > MuteLerpSensitivity * SwitchingDistance || InnerAreaPlays();
        co_await engine::Seconds{DetectTimeOut};
    }
}

bool AmbientSoundPoint::InnerAreaPlays() const {
    // The list is gathered from this area's own object, so it can hold the area itself, which must
    // not mute itself.
    for (const auto& point : ambientSoundPoints)
        if (auto* other = point.Get(); other && other != this && other->IsPlaing) return true;
    return false;
}

void AmbientSoundPoint::OnTriggerEnter(engine::Collider&) {
    // Back in before the fade-out ended: it must not go on muting, nor stop the loops later.
    EndSoftStop();
    if (IsPlaing) return;
    PlaySources();
    IsPlaing = true;
}

void AmbientSoundPoint::OnTriggerExit(engine::Collider&) {
    if (!IsPlaing) return;
    // Cleared before the fade begins, so that OnFrame stops stepping the volumes and SoftStop
    // alone moves them; an enclosing area also stops counting this one as playing.
    IsPlaing = false;
    EndSoftStop();
    softStopping = StartRoutine(SoftStop());
}

void AmbientSoundPoint::EndSoftStop() {
    if (softStopping) StopRoutine(softStopping);
    softStopping = 0;
}

void AmbientSoundPoint::OnFrame() {
    if (IsPlaing) Mute(muting);
}

bool AmbientSoundPoint::Mute(bool mute) {
    const float step = engine::Time::DeltaTime() * MuteLerpSpeed;
    for (auto& point : AmbientPoints) {
        auto* source = point.AudioSource.Get();
        if (!source) continue;
        // CurrentVolume holds the fade without the sound setting, so a changed setting rescales
        // the result and leaves the fade's progress alone. At 0.02 s a frame the step is 0.01: a
        // point at 0.5 fading to 0 goes to 0.495.
        point.CurrentVolume = engine::Lerp(point.CurrentVolume, mute ? point.MinVolume : point.MaxVolume, step);
        source->Volume = point.CurrentVolume * currentVolume;
        const bool arrived =
            mute ? source->Volume <= point.MinVolume + 0.001f : source->Volume >= point.MaxVolume - 0.001f;
        if (arrived) return false;
    }
    return true;
}

engine::Routine AmbientSoundPoint::SoftStop() {
    while (Mute(true)) co_await engine::NextFrame{};
    softStopping = 0;
    StopSources();
}

void AmbientSoundPoint::PlaySources() {
    for (auto& point : AmbientPoints)
        if (auto* source = point.AudioSource.Get(); source && !source->IsPlaying()) source->Play();
}

// CurrentVolume is left as it is, so loops started again later take up their fade from that level.
void AmbientSoundPoint::StopSources() {
    for (auto& point : AmbientPoints)
        if (auto* source = point.AudioSource.Get()) source->Stop();
}

}  // namespace game::core
