// The harbour's ship, moored along the berth's pier: a hull, a timber deck a body stands on, a
// wheelhouse, a mast and bulwarks, all solid on "ComplexStaticObject" and children of the ship, so
// that the ride that sails it along its route carries whoever stands aboard. A gangway leads up
// from the pier; a boarding area on the deck is the ride's trigger.
#include <algorithm>
#include <cmath>
#include <vector>

#include "content/city/places/places.h"
#include "content/kit/colour.h"
#include "content/kit/shapes.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace content::city {

using engine::Vec2;
using engine::Vec3;
using engine::Vec4;
using kit::Rgb;

namespace {

constexpr float Stern = -ShipDeckHalfLength, Bow = ShipDeckHalfLength + 3;

// The bulwarks along the deck's sides, the right one open in the middle for the gangway.
struct Bulwark {
    float X, Z0, Z1;
};
std::vector<Bulwark> Bulwarks() {
    const float x = ShipDeckHalfBeam - 0.12f;
    return {{-x, Stern + 0.5f, 12}, {x, Stern + 0.5f, -1.5f}, {x, 1.5f, 12}};
}

// Hull sections from stern to bow, in the ship's frame (+z ahead, the waterline at y = 0).
kit::Ring Section(float z, float halfBeam, float sheer) {
    const float deck = ShipDeckHeight + sheer, keel = -1.4f;
    return {{halfBeam, deck, z},          {halfBeam * 0.97f, 0.4f, z},  {halfBeam * 0.8f, -0.5f, z},
            {halfBeam * 0.45f, keel, z},  {-halfBeam * 0.45f, keel, z}, {-halfBeam * 0.8f, -0.5f, z},
            {-halfBeam * 0.97f, 0.4f, z}, {-halfBeam, deck, z}};
}

void Hull(kit::MeshBuilder& b) {
    std::vector<kit::Ring> rings;
    for (float t : {0.0f, 0.1f, 0.5f, 0.8f, 0.92f, 1.0f}) {
        const float z = Stern + (Bow - Stern) * t;
        // Full for most of its length, then narrowing to the stem and rising at the bow.
        const float beam = t < 0.6f ? ShipDeckHalfBeam : ShipDeckHalfBeam * std::sqrt(std::max(0.02f, (1 - t) / 0.4f));
        rings.push_back(Section(z, t == 0 ? ShipDeckHalfBeam * 0.9f : beam, t > 0.7f ? (t - 0.7f) * 2.5f : 0));
    }
    kit::LoftOptions options;
    options.Color = [](int, int segment) {
        // Segment k runs from ring point k - 1 to k: the first closes the deck, then down the right
        // side, under the keel and up the left.
        switch (segment) {
            case 0:
                return Rgb(0x9A7658);
            case 2:
            case 6:
                return Rgb(0xC2473A);  // the band at the waterline
            case 3:
            case 4:
            case 5:
                return Rgb(0x3A3A40);
            default:
                return Rgb(0x35546F);
        }
    };
    kit::Loft(b, rings, options);
}

void Superstructure(kit::MeshBuilder& b) {
    const float deck = ShipDeckHeight;
    const Vec4 cream = Rgb(0xF2E8D6), iron = Rgb(0x35504F), glass = Rgb(0x22384C);
    // The wheelhouse aft, windows all round its upper half, a red funnel behind it.
    kit::Box(b, {0, deck + 1.5f, -9}, {5.6f, 3, 7}, cream, Rgb(0xE6DCC6));
    for (float side : {-1.0f, 1.0f})
        b.Panel({-2.4f, deck + 1.9f}, {2.4f, deck + 2.7f}, -9 + side * 3.52f, glass, glass);
    kit::Box(b, {0, deck + 3.15f, -9}, {6.2f, 0.3f, 7.6f}, Rgb(0xC2473A));
    kit::Lathe(b, {0, deck + 3.3f, -11.5f}, {{0.7f, 0}, {0.7f, 2.0f}, {0.8f, 2.2f}}, 10, Rgb(0xC2473A), 40);
    // A mast with a yard ahead of the hatch.
    kit::Lathe(b, {0, deck, 6}, {{0.16f, 0}, {0.1f, 9}}, 6, iron, 60);
    kit::Box(b, {0, deck + 6.5f, 6}, {5, 0.14f, 0.14f}, iron);
    kit::Box(b, {0, deck + 0.4f, 1}, {3.6f, 0.8f, 4}, Rgb(0x7D5C46), Rgb(0x5C4A3A));
    // Bulwarks along both sides, open at the gangway on the right.
    for (const Bulwark& w : Bulwarks())
        kit::Box(b, {w.X, deck + 0.5f, (w.Z0 + w.Z1) / 2}, {0.2f, 1.0f, w.Z1 - w.Z0}, cream, Rgb(0x9A7658));
}

void Collider(engine::World& world, engine::SceneObject& ship, const std::string& name, Vec3 centre, Vec3 size,
              const char* layer) {
    auto& object = world.CreateObject(name);
    object.SetParent(&ship, false);
    object.SetLocalPosition(centre);
    object.SetLayer(engine::Layers::NameToLayer(layer));
    object.Add<engine::BoxCollider>(size);
}

}  // namespace

