#pragma once
// The modelling of a figure's parts, slot by slot, shared by the figure's files.

#include <functional>
#include <vector>

#include "content/kit/mesh_builder.h"
#include "content/people/figure.h"
#include "content/people/skeleton.h"

namespace content::people::parts {

/// Colours of a look, linear.
struct Palette {
    engine::Vec4 Skin, Hair, Top, Trim, Legs, Shoes, Accent, Leather, Cream, Brass, Lens, Dark;
};
Palette Colours(const FigureLook& look);

/// A limb through joints: each ring square to the mean of the segments beside it; `color` by band.
void Limb(kit::MeshBuilder& b, const std::vector<engine::Vec3>& joints, const std::vector<float>& radii,
          const std::function<engine::Vec4(int band)>& color, float flatten = 1, int sides = 10);
/// An elliptical ring of `points` at height y (x half-width, z half-depth), from +x through +z.
std::vector<engine::Vec3> Ring(float y, float halfWidth, float halfDepth, float power, int points, float z = 0);

void Head(kit::MeshBuilder& b, const FigureLook& look, const Palette& c);
void HairAndHat(kit::MeshBuilder& b, const FigureLook& look, const Palette& c);
void Face(kit::MeshBuilder& b, const FigureLook& look, const Palette& c);
void Torso(kit::MeshBuilder& b, const FigureLook& look, const Palette& c);
void UpperArms(kit::MeshBuilder& b, const FigureLook& look, const Palette& c);
void Forearms(kit::MeshBuilder& b, const FigureLook& look, const Palette& c);
void Hands(kit::MeshBuilder& b, const FigureLook& look, const Palette& c);
void Thighs(kit::MeshBuilder& b, const FigureLook& look, const Palette& c);
void Shins(kit::MeshBuilder& b, const FigureLook& look, const Palette& c);
void Feet(kit::MeshBuilder& b, const FigureLook& look, const Palette& c);
void BootShafts(kit::MeshBuilder& b, const FigureLook& look, const Palette& c);
/// Scarf, bags, tie and the grapple: each piece follows one bone, so each is its own mesh.
struct BoundPiece {
    engine::MeshData Mesh;
    Bone Follows;
};
std::vector<BoundPiece> Accessories(const FigureLook& look, const Palette& c);
/// The scarf's two tails, streaming back over the left shoulder (0 and 1), at `t` 0 (the neck)
/// to 1 (the tip), in the body's space; and their mesh, not yet skinned.
engine::Vec3 ScarfPoint(int tail, float t);
engine::MeshData ScarfTails(const Palette& c);
inline constexpr int ScarfJoints = 6;  ///< Per tail, neck to tip.

}  // namespace content::people::parts
