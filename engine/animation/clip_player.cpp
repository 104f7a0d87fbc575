/*
 * Plays a clip by turning elapsed time into poses, property values and events. OnEnable registers
 * with the AnimationSystem; Play and Restart reset the time, and Advance moves it on. All three go
 * through Bind, which resolves the clip's paths to objects, and then Apply, which writes the
 * sampled values. Bind has to come first because Apply reads tracks and properties by the same
 * index as the clip's own lists.
 */
#include "engine/animation/clip_player.h"

#include <cmath>

#include "engine/animation/animated_properties.h"
#include "engine/animation/animation_system.h"
#include "engine/animation/clip_event_receiver.h"
#include "engine/scene/world.h"

namespace engine {

void ClipPlayer::OnEnable() {
    if (system.IsNone()) system = TheWorld().Service<AnimationSystem>();
    if (auto* found = system.Get()) found->Add(*this);
    if (!started && PlayOnEnable && Clip) Play(Clip);
    // Set even when nothing was played, so enabling again continues from the kept time and playing
    // flag instead of starting over.
    started = true;
}

void ClipPlayer::OnDisable() {
    if (auto* found = system.Get()) found->Remove(*this);
}

void ClipPlayer::Play(ClipHandle clip, Mode mode) {
    if (clip) Clip = std::move(clip);
    if (!Clip) return;
    loop = mode == Mode::Loop || (mode == Mode::ClipDefault && Clip->Loop);
    time = 0;
    playing = true;
    Bind();
    Apply();
    // Advance fires only events later than its starting time, so those at exactly 0 have to be
    // delivered here.
    for (const auto& event : Clip->Events)
        if (event.Time == 0) DeliverClipEvent(Owner(), event);
}

void ClipPlayer::Stop() { playing = false; }

void ClipPlayer::Restart() {
    if (!Clip) return;
    time = 0;
    playing = true;
    Bind();
    Apply();
}

void ClipPlayer::Bind() {
    if (bound == Clip.get()) return;
    bound = Clip.get();
    tracks.clear();
    properties.clear();
    SceneObject& self = Owner();
    auto resolve = [&](const std::string& path) { return path.empty() ? &self : self.Find(path); };
    for (const auto& track : Clip->Tracks) tracks.emplace_back(resolve(track.Path));
    for (const auto& track : Clip->Properties) {
        Target target;
        SceneObject* object = resolve(track.Path);
        target.Object = object;
        // Active is written to the object itself, so it needs no component. For other names the
        // first component that answers takes the track.
        if (object && track.Property != "Active")
            for (auto& component : object->Components())
                if (auto* found = dynamic_cast<AnimatedProperties*>(component.get())) {
                    int channel = found->FindAnimatedProperty(track.Property);
                    if (channel < 0) continue;
                    target.Holder = component.get();
                    target.Properties = found;
                    target.Channel = channel;
                    break;
                }
        // Pushed even when nothing was found, to keep the index in step with Clip->Properties.
        properties.push_back(std::move(target));
    }
}

void ClipPlayer::Apply() {
    const AnimationClip& clip = *Clip;
    for (std::size_t i = 0; i < clip.Tracks.size(); ++i) {
        SceneObject* object = tracks[i].Get();
        if (!object) continue;
        const auto& track = clip.Tracks[i];
        if (!track.Positions.empty()) object->SetLocalPosition(SampleKeys(track.Positions, time, Vec3(0)));
        if (!track.Rotations.empty()) object->SetLocalRotation(SampleKeys(track.Rotations, time, IdentityQuat()));
        if (!track.Scales.empty()) object->SetLocalScale(SampleKeys(track.Scales, time, Vec3(1)));
    }
    for (std::size_t i = 0; i < clip.Properties.size(); ++i) {
        SceneObject* object = properties[i].Object.Get();
        if (!object) continue;
        const auto& track = clip.Properties[i];
        const Vec4 value = SampleKeys(track.Keys, time, track.Stepped);
        if (track.Property == "Active")
            object->SetActive(value.x >= 0.5f);
        else if (properties[i].Properties && properties[i].Holder)
            properties[i].Properties->WriteAnimatedProperty(properties[i].Channel, value);
    }
}

void ClipPlayer::Advance(float deltaTime) {
    if (!playing || !Clip || !std::isfinite(deltaTime)) return;
    Bind();
    const AnimationClip& clip = *Clip;
    const float before = time;
    float after = before + deltaTime * Speed;
    bool finished = false;
    if (loop) {
        // Events between the old and new time, across the wrap.
        for (const auto& event : clip.Events)
            if ((event.Time > before && event.Time <= after) ||
                (after >= clip.Length && event.Time <= after - clip.Length))
                DeliverClipEvent(Owner(), event);
        // With Length 2, going from 1.9 to 2.1 fires the events after 1.9 and those up to 0.1,
        // then wraps to 0.1. fmod keeps the sign, so when playing backwards -0.3 needs the
        // addition to become 1.7.
        after = std::fmod(after, clip.Length);
        if (after < 0) after += clip.Length;
    } else {
        if (after >= clip.Length) {
            after = clip.Length;
            finished = true;
        }
        for (const auto& event : clip.Events)
            if (event.Time > before && event.Time <= after) DeliverClipEvent(Owner(), event);
    }
    if (IsDestroyed() || Clip.get() != &clip) return;
    time = after;
    Apply();
    if (finished) playing = false;
}

}  // namespace engine