void BuildShip(CityContext& city) {
    const auto moored = std::find_if(city.Plan.Places.begin(), city.Plan.Places.end(),
                                     [](const PlanPlace& p) { return p.Name == "ShipMooring"; });
    if (moored == city.Plan.Places.end()) return;  // a plan without a harbour's ship
    const PlanPlace& mooring = *moored;
    auto& ship = city.World.CreateObject("Ship");
    ship.SetParent(&city.Root, false);
    ship.SetPose({mooring.At.x, SeaLevel, mooring.At.y}, engine::Euler({0, mooring.Yaw, 0}));
    kit::MeshBuilder b;
    Hull(b);
    Superstructure(b);
    ship.Add<engine::MeshRenderer>(engine::Mesh::Create(b.Take()), city.Mesh.Material(Plain));
    const float deck = ShipDeckHeight;
    const char* solid = "ComplexStaticObject";
    Collider(city.World, ship, "Deck", {0, deck - 0.2f, -1.5f},
             {2 * ShipDeckHalfBeam, 0.4f, 2 * ShipDeckHalfLength - 3}, solid);
    Collider(city.World, ship, "Hull", {0, (deck - 1.4f) / 2 - 0.2f, 0}, {2 * ShipDeckHalfBeam, deck + 1.0f, 30},
             solid);
    Collider(city.World, ship, "Wheelhouse", {0, deck + 1.5f, -9}, {5.6f, 3, 7}, solid);
    Collider(city.World, ship, "Hatch", {0, deck + 0.4f, 1}, {3.6f, 0.8f, 4}, solid);
    for (const Bulwark& w : Bulwarks())
        Collider(city.World, ship, "Bulwark", {w.X, deck + 0.5f, (w.Z0 + w.Z1) / 2}, {0.2f, 1.0f, w.Z1 - w.Z0}, solid);
    // The ride starts when a body steps aboard.
    auto& boarding = city.World.CreateObject("Boarding area");
    boarding.SetParent(&ship, false);
    boarding.SetLocalPosition({0, deck + 1.2f, -1.5f});
    boarding.SetLayer(engine::Layers::NameToLayer("Interaction"));
    boarding.Add<engine::BoxCollider>(Vec3(2 * ShipDeckHalfBeam, 2.4f, 2 * ShipDeckHalfLength - 3)).SetTrigger(true);

    // The gangway from the pier up to the opening in the bulwark, on the pier's side.
    const Vec3 opening = Vec3(ship.LocalToWorld() * engine::Vec4(ShipDeckHalfBeam, deck, 0, 1));
    const Vec3 foot = opening + glm::normalize(Vec3(opening.x - mooring.At.x, 0, opening.z - mooring.At.y)) * 2.6f;
    const Vec3 top{opening.x, opening.y, opening.z};
    const Vec3 footOnPier{foot.x, KerbHeight, foot.z};
    const Vec3 mid = (top + footOnPier) * 0.5f;
    const float run = glm::distance(Vec2(top.x, top.z), Vec2(footOnPier.x, footOnPier.z));
    const float rise = top.y - footOnPier.y, slope = glm::degrees(std::atan2(rise, run));
    const float heading = glm::degrees(std::atan2(top.x - footOnPier.x, top.z - footOnPier.z));
    Site plank;
    {
        auto at = plank[Plain].At(kit::Translate(mid) * kit::RotateY(heading) * kit::RotateX(-slope));
        kit::Box(plank[Plain], {0, 0, 0}, {1.4f, 0.12f, std::sqrt(run * run + rise * rise) + 0.4f}, Rgb(0x8A7F74),
                 Rgb(0xA89A88));
    }
    city.Mesh.Commit(plank, {mid.x, mid.z});
    auto& gangway = city.Solid("Gangway", mid - Vec3(0, 0.06f, 0),
                               {1.4f, 0.12f, std::sqrt(run * run + rise * rise) + 0.4f}, "Terrain", heading);
    gangway.SetRotation(engine::Euler({-slope, heading, 0}));
}

}  // namespace content::city
