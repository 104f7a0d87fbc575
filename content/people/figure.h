#pragma once
// People's bodies: skinned figures on the people skeleton, built from swappable parts (head and
// hair, top, legs, shoes, accessories) and colours, so that a crowd differs in cut and colour and
// the hero is one look among them. Meshes are modelled in the rest pose (the skeleton's), one per
// outfit slot, each bound to the bones it follows.

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/math/mesh_data.h"

namespace engine {
class SceneObject;
class SkinnedMeshRenderer;
}  // namespace engine

namespace content::people {

enum class Hair : std::uint8_t { Short, Crop, Swept, Bob, Long, Bun, Bald };
enum class Top : std::uint8_t { HeroJacket, Jacket, Shirt, TShirt, Suit, Hoodie, Blouse, Overalls, Uniform };
enum class Legs : std::uint8_t { Trousers, Jeans, Skirt, Shorts };
enum class Shoes : std::uint8_t { Boots, Sneakers, Shoes, Flats };

/// Accessories, any together.
enum Accessory : std::uint32_t {
    NoAccessory = 0,
    Scarf = 1,    ///< The hero's cream scarf with rust bands.
    Satchel = 2,  ///< A courier's bag on the right hip, strap over the left shoulder.
    Goggles = 4,  ///< Pushed up on the forehead.
    Glasses = 8,
    Cap = 16,
    Tie = 32,
    ShoulderBag = 64,  ///< A small bag on a long strap.
    Gauntlet = 128,    ///< The grapple on the right wrist.
    Helmet = 256,
};

struct FigureLook {
    Hair HairStyle = Hair::Short;
    Top TopStyle = Top::Jacket;
    Legs LegStyle = Legs::Trousers;
    Shoes ShoeStyle = Shoes::Shoes;
    std::uint32_t Accessories = NoAccessory;
    /// Face shape: 0..7 give different jaws, cheeks, noses, eyes and brows.
    int Face = 0;
    // Colours, sRGB.
    std::uint32_t Skin = 0xECB993;
    std::uint32_t HairColor = 0x2E2426;
    std::uint32_t TopColor = 0x35546F;
    std::uint32_t TrimColor = 0xF2E8D6;  ///< Yoke, collar, cuffs, shirt under a suit.
    std::uint32_t LegColor = 0x3F4C60;
    std::uint32_t ShoeColor = 0x5C3D2E;
    std::uint32_t AccentColor = 0xC2473A;  ///< Tie, cap, bag.
    /// Broader shoulders and waist (1) or slighter (0).
    float Build = 0.6f;
};

/// The hero of the target pictures: rust jacket with a slate yoke and cream chevrons on the back,
/// slate trousers, leather boots, streaming scarf, satchel, goggles and the wrist grapple.
FigureLook HeroLook();
/// A passer-by from a seed: cut, colours and face vary; the same seed gives the same person.
FigureLook PedestrianLook(std::uint32_t seed);
/// A driver (seated in a car: no bags, nothing that pokes through a seat).
FigureLook DriverLook(std::uint32_t seed);
/// The shop's dummy: the hero's body without accessories (they would change the real loadout).
FigureLook DummyLook();

/// The outfit slots, one renderer each (the outfit system swaps them).
enum class Slot : int {
    Head,
    Face,
    Body,
    Arms,
    Forearms,
    Hands,
    Thighs,
    Shins,
    Foots,
    ExternalBody,
    ExternalFoots,
    Count
};
inline constexpr int SlotCount = static_cast<int>(Slot::Count);
std::string_view SlotName(Slot slot);

/// One mesh per slot, skinned to the bones in Bone order (some may be empty).
using FigureMeshes = std::array<engine::MeshData, SlotCount>;
FigureMeshes BuildFigureMeshes(const FigureLook& look);
/// All slots in one mesh (one draw for a passer-by).
engine::MeshData BuildFigureMesh(const FigureLook& look);

struct FigureOptions {
    /// One renderer per outfit slot ("Head", "Body"...) for bodies whose clothes change; otherwise
    /// one renderer for the whole person.
    bool SlotRenderers = false;
};

/// Builds the skeleton (if `body` has none) and the skinned renderers under `body`, at rest, and
/// returns the renderer object ("Model"). The animator goes on `body`. A look with the scarf gets
/// its tails as cloth: joint chains under "metarig/.../neck/Scarf" (an engine::Cloth, switched
/// off: the player's body switches it on) drawn by "Model/Scarf".
engine::SceneObject& BuildFigure(engine::SceneObject& body, const FigureLook& look, const FigureOptions& options = {});

}  // namespace content::people
