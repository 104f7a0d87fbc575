#pragma once
// Physics layers: 32 numbered layers, each with a name, a collision matrix between them and the
// layer masks that queries take. Game code looks layers up by name; the numbers 8, 12, 13 and 21
// are fixed because content was authored against them.

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace engine {

/// One bit per layer; bit n is layer n.
using LayerMask = std::uint32_t;

class Layers {
public:
    static constexpr int Count = 32;
    static constexpr LayerMask All = 0xffffffffu;

    /// The layer of that name, or -1 for an unknown or empty name.
    static int NameToLayer(std::string_view name);
    /// The name of a layer, or "" for an unnamed or out-of-range number.
    static std::string_view LayerToName(int layer);
    static constexpr LayerMask Bit(int layer) { return layer >= 0 && layer < Count ? 1u << layer : 0u; }
    /// The mask of the named layers; unknown names add nothing.
    static LayerMask Mask(std::initializer_list<std::string_view> names);
    static constexpr bool Contains(LayerMask mask, int layer) { return (mask & Bit(layer)) != 0; }

    // Groups used by the matrix and the masks below.
    static LayerMask Scenery();  ///< Default, Terrain, SimpleStaticObject, ComplexStaticObject.
    static LayerMask Movers();   ///< Character, SmallDynamic, BigDynamic.

    // The masks the game's queries use. Queries see triggers, so none holds a sensor layer.
    static LayerMask DefaultQuery();  ///< Scenery, movers and Water: a query that names no mask.
    static LayerMask Ground();        ///< Scenery, SmallDynamic, BigDynamic.
    static LayerMask Surface();       ///< Scenery, BigDynamic, Water.
    static LayerMask LineOfSight();   ///< Scenery only: ragdoll rays, blast blockers.
    static LayerMask NoShootThrough();
    static LayerMask Climbable();
    static LayerMask Shooting();  ///< Scenery, movers and BodyPart.
    static LayerMask Aiming();    ///< Shooting plus AutoAim.
    static LayerMask SpaceCheck();
    static LayerMask CollisionDetection();  ///< Character, BigDynamic, BigDynamicOnly.
};

/// Which layer pairs touch. Symmetric; a fresh matrix holds the game's table.
class CollisionMatrix {
public:
    CollisionMatrix();
    bool Collides(int a, int b) const;
    /// Layers that layer `a` touches.
    LayerMask Row(int a) const { return a >= 0 && a < Layers::Count ? rows[a] : 0u; }
    void Set(int a, int b, bool collide);
    /// Every pair touches nothing.
    void Clear();

private:
    LayerMask rows[Layers::Count];
};

}  // namespace engine
