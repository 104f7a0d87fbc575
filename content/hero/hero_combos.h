#pragma once
// The hero's kill combos: under the body's "Combos" (which moves under the scene's combo manager
// when the game starts) the overall combo's controller and its effects, and on the body the
// auras that show them. Kills in a row on any weapon give, from x2, a speed burst and a share of
// health; from x3, experience and defence; from x4, no knock-downs; from x5, rage.
//
// AddWeaponCombo gives a weapon's template its own combo: from x2 it hits harder, from x3 the hero
// runs faster, and x6 is the finisher (rage, which ends the weapon's other effects and rests its
// combo for its duration).
//
// With --development, holding M and pressing K sets a practice dummy in front of the hero and
// knocks it out, as a kill of the hero's, until people and weapons bring real ones.

namespace engine {
class SceneObject;
}

namespace content::hero {

/// "Combos" and the auras on the hero's body `root`.
void AddHeroCombos(engine::SceneObject& root);

/// A weapon-dependent combo on `weapon` (an object whose weapon component is a
/// game::character::combos::ComboWeapon), its auras on `auraHolder` (the body).
void AddWeaponCombo(engine::SceneObject& weapon, engine::SceneObject& auraHolder);

/// The practice key's component, on the hero's body in a development run.
void AddComboPracticeKey(engine::SceneObject& root);

}  // namespace content::hero
