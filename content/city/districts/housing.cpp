// Housing: blocks of flats, five to eight storeys, round green courts; a school with its yard and a
// ball court in one block.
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

namespace {

// Flats picks with style % 5, so that number has to follow the table's length.
const std::uint32_t Plasters[] = {0xF2E8D6, 0xE4B49C, 0xA9BAC6, 0xEED9B4, 0x9DBFB4};

// A slab of flats along the frame's edge: rows of windows, balconies stacked in bays.
void Flats(Site& s, float length, int floors, int style) {
    // Both values are repeated in BuildHousingBlock: the depth as the corner inset and in the
    // collider, the height formula for the collider. Change them together. Five floors give 16 m,
    // three metres each plus one.
    const float depth = 14, h = static_cast<float>(floors) * 3.0f + 1;
    const Vec4 wall = Rgb(Plasters[style % 5]);
    kit::Box(s[Plain], {length / 2, h / 2, -depth / 2}, {length, h, depth}, wall, Rgb(0xB8B0A2),
             kit::AllFaces & ~kit::FaceBottom);
    kit::Box(s.Coarse[Plain], {length / 2, h / 2, -depth / 2}, {length, h, depth}, Shade(wall, 0.9f), Rgb(0xB8B0A2),
             kit::AllFaces & ~kit::FaceBottom);
    for (int f = 0; f < floors; ++f) {
        const float y = 1.8f + static_cast<float>(f) * 3.0f;
        s.Coarse[Plain].Panel({0.8f, y}, {length - 0.8f, y + 1.5f}, 0.03f, Rgb(0x3A5468), Rgb(0x5C7C94));
        // The rear window band; its corners run in the opposite x direction to the front's because
        // it faces -z. It lies 3 cm off the wall, so it does not share the wall's plane.
        s.Coarse[Plain].QuadFacing({length - 0.8f, y, -depth - 0.03f}, {0.8f, y, -depth - 0.03f},
                                   {0.8f, y + 1.5f, -depth - 0.03f}, {length - 0.8f, y + 1.5f, -depth - 0.03f},
                                   Rgb(0x3A5468), Rgb(0x5C7C94), {0, 0, -1});
        s[Glass].QuadFacing({length - 0.8f, y, -depth - 0.02f}, {0.8f, y, -depth - 0.02f},
                            {0.8f, y + 1.5f, -depth - 0.02f}, {length - 0.8f, y + 1.5f, -depth - 0.02f}, Rgb(0x22384C),
                            Rgb(0x5C8AA6), {0, 0, -1});
        // One long glass ribbon per floor, with the balcony slabs over it in every other bay.
        s[Glass].Panel({0.8f, y}, {length - 0.8f, y + 1.5f}, 0.02f, Rgb(0x22384C), Rgb(0x5C8AA6));
        // A balcony takes 3.4 m of each 8 m bay, and the limit keeps the last one within the
        // length of the slab.
        for (float x = 3; x < length - 4; x += 8) {
            kit::Box(s.Detail[Plain], {x + 1.5f, y - 0.1f, 0.6f}, {3.4f, 0.16f, 1.2f}, Rgb(0xF6EEDC));
            kit::Box(s.Detail[Plain], {x + 1.5f, y + 0.35f, 1.18f}, {3.4f, 0.9f, 0.06f}, Shade(wall, 0.8f));
        }
    }
    kit::Box(s[Plain], {length / 2, h + 0.3f, -depth / 2}, {length + 0.4f, 0.6f, depth + 0.4f}, Rgb(0xE8DCC4));
}

}  // namespace

