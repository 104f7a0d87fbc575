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
    sounds.GameSoundChanged.Add(*this, [this](float value) { currentVolume = value; });
}

void AmbientSoundPoint::Init() {
    const auto& body = GamePorts().Interface.PlayerBody;
    player = engine::Ref<engine::SceneObject>(body ? body() : nullptr);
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
        SwitchingDistance = (BoxRect.x + BoxRect.y + BoxRect.z) / 3;
    }
    StartRoutine(Detect());
}

engine::Routine AmbientSoundPoint::Detect() {
    while (true) {
        auto* body = player.Get();
        if (!body) {
            muting = false;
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
        muting = distance > MuteLerpSensitivity * SwitchingDistance || InnerAreaPlays();
        co_await engine::Seconds{DetectTimeOut};
    }
}

bool AmbientSoundPoint::InnerAreaPlays() const {
    for (const auto& point : ambientSoundPoints)
        if (auto* other = point.Get(); other && other != this && other->IsPlaing) return true;
    return false;
}

void AmbientSoundPoint::OnTriggerEnter(engine::Collider&) {
    if (IsPlaing) return;
    PlaySources();
    IsPlaing = true;
}

void AmbientSoundPoint::OnTriggerExit(engine::Collider&) {
    if (!IsPlaing) return;
    IsPlaing = false;
    StartRoutine(SoftStop());
}

void AmbientSoundPoint::OnFrame() {
    if (IsPlaing) Mute(muting);
}

bool AmbientSoundPoint::Mute(bool mute) {
    const float step = engine::Time::DeltaTime() * MuteLerpSpeed;
    for (auto& point : AmbientPoints) {
        auto* source = point.AudioSource.Get();
        if (!source) continue;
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
    StopSources();
}

void AmbientSoundPoint::PlaySources() {
    for (auto& point : AmbientPoints)
        if (auto* source = point.AudioSource.Get()) source->Play();
}

void AmbientSoundPoint::StopSources() {
    for (auto& point : AmbientPoints)
        if (auto* source = point.AudioSource.Get()) source->Stop();
}

}  // namespace game::core
