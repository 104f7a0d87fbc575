// Down town: glass and stone towers of 40 to 95 m with set-backs and lit lobbies, round a plaza.
#include <algorithm>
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

// Tower picks from this table with style % 5, so that number has to follow the table's length.
const std::uint32_t Stones[] = {0xE4DCCB, 0xA9BAC6, 0xF2E8D6, 0xC9C2B4, 0xD8C7A8};

// One tier of a tower: a stone frame with glass bands on all four sides.
void Tier(Site& s, Vec3 base, Vec2 size, float height, Vec4 stone, bool ribbons) {
    // The base is the middle of the tier's underside, hence the shift by half the height.
    kit::Box(s[Plain], base + Vec3(0, height / 2, 0), {size.x, height, size.y}, stone, Shade(stone, 0.85f),
             kit::AllFaces & ~kit::FaceBottom);
    // The far version swaps the roles: the box itself takes the glass colour and the stone is laid
    // over it as bands, which needs far fewer quads than single panes.
    kit::Box(s.Coarse[Plain], base + Vec3(0, height / 2, 0), {size.x, height, size.y}, Shade(Rgb(0x5C8AA6), 1.1f),
             Shade(stone, 0.85f), kit::AllFaces & ~kit::FaceBottom);
    // From afar: stone spandrels as pale bands across the glass.
    for (float y = 7.2f; y < height - 2; y += 10.8f) {
        const Vec3 b = base + Vec3(0, y, 0);
        // The bands stand 5 cm outside the box so that they do not share a plane with its sides.
        const float hx = size.x / 2 + 0.05f, hz = size.y / 2 + 0.05f;
        const Vec4 c = Shade(stone, 0.95f);
        s.Coarse[Plain].QuadFacing(b + Vec3(-hx, 0, -hz), b + Vec3(hx, 0, -hz), b + Vec3(hx, 1.6f, -hz),
                                   b + Vec3(-hx, 1.6f, -hz), c, c, {0, 0, -1});
        s.Coarse[Plain].QuadFacing(b + Vec3(-hx, 0, hz), b + Vec3(hx, 0, hz), b + Vec3(hx, 1.6f, hz),
                                   b + Vec3(-hx, 1.6f, hz), c, c, {0, 0, 1});
        s.Coarse[Plain].QuadFacing(b + Vec3(-hx, 0, -hz), b + Vec3(-hx, 0, hz), b + Vec3(-hx, 1.6f, hz),
                                   b + Vec3(-hx, 1.6f, -hz), c, c, {-1, 0, 0});
        s.Coarse[Plain].QuadFacing(b + Vec3(hx, 0, -hz), b + Vec3(hx, 0, hz), b + Vec3(hx, 1.6f, hz),
                                   b + Vec3(hx, 1.6f, -hz), c, c, {1, 0, 0});
    }
    const float band = ribbons ? 3.6f : 7.2f;
    const Vec4 low = Rgb(0x22384C), high = Rgb(0x5C8AA6);
    for (float y = 4.5f; y + band * 0.5f < height - 1; y += band) {
        // The loop condition and this cap work together. At height 40 without ribbons the last row
        // starts at 33.3 m and would end at 39.2 m, so it is cut to 38.8 m. A row only starts with
        // more than half a band left below height - 1, so the cut never turns a pane upside down.
        const float top = std::min(y + band * (ribbons ? 0.62f : 0.82f), height - 1.2f);
        const float hx = size.x / 2 - 0.6f, hz = size.y / 2 - 0.6f;
        auto pane = [&](Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 n) { s[Glass].QuadFacing(a, b, c, d, low, high, n); };
        // Panes stop 0.6 m short of the corners, leaving stone piers there, and lie 4 cm outside
        // the wall.
        const float ox = size.x / 2 + 0.04f, oz = size.y / 2 + 0.04f;
        pane(base + Vec3(-hx, y, -oz), base + Vec3(hx, y, -oz), base + Vec3(hx, top, -oz), base + Vec3(-hx, top, -oz),
             {0, 0, -1});
        pane(base + Vec3(-hx, y, oz), base + Vec3(hx, y, oz), base + Vec3(hx, top, oz), base + Vec3(-hx, top, oz),
             {0, 0, 1});
        pane(base + Vec3(-ox, y, -hz), base + Vec3(-ox, y, hz), base + Vec3(-ox, top, hz), base + Vec3(-ox, top, -hz),
             {-1, 0, 0});
        pane(base + Vec3(ox, y, -hz), base + Vec3(ox, y, hz), base + Vec3(ox, top, hz), base + Vec3(ox, top, -hz),
             {1, 0, 0});
    }
    // A ledge at the tier's top: the set-back is a terrace to land a rope on.
    kit::Box(s[Plain], base + Vec3(0, height + 0.3f, 0), {size.x + 0.6f, 0.6f, size.y + 0.6f}, Rgb(0xF6EEDC));
}

