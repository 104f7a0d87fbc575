/*
 * Builds the island's rim and what lies beyond it: the plate under the roads, the band of
 * promenade or sand, the sea wall or beach slope, the stairs, the water and the distant hills. The
 * shore is made piece by piece, each filling a Site that goes to city.Mesh.Commit, while its
 * colliders go straight to city.Solid. One test, BeachShore, picks sand or wall for the bands and
 * also decides where stairs are left out. The sea and hills are gathered in whole mesh builders
 * instead, and each becomes a scene object of its own under city.Root.
 */
#include <algorithm>
#include <cmath>

#include "content/city/ground/ground.h"
#include "content/kit/colour.h"
#include "content/kit/shapes.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace content::city {

using engine::Vec2;
using engine::Vec3;
using engine::Vec4;
using kit::Rgb;
using kit::Shade;

namespace {

// The beach's side of the island slopes into the sea instead of ending at a wall.
bool BeachShore(const CityPlan& plan, Vec2 p) {
    // Shore points lie outside the ring, so p is first pulled back to the nearest point of the
    // ring's square: (0, IslandHalf) is looked up as (0, RingHalf). Where no district is found the
    // shore counts as walled.
    const PlanDistrict* d = plan.DistrictAt(glm::clamp(p, Vec2(-plan.RingHalf), Vec2(plan.RingHalf)));
    return d && d->Style == DistrictStyle::Beach;
}

// a and b must differ, since the direction between them is normalized. Rails run the full length,
// so pieces that share an end point join without a break.
void Railing(Site& site, Vec2 a, Vec2 b) {
    const Vec4 post = Rgb(0xF0E6D2), rail = Rgb(0x35504F);
    const Vec2 u = glm::normalize(b - a);
    const float length = glm::distance(a, b);
    // Posts are counted from a, and b gets one only when the length is a multiple of 4. A 25 m
    // piece has seven, at 0 to 24 m, and the next piece starts with its own post 1 m further on.
    for (float d = 0; d <= length; d += 4) {
        const Vec2 p = a + u * d;
        kit::Box(site[Plain], {p.x, KerbHeight + 0.5f, p.y}, {0.18f, 1.0f, 0.18f}, post, post,
                 kit::AllFaces & ~kit::FaceBottom);
    }
    for (float y : {0.55f, 1.05f}) kit::Tube(site[Plain], {{a.x, y, a.y}, {b.x, y, b.y}}, 0.04f, 4, rail);
}

// Stairs down the sea wall: the way out of deep water.
void SeaStairs(CityContext& city, Vec2 at, Vec2 outward, const std::string& name) {
    Site site;
    // The flight runs beside the wall, not out to sea: outward (0, 1) gives along (1, 0).
    const Vec2 along{outward.y, -outward.x};
    const Vec4 stone = Rgb(0xC8BCA8);
    for (int i = 0; i < 9; ++i) {
        // Each step is 0.3 m thick and 0.3 m lower than the one before, so its top is level with
        // the underside of its neighbour and no gap opens. The ninth step's top is 2.4 m below the
        // kerb height.
        const float top = KerbHeight - 0.3f * static_cast<float>(i);
        const Vec2 c = at + outward * 1.0f + along * (static_cast<float>(i) * 0.45f);
        // The 2 m side points away from the wall. With the centre 1 m out, a step spans 0 to 2 m
        // from the edge of the land.
        const Vec3 size = std::abs(outward.x) > 0.5f ? Vec3(2.0f, 0.3f, 0.45f) : Vec3(0.45f, 0.3f, 2.0f);
        kit::Box(site[Plain], {c.x, top - 0.15f, c.y}, size, Shade(stone, 0.9f), stone);
        city.Solid(name + " step " + std::to_string(i), {c.x, top - 0.15f, c.y}, size, "Terrain");
    }
    city.Mesh.Commit(site, at);
}

}  // namespace

