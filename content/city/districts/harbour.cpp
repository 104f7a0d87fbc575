// Harbour: container stacks in the palette's strong colours, sheds with ribbed roofs, gantry cranes
// along the quay, bollards; the piers and the lighthouse stand out in the sea.
#include <cmath>

#include "content/city/districts/districts.h"
#include "content/city/props/street_props.h"
#include "content/kit/colour.h"
#include "content/kit/shapes.h"
#include "engine/scene/scene_object.h"

namespace content::city {

using engine::Vec2;
using engine::Vec3;
using engine::Vec4;
using kit::Rgb;
using kit::Shade;

namespace {

// Colours are drawn with Pick(7), so that argument has to follow the table's length.
const std::uint32_t Boxes[] = {0xC2473A, 0x2A7F80, 0xE8AC3A, 0x35546F, 0x4F8A5E, 0xB56A54, 0xD98A68};

// The position is the middle of the underside, so containers stack by raising it 2.6 m at a time.
void Container(Site& s, Vec3 at, bool alongX, Vec4 colour) {
    const Vec3 size = alongX ? Vec3(12.2f, 2.6f, 2.45f) : Vec3(2.45f, 2.6f, 12.2f);
    kit::Box(s[Plain], at + Vec3(0, 1.3f, 0), size, colour, Shade(colour, 1.1f), kit::AllFaces & ~kit::FaceBottom);
    // Ribs on the long sides.
    for (float t = -5.5f; t <= 5.6f; t += 1.1f) {
        const Vec3 p = at + (alongX ? Vec3(t, 1.3f, 0) : Vec3(0, 1.3f, t));
        kit::Box(s.Detail[Plain], p, alongX ? Vec3(0.12f, 2.5f, 2.55f) : Vec3(2.55f, 2.5f, 0.12f), Shade(colour, 0.85f),
                 Shade(colour, 0.85f), kit::FaceFront | kit::FaceBack | kit::FaceTop);
    }
}

// Builds walls, a gabled roof with its ridge along x, and their colliders, but leaves the commit
// to the caller, who owns the Site. The wall collider is one full box, so the doors are only drawn
// on and the shed cannot be entered.
void Shed(CityContext& city, Site& s, Vec2 at, Vec2 size, Vec4 wall, const std::string& name) {
    const float h = 10;
    const Vec3 base{at.x, KerbHeight, at.y};
    kit::Box(s[Plain], base + Vec3(0, h / 2, 0), {size.x, h, size.y}, wall, wall, kit::AllFaces & ~kit::FaceBottom);
    kit::Box(s.Coarse[Plain], base + Vec3(0, h / 2, 0), {size.x, h, size.y}, wall, Rgb(0x9A9A98),
             kit::AllFaces & ~kit::FaceBottom);
    // A pitched roof with a coloured fascia, and big doors on the long sides.
    const float hx = size.x / 2 + 0.3f, hz = size.y / 2 + 0.3f;
    const Vec4 roof = Rgb(0x8C9AA0);
    s[Plain].QuadFacing(base + Vec3(-hx, h, -hz), base + Vec3(hx, h, -hz), base + Vec3(hx, h + 3, 0),
                        base + Vec3(-hx, h + 3, 0), roof, Shade(roof, 1.1f), {0, 1, -0.6f});
    s[Plain].QuadFacing(base + Vec3(-hx, h, hz), base + Vec3(hx, h, hz), base + Vec3(hx, h + 3, 0),
                        base + Vec3(-hx, h + 3, 0), roof, Shade(roof, 1.1f), {0, 1, 0.6f});
    // The last two corners coincide at the ridge, so each quad closes the gable as a triangle.
    for (float sx : {-1.0f, 1.0f})
        s[Plain].QuadFacing(base + Vec3(sx * hx, h, -hz), base + Vec3(sx * hx, h, hz), base + Vec3(sx * hx, h + 3, 0),
                            base + Vec3(sx * hx, h + 3, 0), Rgb(0xC2473A), Rgb(0xC2473A), {sx, 0, 0});
    for (float sz : {-1.0f, 1.0f})
        kit::Box(s[Plain], base + Vec3(0, 3, sz * (size.y / 2 + 0.03f)), {size.x * 0.4f, 6, 0.1f}, Rgb(0x35504F));
    city.Solid(name, base + Vec3(0, h / 2, 0), {size.x, h, size.y}, "ComplexStaticObject");
    // The two roof slopes are solid too: a climber who tops the wall stands on the roof as drawn.
    const float pitch = glm::degrees(std::atan2(3.0f, hz)), slope = std::sqrt(hz * hz + 9);
    for (float sz : {-1.0f, 1.0f}) {
        // The centre is halfway up the 3 m rise and halfway out to the eaves, lowered by half the
        // slab's 0.3 m thickness so that its top face, not its middle, follows the drawn roof.
        auto& roofSolid = city.Solid(name + " roof", base + Vec3(0, h + 1.5f - 0.15f, sz * hz / 2),
                                     {2 * hx, 0.3f, slope}, "ComplexStaticObject");
        // The sign of sz tips the two slabs in opposite directions, so both fall away from the
        // ridge.
        roofSolid.SetRotation(engine::Euler({sz * pitch, 0, 0}));
    }
}

}  // namespace

void BuildHarbourBlock(CityContext& city, const Block& block) {
    BuildBlockGround(city, block, Rgb(0xB8B4AA), true);
    DressSidewalks(city, block, false, false);
    const PlanRect& lot = block.Lot;
    const Vec2 c = lot.Centre();
    // Sheds along the inner half, container stacks on the rest.
    Site sheds;
    const bool warehouseBlock = block.Raised.Contains(city.Plan.Place("LockedWarehouse").At);
    // The shed covers X0 + 7 to X0 + 43. The first containers begin at about X0 + 46, so the start
    // of the loop below depends on this width.
    Shed(city, sheds, {lot.X0 + 25, c.y}, {36, std::min(60.0f, lot.Z1 - lot.Z0 - 20)},
         Rgb(warehouseBlock ? 0x9DBFB4 : 0xE6B772), warehouseBlock ? "Warehouse" : "Shed");
    city.Mesh.Commit(sheds, {lot.X0 + 25, c.y});
    VaultObstacles(city, block.Lot, {lot.X0 + 25, c.y + 38}, {0, 1}, Rgb(0xBFB8AA), Rgb(0x9A7658));
    for (float x = lot.X0 + 52; x < lot.X1 - 14; x += 16) {
        // From afar a row of stacks is one block of colour.
        Site row;
        // The far block's colour is its own random draw and does not follow the colours of the
        // stacks it stands for.
        const Vec4 colour = Rgb(Boxes[city.Pick(7)]);
        // Covers the same z range as the stacks, Z0 + 10 to Z1 - 8, and is two containers high,
        // the middle of the possible one to three.
        kit::Box(row.Coarse[Plain], {x, KerbHeight + 2.6f, (lot.Z0 + 10 + lot.Z1 - 8) / 2},
                 {12.2f, 5.2f, lot.Z1 - lot.Z0 - 18}, colour, Shade(colour, 1.1f), kit::AllFaces & ~kit::FaceBottom);
        city.Mesh.Commit(row, {x, c.y});
        for (float z = lot.Z0 + 10; z < lot.Z1 - 8; z += 3.2f) {
            // Leaves about a quarter of the slots empty, as gaps between the stacks.
            if (city.Random.Value() < 0.25f) continue;
            Site s;
            const int stack = 1 + city.Pick(3);
            for (int k = 0; k < stack; ++k)
                Container(s, {x, KerbHeight + 2.6f * static_cast<float>(k), z}, true, Rgb(Boxes[city.Pick(7)]));
            // One box serves the whole stack: three containers give a height of 7.8 m centred 3.9
            // m up.
            city.Solid("Containers", {x, KerbHeight + 1.3f * static_cast<float>(stack), z},
                       {12.2f, 2.6f * static_cast<float>(stack), 2.45f}, "ComplexStaticObject");
            city.Mesh.Commit(s, {x, z});
        }
    }
}

/// The quay's gantry cranes, the piers with the ship's berth, and bollards along the edge.
void BuildHarbourQuay(CityContext& city, const PlanDistrict& harbour) {
    // The shore on the +x side; cranes are placed back from it and piers out from it.
    const float edge = city.Plan.IslandHalf;
    const Vec4 crane = Rgb(0xE8AC3A), steel = Rgb(0x35504F), deck = Rgb(0x8A7F74);
    for (float z = harbour.Area.Z0 + 40; z < harbour.Area.Z1 - 20; z += 70) {
        Site s;
        const float x = edge - 12;
        for (float dz : {-5.0f, 5.0f})
            for (float dx : {-6.0f, 6.0f}) kit::Box(s[Plain], {x + dx, 14, z + dz}, {0.8f, 28, 0.8f}, crane);
        // The boom runs from x - 10 to x + 34. The shore is at x + 12, so it reaches 22 m over the
        // water.
        kit::Box(s[Plain], {x + 12, 28, z}, {44, 2.2f, 3}, crane);
        kit::Box(s[Plain], {x - 2, 30, z}, {8, 4, 5}, Rgb(0xF6EEDC));
        kit::Tube(s[Plain], {{x + 20, 27, z}, {x + 20, 12, z}}, 0.06f, 4, steel);
        kit::Box(s.Coarse[Plain], {x, 14, z}, {13, 28, 11}, crane, crane,
                 kit::FaceTop | kit::FaceLeft | kit::FaceRight);
        // Only the legs get colliders, so the way under the crane stays open.
        for (float dz : {-5.0f, 5.0f})
            for (float dx : {-6.0f, 6.0f})
                city.Solid("Crane leg", {x + dx, 14, z + dz}, {0.8f, 28, 0.8f}, "SimpleStaticObject");
        city.Mesh.Commit(s, {x, z});
    }
    // Piers: a timber deck on piles, out to the berth and the lighthouse.
    for (const char* place : {"ShipBerth", "LighthousePier"}) {
        float z = 0, reach = 60;
        if (std::string(place) == "ShipBerth") {
            // Puts the deck 14 m to the low z side of the berth. As it is 8 m wide, 10 m remain
            // between its edge and the berth's point.
            z = city.Plan.Place("ShipBerth").At.y - 14;
        } else {
            bool found = false;
            // The commas make all three assignments one statement under the if. The pier ends 8 m
            // beyond the lighthouse's centre; without a lighthouse in the plan it is left out.
            for (const PlanLandmark& l : city.Plan.Landmarks)
                if (l.Kind == "lighthouse") z = l.At.y, reach = l.At.x - edge + 8, found = true;
            if (!found) continue;
        }
        Site s;
        // Lowering the centre by half the thickness brings the deck's top level with KerbHeight,
        // the height of the block ground.
        kit::Box(s[Plain], {edge + reach / 2, KerbHeight - 0.3f, z}, {reach, 0.6f, 8}, deck, Rgb(0xA89A88));
        kit::Box(s.Coarse[Plain], {edge + reach / 2, KerbHeight - 0.3f, z}, {reach, 0.6f, 8}, deck, Rgb(0xA89A88));
        for (float x = edge + 4; x < edge + reach; x += 6)
            for (float dz : {-3.5f, 3.5f})
                kit::Box(s[Plain], {x, (SeaFloor + KerbHeight) / 2, z + dz}, {0.5f, KerbHeight - SeaFloor, 0.5f},
                         Rgb(0x5C4A3A));
        // Bollards stand only on the +z side, the one that faces the berth.
        for (float x = edge + 5; x < edge + reach; x += 10) Bollard(s, {x, KerbHeight, z + 3.6f});
        city.Solid(std::string(place) + " deck", {edge + reach / 2, KerbHeight - 0.3f, z}, {reach, 0.6f, 8}, "Terrain");
        city.Mesh.Commit(s, {edge + reach / 2, z});
    }
}

}  // namespace content::city