// Stacks one to three shrinking tiers on a lit foot and gives each tier its own collider, so
// collision steps in with the set-backs. The style number alone decides stone (% 5), window
// pattern (% 2) and crown (% 3), so a combination returns after 30 styles. It must not be
// negative, as it indexes Stones.
void Tower(CityContext& city, Vec2 at, Vec2 size, float height, int style) {
    Site s;
    const Vec4 stone = Rgb(Stones[style % 5]);
    const Vec3 base{at.x, KerbHeight, at.y};
    // A lit lobby all round the foot.
    kit::Box(s[Glow], base + Vec3(0, 2.4f, 0), {size.x + 0.2f, 4.8f, size.y + 0.2f}, Rgb(0xE8D0A0), Rgb(0xE8D0A0),
             kit::AllFaces & ~kit::FaceBottom & ~kit::FaceTop);
    // The canopy starts at 4.8 m, exactly where the lobby box ends, and covers that box's missing
    // top face.
    kit::Box(s[Plain], base + Vec3(0, 5.1f, 0), {size.x + 1.6f, 0.6f, size.y + 1.6f}, Rgb(0x35504F));
    float y = 0;
    Vec2 tierSize = size;
    const int tiers = height > 70 ? 3 : height > 50 ? 2 : 1;
    for (int t = 0; t < tiers; ++t) {
        // The last tier takes whatever is left, so the tiers add up to the full height despite the
        // fixed shares: 80 m gives 40, 24 and 16 m, and 60 m gives 30 and 30 m.
        const float h = t + 1 == tiers ? height - y : height * (t == 0 ? 0.5f : 0.3f);
        Tier(s, base + Vec3(0, y, 0), tierSize, h, stone, style % 2 == 0);
        city.Solid("Tower", base + Vec3(0, y + h / 2, 0), {tierSize.x, h, tierSize.y}, "ComplexStaticObject");
        y += h;
        // This also runs after the last tier, so the lit crown below is sized from a tier that is
        // never built: on a one-tier tower it is 0.78 * 0.9, about 70% of the tower's width.
        tierSize *= 0.78f;
    }
    // A crown: a mast or a lit band.
    if (style % 3 == 0)
        kit::Lathe(s[Plain], base + Vec3(0, height + 0.6f, 0), {{0.6f, 0}, {0.3f, 6}, {0.08f, 14}}, 6, Rgb(0xC8D2DA),
                   0);
    else
        kit::Box(s[Glow], base + Vec3(0, height + 1.2f, 0), {tierSize.x * 0.9f, 1.2f, tierSize.y * 0.9f},
                 Rgb(0xF6CC54));
    city.Mesh.Commit(s, at);
}

}  // namespace

