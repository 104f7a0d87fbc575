#pragma once
// The weapon models: one mesh per weapon model, all in one frame: the right hand's grip at the
// origin, the barrel or blade along +z, up +y, metres. The muzzles and the left hand's point of the
// weapon table are in the same frame.

#include "engine/math/mesh_data.h"
#include "game/weapons/core/weapon_enums.h"

namespace content::weapons {

engine::MeshData WeaponModelMesh(game::weapons::WeaponNameList model);
/// What the model's icon is drawn from: the model itself, a fist for the bare hands.
engine::MeshData WeaponIconMesh(game::weapons::WeaponNameList model);

}  // namespace content::weapons
