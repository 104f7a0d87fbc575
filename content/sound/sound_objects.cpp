/*
 * Describes the audio objects that one-shots and ambience are played through, and builds the table
 * that ties each sound to its clip, volume, kind and template. The templates are made on first use
 * and live until the program ends, so the table can hold plain pointers to them. PointSoundConfigs
 * expands a short list of kinds into three numbered variants each and loads their clips through
 * Effect.
 */
#include "content/sound/sound_objects.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"

namespace content {

using game::core::TypeOfSound;

const engine::Template& PointSoundTemplate() {
    static const engine::Template made{"PointSound", [](engine::SceneObject& root) {
                                           auto& source = root.Add<engine::AudioSource>();
                                           source.Spatial = true;
                                           source.MinDistance = 3;
                                           source.MaxDistance = 70;
                                           // Linear fading is what makes the far limit a real end:
                                           // from full at 3 m it falls evenly, so half is left at
                                           // 36.5 m and nothing at 70 m.
                                           source.RolloffMode = engine::AudioRolloff::Linear;
                                       }};
    return made;
}

const engine::Template& PointSound3DTemplate() {
    // No rolloff mode is set here, so the logarithmic reach rests on the source's default. Copying
    // the Linear line from the template above would change how these sounds carry.
    static const engine::Template made{"PointSound3D", [](engine::SceneObject& root) {
                                           auto& source = root.Add<engine::AudioSource>();
                                           source.Spatial = true;
                                           source.MinDistance = 2;
                                           source.MaxDistance = 120;
                                       }};
    return made;
}

const engine::Template& FlatPointSoundTemplate() {
    // The source keeps its defaults, and being heard the same everywhere depends on Spatial being
    // off among them.
    static const engine::Template made{"PointSoundFlat",
                                       [](engine::SceneObject& root) { root.Add<engine::AudioSource>(); }};
    return made;
}

const engine::Template& AmbienceSourceTemplate() {
    static const engine::Template made{"AmbienceSource", [](engine::SceneObject& root) {
                                           auto& source = root.Add<engine::AudioSource>();
                                           source.Loop = true;
                                           // The borrower has to give the source a clip and start
                                           // it; enabling the object is not enough.
                                           source.PlayOnEnable = false;
                                           source.Spatial = true;
                                           // No MaxDistance is set, so the linear fade ends at the
                                           // source's default unless the borrower sets its own.
                                           source.MinDistance = 4;
                                           source.RolloffMode = engine::AudioRolloff::Linear;
                                       }};
    return made;
}

std::shared_ptr<engine::AudioClip> Effect(const std::string& path) { return engine::AudioClip::Load(path); }

// The table holds 19 x 3 + 1 = 58 entries. Variants of a kind share their Type and differ in name,
// while "QwestFailed" has the type None and so is reached by its name, which is spelt differently
// from its clip's path.
std::vector<game::core::PointSoundManager::AudioClipConfig> PointSoundConfigs() {
    struct Kind {
        TypeOfSound Type;
        // The stem of both the entry's name and its clip's path; it need not match the enumerator,
        // as KickHumen with "KickHuman" shows.
        const char* Recipe;
        float Volume;
        // True names the flat template; false leaves the entry's template null.
        bool Flat;
    };
    // Volumes even out what a player expects: a crash is louder than a step, feedback sits under
    // the music.
    const Kind kinds[] = {
        {TypeOfSound::Explosion, "Explosion", 1.0f, false},
        {TypeOfSound::hit, "Hit", 0.7f, false},
        {TypeOfSound::CarHit, "CarHit", 0.8f, false},
        {TypeOfSound::CarHitHuman, "CarHitHuman", 0.8f, false},
        {TypeOfSound::CarHitCar, "CarHitCar", 0.9f, false},
        {TypeOfSound::Klaxon, "Klaxon", 0.6f, false},
        {TypeOfSound::StrongCarHit, "StrongCarHit", 1.0f, false},
        {TypeOfSound::KickHumen, "KickHuman", 0.7f, false},
        {TypeOfSound::KickCar, "KickCar", 0.7f, false},
        {TypeOfSound::KickObj, "KickObject", 0.65f, false},
        {TypeOfSound::NormalLanding, "NormalLanding", 0.5f, false},
        {TypeOfSound::HardLanding, "HardLanding", 0.9f, false},
        {TypeOfSound::RopeShoot, "RopeShoot", 0.6f, false},
        {TypeOfSound::Mech, "MechStep", 0.85f, false},
        {TypeOfSound::TransformationMain, "Transformation", 0.8f, false},
        {TypeOfSound::GetAchievment, "Achievement", 0.6f, true},
        {TypeOfSound::GetCollectionItem, "CollectionItem", 0.55f, true},
        {TypeOfSound::Fail, "Fail", 0.6f, true},
        {TypeOfSound::OpenDoorSound, "DoorOpen", 0.6f, false},
    };
    std::vector<game::core::PointSoundManager::AudioClipConfig> configs;
    // Variants count from 1, as the clip files do: "Hit" becomes "Hit_1" to "Hit_3", loaded from
    // "Sounds/Hit_1" to "Sounds/Hit_3". A new kind therefore needs three clips. A clip that fails
    // to load still gets its entry, with no clip in it.
    for (const auto& kind : kinds)
        for (int variant = 1; variant <= 3; ++variant)
            configs.push_back({std::string(kind.Recipe) + "_" + std::to_string(variant),
                               kind.Flat ? &FlatPointSoundTemplate() : nullptr,
                               Effect(std::string("Sounds/") + kind.Recipe + "_" + std::to_string(variant)),
                               kind.Volume, kind.Type});
    // Played at the origin by the missions, so it must not depend on where it is.
    configs.push_back(
        {"QwestFailed", &FlatPointSoundTemplate(), Effect("Sounds/QuestFailed_1"), 0.7f, TypeOfSound::None});
    return configs;
}

}  // namespace content
