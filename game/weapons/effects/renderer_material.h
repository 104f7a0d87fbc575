#pragma once
// The material and the on/off switch of the renderer on an object, whichever kind it is (a mesh or
// a flat sheet such as a sprite or particles): what the texture animators drive.

#include <memory>

namespace engine {
class Component;
class Material;
class SceneObject;
}  // namespace engine

namespace game::weapons::effects {

/// The renderer on the object, or none.
engine::Component* RendererOn(engine::SceneObject& object);
/// The renderer's first material, or none.
std::shared_ptr<engine::Material> RendererMaterial(engine::SceneObject& object);
/// Gives the renderer that material (as its first one).
void SetRendererMaterial(engine::SceneObject& object, std::shared_ptr<engine::Material> material);

}  // namespace game::weapons::effects
