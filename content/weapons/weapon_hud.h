#pragma once
// The weapons' part of the HUD: the crosshair in the middle of the view ("Crosshair", with its home
// point "CrosshairStart"), and top right under the currencies the weapon in hand ("WeaponImage")
// with its ammunition ("AmmoText"). A tap on the weapon (key 1) opens the weapon-choice panel
// ("WeaponPanel", one button a slot), which pauses the game until a slot is chosen or it closes.

namespace engine {
class SceneObject;
}

namespace content::weapons {

void BuildWeaponHud(engine::SceneObject& hud);

}  // namespace content::weapons