void BuildDowntownBlock(CityContext& city, const Block& block) {
    const PlanRect& lot = block.Lot;
    // The plaza block holds the spire's square instead of towers on its inner corner.
    const PlanLandmark* spire = nullptr;
    // Stays null on a block without the spire, and the later plaza steps depend on that. If
    // several spires match, the last one in the plan is used.
    for (const PlanLandmark& l : city.Plan.Landmarks)
        if (l.Kind == "spire" && block.Raised.Contains(l.At)) spire = &l;
    BuildBlockGround(city, block, Rgb(spire ? 0xE4D6BC : 0xC9C2B4), true);
    DressSidewalks(city, block, true, false);
    const float w = lot.X1 - lot.X0, d = lot.Z1 - lot.Z0;
    const int nx = w > 80 ? 2 : 1, nz = d > 80 ? 2 : 1;
    // The start is even, so the first tower built on a block gets the close ribbon windows and the
    // styles alternate from there.
    int style = block.Index * 2;
    for (int i = 0; i < nx; ++i)
        for (int k = 0; k < nz; ++k) {
            // Centre of a grid cell: a lot 100 m wide has two columns, centred 25 m and 75 m from
            // X0.
            const Vec2 cell{lot.X0 + w * (static_cast<float>(i) + 0.5f) / static_cast<float>(nx),
                            lot.Z0 + d * (static_cast<float>(k) + 0.5f) / static_cast<float>(nz)};
            // Skipping comes before the size and height are drawn and before style advances, so a
            // cell left free for the square uses up neither.
            if (spire && glm::distance(cell, spire->At) < 40) continue;
            // The cap keeps at least 5 m free on each side of the tower within its cell. It needs
            // cells wider than 10 m, or the size would reach zero or less.
            const Vec2 size{std::min(w / static_cast<float>(nx) - 10, city.Range(22, 32)),
                            std::min(d / static_cast<float>(nz) - 10, city.Range(22, 32))};
            Tower(city, cell, size, city.Range(40, 95), style++);
        }
    if (spire) {
        Site plaza;
        // A fountain and rows of trees round the square.
        const Vec3 c{spire->At.x - 18, KerbHeight, spire->At.y - 18};
        kit::Lathe(plaza[Plain], c, {{5, 0}, {5, 0.6f}, {4.6f, 0.6f}, {4.6f, 0.3f}}, 16, Rgb(0xE0D8C8), 30);
        kit::Flat(plaza[Glass], c.x - 4.5f, c.z - 4.5f, 9, 9, KerbHeight + 0.3f, Rgb(0x2F8AA4));
        city.Solid("Fountain", c + Vec3(0, 0.3f, 0), {10, 0.6f, 10}, "SimpleStaticObject");
        // Planters round the square, 1.3 m high: something to vault that is not a step.
        for (int i = 0; i < 4; ++i) {
            // Quarter turns put the planters 12 m out at +z, +x, -z and -x in that order. The odd
            // ones, on the x axis, are long in z, so each lies across the line to the fountain.
            const float a = static_cast<float>(i) * 1.5708f;
            const Vec3 p = c + Vec3(std::sin(a) * 12, 0.65f, std::cos(a) * 12);
            const Vec3 size = i % 2 ? Vec3(1.2f, 1.3f, 6) : Vec3(6, 1.3f, 1.2f);
            kit::Box(plaza[Plain], p, size, Rgb(0xC9C2B4), Rgb(0x5E8A48), kit::AllFaces & ~kit::FaceBottom);
            city.Solid("Planter", p, size, "SimpleStaticObject");
        }
        for (int i = 0; i < 6; ++i) {
            const Vec2 p = spire->At + Vec2(-36 + static_cast<float>(i) * 12, 8);
            // Fixed seeds, 900 to 905, keep these trees independent of the city's random draws.
            Tree(plaza, {p.x, KerbHeight, p.y}, 1.1f, 900u + static_cast<std::uint32_t>(i));
            Bench(plaza, {p.x, KerbHeight, p.y - 2.5f}, 0);
        }
        city.Mesh.Commit(plaza, spire->At);
    }
    // Something to vault in the strip between the towers and the sidewalk.
    VaultObstacles(city, block.Lot, {lot.X0 + 3, lot.Centre().y}, {0, 1}, Rgb(0xC9C2B4), Rgb(0x8C9AA0));
}

}  // namespace content::city
