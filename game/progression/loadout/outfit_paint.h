#pragma once
// How worn items show on a body: clothes tint their slot's renderer (the body's own colour comes
// back when the slot is empty again); an accessory is a small coloured model on its slot's anchor.

#include "engine/math/types.h"

namespace engine {
class MeshRenderer;
class SceneObject;
}  // namespace engine

namespace game::progression::loadout {

/// Tints the renderer, or gives it back the colour it had before it was first tinted (none).
void PaintSlot(engine::MeshRenderer& renderer, const engine::Vec4* tint);
/// Hides the anchor's accessory model.
void ClearAccessory(engine::SceneObject& anchor);
/// Shows the anchor's accessory model at this size and colour.
void HangAccessory(engine::SceneObject& anchor, engine::Vec3 size, engine::Vec4 tint);
/// The anchor's accessory model while it is shown, else nullptr.
engine::SceneObject* AccessoryModel(const engine::SceneObject& anchor);

}  // namespace game::progression::loadout
