#pragma once
// The hero's weapons: the holder on the hero's body with its six slots (0 bare hands, authored;
// 1 melee; 2 one-handed; 3 main; 4 heavy; 5 any), the left hand on the grip, and the behaviours the
// hero's animator puts on its shooting and melee states.

#include "content/hero/hero_animator.h"

namespace engine {
class SceneObject;
}

namespace game::weapons {
class WeaponController;
}

namespace content::weapons {

/// The shooting and melee helpers for the hero's animator.
hero::HeroAnimatorHooks HeroAttackHooks();

/// Adds the holder and its slots to the hero's body (after its skeleton).
void AddHeroWeapons(engine::SceneObject& root);

/// The weapons a new hero carries: a bat, the pistol, the rifle and the rocket launcher.
void EquipStartingWeapons(game::weapons::WeaponController& holder);

}  // namespace content::weapons