void BuildHousingBlock(CityContext& city, const Block& block) {
    BuildBlockGround(city, block, Rgb(0x86AC66), false);
    DressSidewalks(city, block, true, false);
    const bool school = block.Raised.Contains(city.Plan.Place("SchoolYard").At);
    int style = block.Index * 3;
    // The inset of 14 m, plus the 2 m start offset below, begins the side slabs 16 m from the
    // corner, exactly where the slabs along x end with their 2 m set-back and 14 m depth.
    for (const Frontage& f : Frontages(block.Lot, 14)) {
        if (school && f.Out.y > 0.5f) continue;  // the school's yard opens to the north
        // An edge of 100 m gets two slabs of 44 m, from 2 to 46 and from 52 to 96. Anything under
        // 90 m gets one, and the edge must be longer than 6 m to leave it any length.
        const int slabs = std::max(1, static_cast<int>(f.Length / 45));
        const float each = f.Length / static_cast<float>(slabs);
        for (int i = 0; i < slabs; ++i) {
            const float x = static_cast<float>(i) * each + 2, length = each - 6;
            // Pick(1) can only give 0, so a school has three floors; flats get five to eight.
            const int floors = (school ? 3 : 5) + city.Pick(school ? 1 : 4);
            Site s;
            InFrame(s, f.Place * kit::Translate({x, 0, -2}), [&] { Flats(s, length, floors, style++); });
            const float h = static_cast<float>(floors) * 3.0f + 1;
            // The -2 m shift given to InFrame is not part of f.Place, so it is added here: 2 m of
            // set-back plus half the 14 m depth makes -9. The commit point below uses the same 9
            // m.
            BuildingSolid(city, f, {x + length / 2, h / 2, -9}, {length, h, 14}, school ? "School" : "Flats");
            city.Mesh.Commit(s, f.Start + f.Along * (x + length / 2) - f.Out * 9.0f);
        }
    }
    const Vec2 c = block.Lot.Centre();
    Site court;
    if (school) {
        // The ball court: a painted pitch with two hoops.
        const Vec4 pitch = Rgb(0xC2473A), line = Rgb(0xF0E9DA);
        kit::Flat(court[Plain], c.x - 15, c.y - 8, 30, 16, KerbHeight + 0.01f, pitch);
        // The line lies 1 cm above the pitch, which is itself 1 cm above the ground, so the three
        // layers do not flicker.
        kit::Flat(court[Plain], c.x - 0.05f, c.y - 8, 0.1f, 16, KerbHeight + 0.02f, line);
        for (float sx : {-1.0f, 1.0f}) {
            kit::Lathe(court[Plain], {c.x + sx * 14, KerbHeight, c.y}, {{0.08f, 0}, {0.08f, 3.2f}}, 6, Rgb(0x35504F),
                       60);
            kit::Box(court[Plain], {c.x + sx * 13.8f, KerbHeight + 3.3f, c.y}, {0.1f, 1.0f, 1.6f}, line);
            city.Solid("Hoop post", {c.x + sx * 14, KerbHeight + 1.6f, c.y}, {0.2f, 3.2f, 0.2f}, "SimpleStaticObject");
        }
    } else {
        // Paths across the court, a play corner and trees in rows.
        const float hx = (block.Lot.X1 - block.Lot.X0) / 2 - 22, hz = (block.Lot.Z1 - block.Lot.Z0) / 2 - 22;
        // With hx and hz at half the lot less 22 m, the paths stay 6 m clear of the slabs' inner
        // faces. A lot 100 m wide gives hx = 28. Sides must exceed 44 m, or the lengths turn
        // negative.
        kit::Flat(court[Plain], c.x - 1.5f, c.y - hz, 3, 2 * hz, KerbHeight + 0.01f, Rgb(0xE0CFA8));
        kit::Flat(court[Plain], c.x - hx, c.y - 1.5f, 2 * hx, 3, KerbHeight + 0.01f, Rgb(0xE0CFA8));
        kit::Flat(court[Plain], c.x + 5, c.y + 5, 10, 8, KerbHeight + 0.012f, Rgb(0xD98A68));
        kit::Box(court[Plain], {c.x + 9, KerbHeight + 1.1f, c.y + 9}, {0.8f, 2.2f, 4}, Rgb(0xE8AC3A));
        kit::Box(court[Plain], {c.x + 7, KerbHeight + 1.0f, c.y + 7}, {2.4f, 0.1f, 0.1f}, Rgb(0x2A7F80));
        for (int i = 0; i < 14; ++i) {
            const Vec2 p = c + Vec2(city.Range(-hx, hx), city.Range(-hz, hz));
            // Keeps trees off both paths and out of the play corner with a margin round it. A
            // rejected spot is not tried again, so 14 is the most a court can get.
            if (std::abs(p.x - c.x) < 3 || std::abs(p.y - c.y) < 3 ||
                (p.x > c.x + 3 && p.y > c.y + 3 && p.x < c.x + 17 && p.y < c.y + 15))
                continue;
            // Multiplying by 41, more than the 14 tries, keeps the seeds of different blocks from
            // overlapping.
            Tree(court, {p.x, KerbHeight, p.y}, 1.3f, static_cast<std::uint32_t>(block.Index * 41 + i));
            // Tree receives only the Site, so the trunk's collider is added here.
            city.Solid("Court tree", {p.x, KerbHeight + 1.5f, p.y}, {0.4f, 3, 0.4f}, "SimpleStaticObject");
        }
        Bench(court, {c.x, KerbHeight, c.y}, 0);
    }
    // Both kinds of court are committed here as one Site, so anything drawn into it has to come
    // before this call.
    city.Mesh.Commit(court, c);
    // A garden wall along the path and a bin shelter, or, at the school, beside the pitch.
    VaultObstacles(city, block.Lot, school ? c + Vec2(0, 11) : c + Vec2(-10, -2.6f), {1, 0}, Rgb(0xE0CFA8),
                   Rgb(0x9DBFB4));
}

}  // namespace content::city
