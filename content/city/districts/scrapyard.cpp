// Scrapyard: rust-coloured ground, stacks of flattened wrecks, barrels, corrugated fences, and
// ramps built of scrap for jumps; the chimneys stand as its landmark.
#include <cmath>

#include "content/city/districts/districts.h"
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

// Picks from this table use the literal 6, so its length and those calls must change together.
const std::uint32_t Rust[] = {0x8A4A2E, 0xA8603A, 0x6E5A4A, 0xB56A54, 0x5F6E6A, 0x9A7A58};

// Both boxes are laid out round the origin, so the transform has to be in force while they are
// built; a keeps the result of At alive until the end. The cabin starts at 0.85 m, 5 cm inside the
// 0.9 m body, which leaves no gap.
void Wreck(Site& s, Vec3 at, float yaw, Vec4 colour) {
    auto a = s[Plain].At(kit::Translate(at) * kit::RotateY(yaw));
    kit::Box(s[Plain], {0, 0.45f, 0}, {4.2f, 0.9f, 1.8f}, colour, Shade(colour, 1.1f),
             kit::AllFaces & ~kit::FaceBottom);
    kit::Box(s[Plain], {-0.2f, 1.05f, 0}, {2.2f, 0.4f, 1.6f}, Shade(colour, 0.8f), Rgb(0x3A3A3A),
             kit::AllFaces & ~kit::FaceBottom);
}

}  // namespace