// city.Holes must be filled before this runs, because the plate is cut around the holes as it is
// built.
void BuildShore(CityContext& city) {
    const CityPlan& plan = city.Plan;
    // inner is the outer edge of the ring road and outer the edge of the land; the promenade band
    // fills the space between them.
    const float inner = plan.RingHalf + plan.RingWidth / 2, outer = plan.IslandHalf;
    const Vec4 paving = Rgb(0xD2C2AA), wall = Rgb(0xBFB3A0), sand = Rgb(0xE9D7A8), asphalt = Rgb(0x6D6E78);
    // Under everything inside the shore: a plate a little below the roads, so no gap between a
    // block and a road ever shows the sky.
    for (float x = -inner; x < inner; x += 25)
        for (float z = -inner; z < inner; z += 25) {
            Site site;
            // The last piece is trimmed to the edge. If inner were 310, the pieces would start at
            // -310 and the last, from 290, would be 20 m wide.
            const float w = std::min(25.0f, inner - x), d = std::min(25.0f, inner - z);
            // Never a lid over a hole (the lake, a metro well).
            for (const PlanRect& p : CutAround({x, z, x + w, z + d}, city.Holes))
                kit::Flat(site[Plain], p.X0, p.Z0, p.X1 - p.X0, p.Z1 - p.Z0, -0.04f, Shade(asphalt, 0.9f));
            city.Mesh.Commit(site, {x + w / 2, z + d / 2});
        }
    // The promenade band all round, 25 m pieces; on the beach side it gives way to sand.
    for (int side = 0; side < 4; ++side) {
        for (float t = -outer; t < outer; t += 25) {
            const float t1 = std::min(outer, t + 25);
            PlanRect band;
            Vec2 outward;
            switch (side) {
                case 0:
                    band = {t, -outer, t1, -inner}, outward = {0, -1};
                    break;
                case 1:
                    band = {inner, t, outer, t1}, outward = {1, 0};
                    break;
                case 2:
                    band = {t, inner, t1, outer}, outward = {0, 1};
                    break;
                default:
                    band = {-outer, t, -inner, t1}, outward = {-1, 0};
                    break;
            }
            // Corners belong to the south and north bands.
            if ((side == 1 || side == 3) && (t1 <= -inner || t >= inner)) {
                band.Z0 = std::max(band.Z0, -inner);
                band.Z1 = std::min(band.Z1, inner);
                if (band.Z1 <= band.Z0) continue;
            }
            const Vec2 mid = band.Centre();
            // The middle of the piece decides for all of it, so sand and paving change over only
            // at a border between pieces.
            const bool beach = BeachShore(plan, mid);
            Site site;
            kit::Flat(site[Plain], band.X0, band.Z0, band.X1 - band.X0, band.Z1 - band.Z0, KerbHeight,
                      beach ? sand : Shade(paving, city.Range(0.95f, 1.0f)));
            // The coarse level keeps the plain paving colour, without the small random shade of
            // the fine one.
            kit::Flat(site.Coarse[Plain], band.X0, band.Z0, band.X1 - band.X0, band.Z1 - band.Z0, KerbHeight,
                      beach ? sand : paving);
            // The edge of the land: a sea wall down to the sea floor, or the beach's slope.
            const Vec2 along{outward.y, -outward.x};
            // The south and north bands run along x, the other two along z. These two values and
            // edgePoint hide that difference, so the code below can treat all four sides alike.
            const float edgeT0 = side == 0 || side == 2 ? band.X0 : band.Z0;
            const float edgeT1 = side == 0 || side == 2 ? band.X1 : band.Z1;
            auto edgePoint = [&](float t) {
                return side == 0 || side == 2 ? Vec2(t, outward.y * outer) : Vec2(outward.x * outer, t);
            };
            const Vec2 e0 = edgePoint(edgeT0), e1 = edgePoint(edgeT1);
            if (beach) {
                const float reach = 70;
                const Vec2 f0 = e0 + outward * reach, f1 = e1 + outward * reach;
                site[Plain].QuadFacing({e0.x, KerbHeight, e0.y}, {e1.x, KerbHeight, e1.y}, {f1.x, -3.0f, f1.y},
                                       {f0.x, -3.0f, f0.y}, sand, Shade(sand, 0.8f), {0, 1, 0});
                site.Coarse[Plain].QuadFacing({e0.x, KerbHeight, e0.y}, {e1.x, KerbHeight, e1.y}, {f1.x, -3.0f, f1.y},
                                              {f0.x, -3.0f, f0.y}, sand, sand, {0, 1, 0});
                // Halfway down the slope, in plan. The collider's centre is set half its 1 m
                // thickness below the sand's height there, so its top face meets the visible
                // surface at that point.
                const Vec2 c = (e0 + e1) * 0.5f + outward * (reach / 2);
                // The angle comes from the same drop and reach as the drawn quad, so a change to
                // either must reach both. A drop of 3 m over 70 m alone would be about 2.5
                // degrees.
                const float drop = KerbHeight + 3.0f, slope = glm::degrees(std::atan2(drop, reach));
                auto& solid = city.Solid(
                    "Beach slope", {c.x, (KerbHeight - 3.0f) / 2 - 0.5f, c.y},
                    side == 0 || side == 2 ? Vec3(edgeT1 - edgeT0, 1, reach + 1) : Vec3(reach + 1, 1, edgeT1 - edgeT0),
                    "Terrain");
                // Tilt the slab down towards the sea.
                solid.SetRotation(side == 0   ? engine::Euler({-slope, 0, 0})
                                  : side == 2 ? engine::Euler({slope, 0, 0})
                                  : side == 1 ? engine::Euler({0, 0, slope})
                                              : engine::Euler({0, 0, -slope}));
            } else {
                // The points at the sea floor come first and take the first colour, so the wall
                // darkens with depth.
                site[Plain].QuadFacing({e0.x, SeaFloor, e0.y}, {e1.x, SeaFloor, e1.y}, {e1.x, KerbHeight, e1.y},
                                       {e0.x, KerbHeight, e0.y}, Shade(wall, 0.55f), wall, {outward.x, 0, outward.y});
                site.Coarse[Plain].QuadFacing({e0.x, SeaFloor, e0.y}, {e1.x, SeaFloor, e1.y}, {e1.x, KerbHeight, e1.y},
                                              {e0.x, KerbHeight, e0.y}, wall, wall, {outward.x, 0, outward.y});
                Railing(site, e0 - outward * 0.4f, e1 - outward * 0.4f);
            }
            // The slope or wall is filed with its band under the band's centre, even though the
            // beach reaches 70 m further out.
            city.Mesh.Commit(site, mid);
        }
    }
    // The island is solid ground down to the sea floor; the beach's slabs and the blocks lie on it.
    city.SolidGround("Island", {-outer, -outer, outer, outer}, SeaFloor, 0);
    // The box is 1 m thick and centred half a metre down, which puts its top exactly at SeaFloor.
    city.Solid("Sea floor", {0, SeaFloor - 0.5f, 0}, {3000, 1, 3000}, "Terrain");
    // Stairs out of the water every so often along the walls.
    int stairs = 0;
    for (int side = 0; side < 4; ++side)
        for (float t : {-300.0f, -60.0f, 200.0f}) {
            const Vec2 outward = side == 0   ? Vec2(0, -1)
                                 : side == 1 ? Vec2(1, 0)
                                 : side == 2 ? Vec2(0, 1)
                                             : Vec2(-1, 0);
            const Vec2 at = side == 0 || side == 2 ? Vec2(t, outward.y * outer) : Vec2(outward.x * outer, t);
            // The district is sampled 40 m inland of the edge. Beach needs no stairs, and since
            // the counter rises only for flights that are built, their names stay numbered without
            // gaps.
            if (BeachShore(plan, at - outward * 40.0f)) continue;
            SeaStairs(city, at, outward, "Sea stairs " + std::to_string(++stairs));
        }
}

