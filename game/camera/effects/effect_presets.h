#pragma once
// The tuning of the game's camera effects, from a JSON resource (resources/Config/CameraEffects.json):
// one entry per effect class ("ExplosionCFX", "Stomp", "Fall", "Earthquake", "SprintShake", "Yes",
// "No", "FireKick"), each mapping field names to values, for example
//   {"Stomp": {"Length": 0.6, "FadeIn": 0.03, "Mass": 1, "Distance": -0.3, "Strength": 420}}
// Fields: Loop (true/false), Length, FadeIn, FadeOut (seconds) for all; Mass, Distance, Strength,
// Damping for the springs; Force, ForceFrames (whole number), ImpactVelocity for Fall; Size and
// Speed for the shakes and the explosion; Angle and Speed for Yes and No; KickTime and KickAngle
// for FireKick. A field not named keeps its code default.
//
// A fault (malformed text, an unknown entry or field, a value of the wrong kind) is logged with the
// file, the entry and the field, and nothing of that file is applied.

#include <string_view>

namespace game::camera {

class EffectManager;

/// Makes the registry's eight effects (those it lacks) and tunes them from the resource at
/// `path`. False when the resource is missing or faulty (logged; the effects keep their defaults).
bool ApplyEffectPresets(EffectManager& registry, std::string_view path = "Config/CameraEffects");

/// The same from a text; `place` names it in errors.
bool ApplyEffectPresetsText(EffectManager& registry, std::string_view text, std::string_view place);

}  // namespace game::camera
