#pragma once
// The parts of the clip library, one a file: ground, air, body, combat and vehicle clips.

#include <vector>

#include "engine/animation/clip.h"

namespace content::people {

void AddGroundClips(std::vector<engine::AnimationClip>& out);
void AddAirClips(std::vector<engine::AnimationClip>& out);
void AddBodyClips(std::vector<engine::AnimationClip>& out);
void AddCombatClips(std::vector<engine::AnimationClip>& out);
void AddVehicleClips(std::vector<engine::AnimationClip>& out);

}  // namespace content::people
