// Park: lawns in two greens, clumps of trees, paths, a lake deep enough to swim in with a shelving
// bank to climb out by, an arched bridge, and the pagoda on the lake's island (a landmark).
#include <cmath>

#include "content/city/districts/districts.h"
#include "content/city/props/street_props.h"
#include "content/kit/colour.h"
#include "content/kit/shapes.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"

namespace content::city {

using engine::Vec2;
using engine::Vec3;
using engine::Vec4;
using kit::Rgb;
using kit::Shade;

namespace {
constexpr float LakeSurface = -0.5f, LakeFloor = -3.2f;
}

// Ground comes first, then the lake if this block has one, then sidewalks, tree clumps, path and
// obstacles. The pagoda pointer stays null in a block without a lake, so each later use of the
// lake rectangle depends on it.
void BuildParkBlock(CityContext& city, const Block& block) {
    const PlanRect& lot = block.Lot;
    // The lake lies in the block that holds the pagoda; its ground is cut round the water.
    const PlanLandmark* pagoda = nullptr;
    // Testing Raised as well as the kind gives the water only to the block under the pagoda; if
    // several match, the last wins.
    for (const PlanLandmark& l : city.Plan.Landmarks)
        if (l.Kind == "pagoda" && block.Raised.Contains(l.At)) pagoda = &l;
    PlanRect lake{};
    if (pagoda) {
        // The lake is 80 by 70 m, centred on the pagoda; At.y is world z. The ground pieces below
        // rely on this rectangle lying inside the lot, as nothing clamps it.
        lake = {pagoda->At.x - 40, pagoda->At.y - 35, pagoda->At.x + 40, pagoda->At.y + 35};
        city.Holes.push_back(lake);
    }
    const Vec4 lawn = Rgb(0x7FA85A), lawnDark = Rgb(0x6E9A52), path = Rgb(0xE0CFA8);
    if (!pagoda) {
        BuildBlockGround(city, block, lawn, false);
    } else {
        // Ground round the lake in four pieces, then the lake's bank, water and floor.
        Block rim = block;
        // Only the copy's Lot shrinks, to the full-width strip on the low-z side; the sidewalks
        // still need the whole block later.
        rim.Lot = {lot.X0, lot.Z0, lot.X1, lake.Z0};
        BuildBlockGround(city, rim, lawn, false, false);
        const PlanRect pieces[] = {{lot.X0, lake.Z1, lot.X1, lot.Z1},
                                   {lot.X0, lake.Z0, lake.X0, lake.Z1},
                                   {lake.X1, lake.Z0, lot.X1, lake.Z1}};
        // Tiles are at most 24 m wide and the last is cut to fit, so 50 m gives 24, 24 and 2. The
        // 0.1 m margin keeps rounding from adding a sliver.
        for (const PlanRect& p : pieces)
            for (float x = p.X0; x < p.X1 - 0.1f; x += 24)
                for (float z = p.Z0; z < p.Z1 - 0.1f; z += 24) {
                    Site s;
                    const float w = std::min(24.0f, p.X1 - x), d = std::min(24.0f, p.Z1 - z);
                    kit::Flat(s[Plain], x, z, w, d, KerbHeight, Shade(lawn, city.Range(0.92f, 1.0f)));
                    kit::Flat(s.Coarse[Plain], x, z, w, d, KerbHeight, lawn);
                    city.Mesh.Commit(s, {x + w / 2, z + d / 2});
                }
        Site water;
        const Vec4 bank = Rgb(0xB8A27E), floor = Rgb(0x3F6F5E);
        // A shelving bank on all four sides: the way out of the water.
        const float shelf = 6;
        // Outer and inner corners run in the same order, so side 0 is at low z, 1 at high x, 2 at
        // high z and 3 at low x. The collision slabs below use the same numbering.
        const Vec3 o[4] = {{lake.X0, KerbHeight, lake.Z0},
                           {lake.X1, KerbHeight, lake.Z0},
                           {lake.X1, KerbHeight, lake.Z1},
                           {lake.X0, KerbHeight, lake.Z1}};
        const Vec3 in[4] = {{lake.X0 + shelf, LakeFloor, lake.Z0 + shelf},
                            {lake.X1 - shelf, LakeFloor, lake.Z0 + shelf},
                            {lake.X1 - shelf, LakeFloor, lake.Z1 - shelf},
                            {lake.X0 + shelf, LakeFloor, lake.Z1 - shelf}};
        for (int i = 0; i < 4; ++i) {
            const int j = (i + 1) % 4;
            water[Plain].QuadFacing(o[i], o[j], in[j], in[i], bank, Shade(bank, 0.6f), {0, 1, 0});
            water.Coarse[Plain].QuadFacing(o[i], o[j], in[j], in[i], bank, bank, {0, 1, 0});
        }
        kit::Flat(water[Plain], lake.X0 + shelf, lake.Z0 + shelf, lake.X1 - lake.X0 - 2 * shelf,
                  lake.Z1 - lake.Z0 - 2 * shelf, LakeFloor, floor);
        // Four by four tiles of 20 by 17.5 m cover the lake exactly. They are not trimmed, so a
        // new lake size needs a new tile size.
        for (float x = lake.X0; x < lake.X1 - 0.1f; x += 20)
            for (float z = lake.Z0; z < lake.Z1 - 0.1f; z += 17.5f)
                kit::Flat(water[Glass], x, z, 20, 17.5f, LakeSurface, Rgb(0x3F94A8));
        kit::Flat(water.Coarse[Plain], lake.X0, lake.Z0, lake.X1 - lake.X0, lake.Z1 - lake.Z0, LakeSurface,
                  Rgb(0x3F94A8));
        city.Mesh.Commit(water, lake.Centre());
        const Vec2 c = lake.Centre();
        city.Solid("Lake floor", {c.x, LakeFloor - 0.5f, c.y}, {lake.X1 - lake.X0, 1, lake.Z1 - lake.Z0}, "Terrain");
        for (int i = 0; i < 4; ++i) {
            // Tilted slabs under the banks.
            const bool alongX = i % 2 == 0;
            const float angle = glm::degrees(std::atan2(KerbHeight - LakeFloor, shelf));
            const Vec2 mid = i == 0   ? Vec2(c.x, lake.Z0 + shelf / 2)
                             : i == 1 ? Vec2(lake.X1 - shelf / 2, c.y)
                             : i == 2 ? Vec2(c.x, lake.Z1 - shelf / 2)
                                      : Vec2(lake.X0 + shelf / 2, c.y);
            // Lowering the centre by 0.4 m, half the slab's thickness, brings its upper face close
            // to the drawn bank instead of above it.
            auto& slab = city.Solid(
                "Lake bank", {mid.x, (KerbHeight + LakeFloor) / 2 - 0.4f, mid.y},
                alongX ? Vec3(lake.X1 - lake.X0, 0.8f, shelf * 1.6f) : Vec3(shelf * 1.6f, 0.8f, lake.Z1 - lake.Z0),
                "Terrain");
            // A positive turn about x lowers the +z end, and one about z lifts the +x end. Each
            // slab must fall toward the middle of the lake, so opposite sides take opposite signs.
            slab.SetRotation(i == 0   ? engine::Euler({angle, 0, 0})
                             : i == 2 ? engine::Euler({-angle, 0, 0})
                             : i == 1 ? engine::Euler({0, 0, angle})
                                      : engine::Euler({0, 0, -angle}));
        }
        auto& trigger = city.Trigger(city.Markers, "Lake water", {c.x, LakeSurface, c.y},
                                     {lake.X1 - lake.X0, LakeSurface - LakeFloor, lake.Z1 - lake.Z0}, "Water");
        // The trigger itself sits at the water surface, so its box moves down by half the 2.7 m
        // depth, 1.35 m, to span heights -3.2 to -0.5.
        trigger.Get<engine::BoxCollider>()->SetCenter({0, -(LakeSurface - LakeFloor) / 2, 0});
        // The arched bridge from the south bank to the pagoda's island.
        Site bridge;
        std::vector<kit::Ring> rings;
        for (int i = 0; i <= 12; ++i) {
            // The bridge starts 2 m outside the lake and ends 8 m short of the pagoda, within the
            // island's 10.5 m top radius, so both ends meet land.
            const float t = static_cast<float>(i) / 12, z = lake.Z0 - 2 + t * (pagoda->At.y - 8 - lake.Z0 + 2);
            const float y = KerbHeight + 2.2f * std::sin(t * 3.14159f);
            rings.push_back({{c.x - 2, y - 0.3f, z}, {c.x - 2, y, z}, {c.x + 2, y, z}, {c.x + 2, y - 0.3f, z}});
        }
        kit::LoftOptions options;
        // Points 1 and 2 of each ring are its upper corners, so k == 1 is the pale deck and the
        // other faces are red.
        options.Color = [&](int, int k) { return k == 1 ? Rgb(0xE4DCCB) : Rgb(0xC2473A); };
        kit::Loft(bridge[Plain], rings, options);
        kit::Lathe(bridge[Plain], {pagoda->At.x, LakeFloor, pagoda->At.y}, {{12, 0}, {11, 3.2f}, {10.5f, 3.4f}}, 12,
                   Rgb(0x8A9A6A), 30);
        city.Solid("Pagoda island", {pagoda->At.x, (LakeFloor + KerbHeight) / 2, pagoda->At.y},
                   {20, KerbHeight - LakeFloor, 20}, "Terrain");
        city.Mesh.Commit(bridge, c);
    }
    DressSidewalks(city, block, true, false);
    // Lawn shades, paths and tree clumps over the rest.
    for (float x = lot.X0 + 12; x < lot.X1 - 8; x += 22)
        for (float z = lot.Z0 + 12; z < lot.Z1 - 8; z += 22) {
            const Vec2 p{x + city.Range(-6, 6), z + city.Range(-6, 6)};
            // The 8 m margin covers what spreads from p: trees stray up to 5 m and the dark patch
            // reaches 6 m, so both stay at least 2 m clear of the lake.
            if (pagoda && p.x > lake.X0 - 8 && p.x < lake.X1 + 8 && p.y > lake.Z0 - 8 && p.y < lake.Z1 + 8) continue;
            Site s;
            // Lifted 5 mm above the lawn, and the path 10 mm, so that the flat layers do not
            // flicker through each other.
            kit::Flat(s[Plain], p.x - 6, p.y - 5, 12, 10, KerbHeight + 0.005f, lawnDark);
            const int trees = 1 + city.Pick(3);
            // The sum passed to Tree goes through a signed integer because coordinates may be
            // negative, and converting a negative float straight to unsigned is undefined.
            for (int t = 0; t < trees; ++t) {
                const Vec2 q = p + Vec2(city.Range(-5, 5), city.Range(-4, 4));
                // One far crown stands for the whole clump.
                Tree(s, {q.x, KerbHeight, q.y}, city.Range(1.0f, 1.5f),
                     static_cast<std::uint32_t>(static_cast<std::int32_t>(x * 3 + z * 7 + t)),
                     city.Random.Value() < 0.3f, t == 0);
                city.Solid("Park tree", {q.x, KerbHeight + 1.5f, q.y}, {0.4f, 3, 0.4f}, "SimpleStaticObject");
            }
            city.Mesh.Commit(s, p);
        }
    // A path through the middle of the block.
    for (float z = lot.Z0; z < lot.Z1 - 0.1f; z += 24) {
        Site s;
        const float x = pagoda ? lake.X1 + 8 : lot.Centre().x;
        kit::Flat(s[Plain], x - 1.5f, z, 3, std::min(24.0f, lot.Z1 - z), KerbHeight + 0.01f, path);
        city.Mesh.Commit(s, {x, z + 12});
    }
    // Low stone walls and a hedge block beside the path.
    VaultObstacles(city, block.Lot, {pagoda ? lake.X1 + 3.5f : lot.Centre().x + 4, lot.Centre().y}, {0, 1},
                   Rgb(0xC8BCA8), Rgb(0x4F8A5E));
}

}  // namespace content::city
