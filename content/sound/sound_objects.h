#pragma once
// The sound objects the pool lends (each a template with an audio source) and the table of
// one-shot sounds the game scene's point sound manager plays by kind and by name.

#include <memory>
#include <string>
#include <vector>

#include "game/core/sound/point_sound_manager.h"

namespace engine {
class AudioClip;
class Template;
}  // namespace engine

namespace content {

/// The default one-shot: placed in the world, full within 3 m, gone beyond 70 m.
const engine::Template& PointSoundTemplate();
/// Weapon hits and the like: placed, with a longer logarithmic reach.
const engine::Template& PointSound3DTemplate();
/// Heard the same everywhere: quest and reward feedback that belongs to the player, not a place.
const engine::Template& FlatPointSoundTemplate();
/// A looping ambience source that does not play when lent.
const engine::Template& AmbienceSourceTemplate();

/// A baked effect by resource path ("Sounds/Hit_2"); none (with the engine's error line) when missing.
std::shared_ptr<engine::AudioClip> Effect(const std::string& path);
/// Every configured one-shot: each of the 19 kinds with its three variants, and "QwestFailed".
std::vector<game::core::PointSoundManager::AudioClipConfig> PointSoundConfigs();

}  // namespace content
