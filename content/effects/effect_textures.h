#pragma once
// The pictures of the combat effects, drawn in code: white shapes whose alpha carries the form, so
// each particle system tints them. Made once per game and shared.

#include <memory>

namespace engine {
class Material;
class Texture;
}  // namespace engine

namespace content::effects {

enum class EffectShape {
    Glow,     ///< a soft round glow (flashes, fire)
    Puff,     ///< a lumpy round cloud with a soft edge (smoke, dust)
    Ring,     ///< a thin bright ring (the blast's shock ring)
    Droplet,  ///< a round drop with a crisp edge (blood)
    Spark,    ///< a small hard point with a halo (sparks, debris)
    Beam,     ///< a line across, bright in the middle (tracers, the laser)
    Star,     ///< a bright core with five flat points (muzzle flashes)
};

std::shared_ptr<engine::Texture> EffectTexture(EffectShape shape);
/// A "Line" material with the shape's picture, drawn on both faces and casting no shadow.
std::shared_ptr<engine::Material> EffectMaterial(EffectShape shape);

}  // namespace content::effects