void BuildScrapyardBlock(CityContext& city, const Block& block) {
    BuildBlockGround(city, block, Rgb(0x9A8A74), false);
    const PlanRect& lot = block.Lot;
    // A corrugated fence round the yard with a gate on the street side.
    for (const Frontage& f : Frontages(lot, 0)) {
        Site s;
        InFrame(s, f.Place, [&] {
            for (float x = 0; x < f.Length; x += 2.5f) {
                if (std::abs(x - f.Length / 2) < 5) continue;
                // Corrugated sheets, seen from the street and from the yard.
                const Vec4 sheet = Rgb(static_cast<int>(x / 2.5f) % 2 ? 0x8C9AA0 : 0x7E8A8E);
                // The two faces lie 8 cm apart, on the front and back of the single box that
                // replaces them from afar.
                s[Plain].Panel({x, 0}, {x + 2.45f, 2.4f}, -0.46f, Shade(sheet, 0.85f), sheet);
                s[Plain].QuadFacing({x, 0, -0.54f}, {x + 2.45f, 0, -0.54f}, {x + 2.45f, 2.4f, -0.54f},
                                    {x, 2.4f, -0.54f}, Shade(sheet, 0.7f), Shade(sheet, 0.9f), {0, 0, -1});
            }
            kit::Box(s.Coarse[Plain], {f.Length / 2, 1.2f, -0.5f}, {f.Length, 2.4f, 0.08f}, Rgb(0x8C9AA0));
        });
        for (float side : {-1.0f, 1.0f}) {
            // The solids leave a 10 m opening: a 60 m side gets two 25 m lengths centred at 12.5
            // and 47.5. A side must be longer than 10 m for len to stay positive.
            const float len = f.Length / 2 - 5;
            BuildingSolid(city, f, {f.Length / 2 + side * (5 + len / 2), 1.2f, -0.5f}, {len, 2.4f, 0.1f}, "Fence");
        }
        city.Mesh.Commit(s, f.Start + f.Along * (f.Length / 2));
    }
    // Stacks of wrecks in rows, with barrels between them.
    for (float x = lot.X0 + 10; x < lot.X1 - 8; x += 9) {
        // This is the reverse of the test in the inner loop, so a far row is built only where
        // stacks can stand. The lane it leaves free holds the ramp.
        if (std::abs(x - lot.Centre().x) >= 6) {
            Site row;
            // One box stands for a whole row from afar. Its 3.2 m height is about the middle of
            // the stacks' range, 1.3 to 5.2 m.
            kit::Box(row.Coarse[Plain], {x, KerbHeight + 1.6f, (lot.Z0 + lot.Z1) / 2},
                     {4.2f, 3.2f, lot.Z1 - lot.Z0 - 20}, Rgb(Rust[city.Pick(6)]), Rgb(0x6E5A4A),
                     kit::AllFaces & ~kit::FaceBottom);
            city.Mesh.Commit(row, {x, (lot.Z0 + lot.Z1) / 2});
        }
        for (float z = lot.Z0 + 10; z < lot.Z1 - 8; z += 6) {
            // The random draw comes first, so it is made even in the free lane; swapping the two
            // tests would shift every later draw and change the yard's layout.
            if (city.Random.Value() < 0.2f || std::abs(x - lot.Centre().x) < 6) continue;
            Site s;
            const int stack = 1 + city.Pick(4);
            // Near: each wreck with its cabin; further off the stack is one rusty block.
            for (int k = 0; k < stack; ++k)
                Wreck(s, {x + city.Range(-0.3f, 0.3f), KerbHeight + 1.3f * static_cast<float>(k), z},
                      city.Range(-12, 12), Rgb(Rust[city.Pick(6)]));
            kit::Box(s[Plain], {x, KerbHeight + 0.65f * static_cast<float>(stack), z},
                     {4.0f, 1.3f * static_cast<float>(stack) - 0.1f, 1.7f}, Rgb(Rust[city.Pick(6)]), Rgb(0x6E5A4A),
                     kit::AllFaces & ~kit::FaceBottom);
            // One upright box serves the whole stack and ignores each wreck's small shift and
            // turn. Three wrecks give a box 3.9 m high, centred 1.95 m above the ground.
            city.Solid("Wreck stack", {x, KerbHeight + 0.65f * static_cast<float>(stack), z},
                       {4.2f, 1.3f * static_cast<float>(stack), 1.9f}, "ComplexStaticObject");
            if (city.Random.Value() < 0.5f) {
                // Half of the 6 m step along the row puts the barrel between this stack and the
                // next.
                const Vec3 b{x + 4, KerbHeight, z + 3};
                kit::Lathe(s.Detail[Plain], b, {{0.3f, 0}, {0.3f, 0.9f}, {0.0f, 0.92f}}, 7, Rgb(0x2A7F80), 30);
                city.Solid("Barrel", b + Vec3(0, 0.45f, 0), {0.6f, 0.9f, 0.6f}, "SimpleStaticObject");
            }
            city.Mesh.Commit(s, {x, z});
        }
    }
    // A scrap ramp for jumps: a sloped deck on a pile of wrecks.
    Site ramp;
    const Vec2 c = lot.Centre();
    const float length = 14, rise = 3.2f, slope = glm::degrees(std::atan2(rise, length));
    ramp[Plain].QuadFacing({c.x - 3, KerbHeight, c.y - length / 2}, {c.x + 3, KerbHeight, c.y - length / 2},
                           {c.x + 3, KerbHeight + rise, c.y + length / 2},
                           {c.x - 3, KerbHeight + rise, c.y + length / 2}, Rgb(0x7E8A8E), Rgb(0x9AA4A6), {0, 1, 0});
    kit::Box(ramp[Plain], {c.x, KerbHeight + rise / 2, c.y + length / 2 + 0.2f}, {6, rise, 0.4f}, Rgb(0x6E5A4A));
    // The deck climbs 3.2 m over 14 m, so the slab is about 14.36 m long, measured along the
    // slope. Its centre is lowered by half its thickness to bring the top near the drawn deck.
    auto& solid = city.Solid("Scrap ramp", {c.x, KerbHeight + rise / 2 - 0.2f, c.y},
                             {6, 0.4f, std::sqrt(length * length + rise * rise)}, "Terrain");
    // The turn is negative to lift the +z end, where the drawn deck is highest; the slope is about
    // 12.9 degrees.
    solid.SetRotation(engine::Euler({-slope, 0, 0}));
    city.Mesh.Commit(ramp, c);
}

}  // namespace content::city
