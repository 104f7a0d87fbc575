/*
 * Maps layer numbers to names and back, builds the bit masks that queries take, and fills the
 * table of layer pairs that touch. The name table and the enum below describe the same numbering,
 * one for lookups by string and one for the code here. Larger masks are put together from Scenery
 * and Movers, and the matrix constructor draws on the same two groups, so a change to either group
 * shifts both query results and collisions. The mask functions hold no state; the only mutable
 * data is the rows of each CollisionMatrix.
 */
#include "engine/physics/layers.h"

#include <array>

namespace engine {

namespace {

// The position in the array is the layer number, so an entry may be renamed but not inserted or
// removed without shifting those after it. Empty strings hold the places of unnamed layers: 5 to
// 7, 30 and 31.
constexpr std::array<std::string_view, Layers::Count> names = {"Default",
                                                               "Interface",
                                                               "Preview",
                                                               "Overlay",
                                                               "Water",
                                                               "",
                                                               "",
                                                               "",
                                                               "Terrain",
                                                               "Character",
                                                               "SimpleStaticObject",
                                                               "ComplexStaticObject",
                                                               "SmallDynamic",
                                                               "BigDynamic",
                                                               "BigDynamicOnly",
                                                               "TrafficPseudoObstacles",
                                                               "CollisionSensor",
                                                               "AmbiantSound",
                                                               "CameraZone",
                                                               "PlayerProbe",
                                                               "WaterSensor",
                                                               "MiniMap",
                                                               "Interaction",
                                                               "Zone",
                                                               "WalkerSensor",
                                                               "TrafficSensor",
                                                               "ChaseSensor",
                                                               "Projectile",
                                                               "BodyPart",
                                                               "AutoAim",
                                                               "",
                                                               ""};

// These values must agree with the positions in the name table; nothing checks that they do.
// Layers this code never refers to (1, 2, 3 and 21) have no enumerator.
enum : int {
    Default = 0,
    Water = 4,
    Terrain = 8,
    Character = 9,
    SimpleStatic = 10,
    ComplexStatic = 11,
    SmallDynamic = 12,
    BigDynamic = 13,
    BigDynamicOnly = 14,
    PseudoObstacles = 15,
    CollisionSensor = 16,
    AmbiantSound = 17,
    CameraZone = 18,
    PlayerProbe = 19,
    WaterSensor = 20,
    Interaction = 22,
    Zone = 23,
    WalkerSensor = 24,
    TrafficSensor = 25,
    ChaseSensor = 26,
    Projectile = 27,
    BodyPart = 28,
    AutoAim = 29
};

constexpr LayerMask B(int layer) { return Layers::Bit(layer); }

}  // namespace

int Layers::NameToLayer(std::string_view name) {
    // Without this test an empty name would match the first unnamed slot and return 5.
    if (name.empty()) return -1;
    for (int i = 0; i < Count; ++i)
        if (names[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

std::string_view Layers::LayerToName(int layer) {
    return layer >= 0 && layer < Count ? names[static_cast<std::size_t>(layer)] : std::string_view{};
}

LayerMask Layers::Mask(std::initializer_list<std::string_view> list) {
    LayerMask mask = 0;
    // An unknown name gives -1, which Bit turns into 0, so it leaves the mask as it was. If no
    // name is known the result is 0, a mask that matches no layer.
    for (auto name : list) mask |= Bit(NameToLayer(name));
    return mask;
}

LayerMask Layers::Scenery() { return B(Default) | B(Terrain) | B(SimpleStatic) | B(ComplexStatic); }
LayerMask Layers::Movers() { return B(Character) | B(SmallDynamic) | B(BigDynamic); }
// BigDynamicOnly is in neither group, so a query with this mask misses it.
LayerMask Layers::DefaultQuery() { return Scenery() | Movers() | B(Water); }
LayerMask Layers::Ground() { return Scenery() | B(SmallDynamic) | B(BigDynamic); }
LayerMask Layers::Surface() { return Scenery() | B(BigDynamic) | B(Water); }
LayerMask Layers::LineOfSight() { return Scenery(); }
LayerMask Layers::NoShootThrough() { return B(Default) | B(Terrain); }
LayerMask Layers::Climbable() { return B(SimpleStatic) | B(ComplexStatic); }
LayerMask Layers::Shooting() { return Scenery() | Movers() | B(BodyPart); }
LayerMask Layers::Aiming() { return Shooting() | B(AutoAim); }
LayerMask Layers::SpaceCheck() { return Scenery() | B(BigDynamic); }
LayerMask Layers::CollisionDetection() { return B(Character) | B(BigDynamic) | B(BigDynamicOnly); }

CollisionMatrix::CollisionMatrix() {
    // The rows have no initial value and Set only changes single bits, so they must be zeroed
    // first.
    Clear();
    auto touchAll = [this](int a, LayerMask others) {
        for (int b = 0; b < Layers::Count; ++b)
            if (Layers::Contains(others, b)) Set(a, b, true);
    };
    const LayerMask scenery = Layers::Scenery();
    const LayerMask movers = Layers::Movers();
    // Movers are in their own mask, so two Characters touch each other. Scenery layers get no
    // pairs among themselves.
    for (int mover : {Character, SmallDynamic, BigDynamic}) touchAll(mover, scenery | movers);
    touchAll(Projectile, scenery | movers);
    // With no pair set against scenery, this layer touches only BigDynamic and the three obstacle
    // sensors below.
    Set(BigDynamicOnly, BigDynamic, true);
    touchAll(CollisionSensor, movers | B(Interaction));
    Set(Interaction, BigDynamic, true);
    touchAll(Zone, movers);
    Set(Water, WaterSensor, true);
    Set(Water, PlayerProbe, true);
    Set(AmbiantSound, PlayerProbe, true);
    Set(CameraZone, PlayerProbe, true);
    // Obstacle sensors call any contact blocked, so they never see the ground or each other.
    const LayerMask obstacles = B(Character) | B(BigDynamic) | B(BigDynamicOnly);
    touchAll(WalkerSensor, obstacles);
    touchAll(TrafficSensor, obstacles | B(PseudoObstacles));
    touchAll(ChaseSensor, obstacles | B(SimpleStatic) | B(ComplexStatic));
}

bool CollisionMatrix::Collides(int a, int b) const {
    if (a < 0 || a >= Layers::Count || b < 0 || b >= Layers::Count) return false;
    // One row is enough, because Set writes each pair into both.
    return (rows[a] & Layers::Bit(b)) != 0;
}

void CollisionMatrix::Set(int a, int b, bool collide) {
    if (a < 0 || a >= Layers::Count || b < 0 || b >= Layers::Count) return;
    if (collide) {
        // Both rows change together to keep the matrix symmetric: Set(9, 12, true) puts bit 12 in
        // row 9 and bit 9 in row 12. When a equals b, both lines write the same bit.
        rows[a] |= Layers::Bit(b);
        rows[b] |= Layers::Bit(a);
    } else {
        rows[a] &= ~Layers::Bit(b);
        rows[b] &= ~Layers::Bit(a);
    }
}

void CollisionMatrix::Clear() {
    for (auto& row : rows) row = 0;
}

}  // namespace engine