void BuildSea(CityContext& city) {
    const float outer = city.Plan.IslandHalf;
    // Near water is clear over a dark floor; far out the sea is one opaque, glossy sheet.
    auto water = engine::Material::Create("Water");
    water->SetFloat("_Gloss", 0.9f);
    kit::MeshBuilder near, floor, far;
    const Vec4 sea = Rgb(0x2F8AA4), deep = Rgb(0x1E5C6E);
    const float reach = 700, cell = 50;
    for (float x = -reach; x < reach; x += cell)
        for (float z = -reach; z < reach; z += cell) {
            // Only cells wholly under the island are dropped. With outer at 420, the cell from 400
            // to 450 stays, so the water still meets the shore.
            if (x >= -outer && x + cell <= outer && z >= -outer && z + cell <= outer) continue;
            kit::Flat(near, x, z, cell, cell, SeaLevel, sea);
            kit::Flat(floor, x, z, cell, cell, SeaFloor, deep);
        }
    const float horizon = 4000, big = 400;
    for (float x = -horizon; x < horizon; x += big)
        for (float z = -horizon; z < horizon; z += big) {
            if (x >= -reach && x + big <= reach && z >= -reach && z + big <= reach) continue;
            kit::Flat(far, x, z, big, big, SeaLevel, Shade(sea, 0.92f));
        }
    // Each builder is passed once, as Take hands its contents to the mesh. These sheets and hills
    // cast no shadows.
    auto add = [&](const char* name, kit::MeshBuilder& b, std::shared_ptr<engine::Material> m) {
        auto& object = city.World.CreateObject(name);
        object.SetParent(&city.Root, false);
        object.Add<engine::MeshRenderer>(engine::Mesh::Create(b.Take()), m).CastShadows = false;
    };
    add("Sea floor", floor, city.Mesh.Material(Plain));
    add("Open sea", far, city.Mesh.Material(Glass));
    add("Sea", near, water);
    // Far hills on other islands close the view over the sea.
    kit::MeshBuilder hills;
    for (int i = 0; i < 14; ++i) {
        // Hills are spaced about 0.449 rad apart and each shifts by at most 0.15, so two
        // neighbours stay at least 0.149 rad apart in angle and never swap places.
        const float angle = static_cast<float>(i) / 14 * 6.2832f + city.Range(-0.15f, 0.15f);
        const float distance = city.Range(1700, 2400), r = city.Range(180, 360);
        // The centre is sunk by 0.55 r, from 99 m for the smallest hill to 198 m for the largest,
        // to keep its base below the water.
        const Vec3 c{std::cos(angle) * distance, -r * 0.55f, std::sin(angle) * distance};
        // The colour function turns a height from -1 to 1 into a blend from 0 to 1.
        kit::Blob(hills, c, {r * 1.6f, r, r * 1.3f}, 0.22f, 100u + static_cast<std::uint32_t>(i),
                  [](float h) { return kit::Mix(Rgb(0x4E7F6A), Rgb(0x8FAE7E), 0.5f + 0.5f * h); });
    }
    add("Far hills", hills, city.Mesh.Material(Plain));
    // The water the player can swim in: a trigger whose own height is the surface, on all sides.
    for (int side = 0; side < 4; ++side) {
        const float depth = SeaLevel - SeaFloor;
        // The four boxes form a square frame from outer - 80 to reach. Sides 0 and 2 take the full
        // width with the corners, and the other two are shortened to fit between them without
        // overlap.
        const Vec3 size = side % 2 == 0 ? Vec3(2 * reach, depth, reach - outer + 80)
                                        : Vec3(reach - outer + 80, depth, 2 * outer - 160);
        // This is the midpoint between the frame's inner and outer edges: with outer at 400 it is
        // 510, and the 380 m deep box spans 320 to 700.
        const float offset = (outer - 80 + reach) / 2;
        const Vec3 at = side == 0   ? Vec3(0, SeaLevel, -offset)
                        : side == 1 ? Vec3(offset, SeaLevel, 0)
                        : side == 2 ? Vec3(0, SeaLevel, offset)
                                    : Vec3(-offset, SeaLevel, 0);
        auto& trigger = city.Trigger(city.Markers, "Sea water", at, size, "Water");
        // The object stays at SeaLevel while its box moves down by half its depth, filling the
        // space from SeaFloor to the surface. Without this, half the volume would stand above the
        // water. It relies on city.Trigger giving the object a BoxCollider.
        trigger.Get<engine::BoxCollider>()->SetCenter({0, -depth / 2, 0});
    }
}

}  // namespace content::city
