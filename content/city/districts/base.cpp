// The military base: a high fence, round-roofed hangars, a landing pad with its mark and the
// control tower (a landmark).
#include <cmath>

#include "content/city/districts/districts.h"
#include "content/city/props/street_props.h"
#include "content/kit/colour.h"
#include "content/kit/shapes.h"

namespace content::city {

using engine::Vec2;
using engine::Vec3;
using engine::Vec4;
using kit::Rgb;
using kit::Shade;

// Works from the lot inwards: ground, fence, pad, barracks, towers, then hangars, with a separate
// Site for each structure, committed at that structure's own position. Meshes and colliders come
// from separate calls that repeat the same numbers, so a change of size has to be made in both.
void BuildBaseBlock(CityContext& city, const Block& block) {
    BuildBlockGround(city, block, Rgb(0x8E9482), true);
    const PlanRect& lot = block.Lot;
    const Vec4 olive = Rgb(0x5E6B4A), fence = Rgb(0x9AA4A6);
    // A corner depth of 0 lets the two edges along z run the full depth of the lot, so the fence
    // runs meet at the corners.
    for (const Frontage& f : Frontages(lot, 0)) {
        Site s;
        InFrame(s, f.Place, [&] {
            // Posts step 3 m from the frame's origin, so the last can fall short of the end: on a
            // 100 m edge it stands at 99 m, while the rails cover all 100 m.
            for (float x = 0; x <= f.Length; x += 3) kit::Box(s[Plain], {x, 1.6f, -0.3f}, {0.1f, 3.2f, 0.1f}, fence);
            for (float y : {0.3f, 1.6f, 3.1f})
                kit::Box(s[Plain], {f.Length / 2, y, -0.3f}, {f.Length, 0.06f, 0.06f}, fence);
            // Barbed wire along the top, on leaning arms.
            for (float x = 0; x <= f.Length; x += 3) kit::Box(s[Plain], {x, 3.35f, -0.1f}, {0.05f, 0.4f, 0.4f}, fence);
            kit::Tube(s[Plain], {{0, 3.5f, 0.05f}, {f.Length, 3.5f, 0.05f}}, 0.03f, 3, Rgb(0x5A5E64));
        });
        // Called outside InFrame because BuildingSolid applies f.Place itself; the centre is
        // therefore in the same local space as the posts. The box stops at 3.2 m, below the wire.
        BuildingSolid(city, f, {f.Length / 2, 1.6f, -0.3f}, {f.Length, 3.2f, 0.2f}, "Base fence");
        city.Mesh.Commit(s, f.Start + f.Along * (f.Length / 2));
    }
    const bool pad = block.Raised.Contains(city.Plan.Place("HelicopterPad").At);
    const Vec2 c = lot.Centre();
    if (pad) {
        Site s;
        const Vec2 p = city.Plan.Place("HelicopterPad").At;
        kit::Lathe(s[Plain], {p.x, KerbHeight, p.y}, {{11, 0}, {11, 0.1f}}, 20, Rgb(0x5A5E64), 0);
        const Vec4 paint = Rgb(0xF0E9DA);
        // Two uprights and a crossbar form an H. The bar spans exactly the 4 m between the
        // uprights, and the paint lies 1 cm above the pad's 0.1 m rim.
        kit::Flat(s[Plain], p.x - 3, p.y - 4, 1, 8, KerbHeight + 0.11f, paint);
        kit::Flat(s[Plain], p.x + 2, p.y - 4, 1, 8, KerbHeight + 0.11f, paint);
        kit::Flat(s[Plain], p.x - 2, p.y - 0.5f, 4, 1, KerbHeight + 0.11f, paint);
        city.Mesh.Commit(s, p);
    }
    // Barracks along the back of the lot, and a watch tower on each corner.
    for (float x = lot.X0 + 14; x < lot.X1 - 30; x += 34) {
        Site s;
        // The centre is 13 m past x, so a barrack covers x to x + 26 and leaves 8 m before the
        // next. On a lot from 0 to 100, x takes 14 and 48, giving 14 to 40 and 48 to 74.
        const Vec3 b{x + 13, KerbHeight, lot.Z0 + 12};
        kit::Box(s[Plain], b + Vec3(0, 2, 0), {26, 4, 9}, Rgb(0xC9C2B4), Rgb(0x6E7A5A),
                 kit::AllFaces & ~kit::FaceBottom);
        kit::Box(s.Coarse[Plain], b + Vec3(0, 2, 0), {26, 4, 9}, Rgb(0xC9C2B4), Rgb(0x6E7A5A),
                 kit::AllFaces & ~kit::FaceBottom);
        // The panes sit 2 cm in front of the wall, which is at 4.5 m, so the two surfaces do not
        // flicker against each other.
        for (float wx = -11; wx < 12; wx += 3.5f)
            for (float side : {-1.0f, 1.0f})
                s[Glass].QuadFacing(b + Vec3(wx - 0.6f, 1.4f, side * 4.52f), b + Vec3(wx + 0.6f, 1.4f, side * 4.52f),
                                    b + Vec3(wx + 0.6f, 2.6f, side * 4.52f), b + Vec3(wx - 0.6f, 2.6f, side * 4.52f),
                                    Rgb(0x22384C), Rgb(0x5C8AA6), {0, 0, side});
        city.Solid("Barracks", b + Vec3(0, 2, 0), {26, 4, 9}, "ComplexStaticObject");
        city.Mesh.Commit(s, {b.x, b.z});
    }
    for (int corner = 0; corner < 4; ++corner) {
        Site s;
        // The low bit of the corner number picks the x side and the next bit the z side: corner 2
        // is X0 with Z1. The tower stands 3 m inside both edges.
        const Vec3 t{corner % 2 ? lot.X1 - 3 : lot.X0 + 3, KerbHeight, corner / 2 ? lot.Z1 - 3 : lot.Z0 + 3};
        for (float dx : {-1.2f, 1.2f})
            for (float dz : {-1.2f, 1.2f}) kit::Box(s[Plain], t + Vec3(dx, 3.5f, dz), {0.2f, 7, 0.2f}, Rgb(0x5E6B4A));
        kit::Box(s[Plain], t + Vec3(0, 7.5f, 0), {3.4f, 2, 3.4f}, Rgb(0x6E7A5A), Rgb(0x4E5A3A));
        kit::Box(s.Coarse[Plain], t + Vec3(0, 4.5f, 0), {2.6f, 9, 2.6f}, Rgb(0x6E7A5A));
        // One box as wide as the outer faces of the legs, so the space between them is closed to
        // the player.
        city.Solid("Watch tower", t + Vec3(0, 4.3f, 0), {2.6f, 8.6f, 2.6f}, "ComplexStaticObject");
        city.Mesh.Commit(s, {t.x, t.z});
    }
    // Hangars with half-round roofs in a row.
    // Concrete barriers and sandbags by the north fence.
    VaultObstacles(city, block.Lot, {lot.X0 + 20, lot.Z1 - 14}, {1, 0}, Rgb(0xBFB8AA), Rgb(0xB5A27A));
    const int hangars = pad ? 1 : 2;
    for (int i = 0; i < hangars; ++i) {
        // With the pad on the block, the single hangar moves 20 m towards low z. Without it, the
        // two cover X0 + 14 to X0 + 46 and X0 + 64 to X0 + 96, so the lot must be wider than 96 m
        // to hold both.
        const Vec2 at{lot.X0 + 30 + static_cast<float>(i) * 50, c.y + (pad ? -20.0f : 0.0f)};
        Site s;
        std::vector<kit::Ring> rings;
        kit::Ring arch;
        for (int k = 0; k <= 10; ++k) {
            // Eleven points over half a turn trace an arch 32 m wide and 12 m high: k = 0 is the
            // foot at +16 m, k = 5 the top. Their z stays 0 until the copies below set it.
            const float a = 3.14159f * static_cast<float>(k) / 10;
            arch.push_back({at.x + 16 * std::cos(a), KerbHeight + 12 * std::sin(a), 0});
        }
        for (float z : {-22.0f, 22.0f}) {
            kit::Ring r = arch;
            for (Vec3& p : r) p.z = at.y + z;
            rings.push_back(r);
        }
        kit::LoftOptions options;
        options.Color = [&](int, int k) { return Shade(olive, 0.9f + 0.02f * static_cast<float>(k % 5)); };
        kit::Loft(s[Plain], rings, options);
        kit::Box(s[Plain], {at.x, KerbHeight + 4, at.y + 22.05f}, {18, 8, 0.1f}, Rgb(0x3F4A36));
        // The far mesh and the collider both use the arch's bounding box, so collision follows the
        // box and not the curve.
        kit::Box(s.Coarse[Plain], {at.x, KerbHeight + 6, at.y}, {32, 12, 44}, olive);
        city.Solid("Hangar", {at.x, KerbHeight + 6, at.y}, {32, 12, 44}, "ComplexStaticObject");
        city.Mesh.Commit(s, at);
    }
}

}  // namespace content::city
