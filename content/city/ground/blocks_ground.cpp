#include <algorithm>
#include <cmath>

#include "content/city/ground/ground.h"
#include "content/kit/colour.h"
#include "content/kit/shapes.h"

namespace content::city {

using engine::Vec2;
using engine::Vec3;
using engine::Vec4;
using kit::Rgb;
using kit::Shade;

namespace {

// An axis-aligned flat rectangle cut into pieces of at most `piece` metres, each committed to its
// own chunk.
void Paved(CityContext& city, PlanRect r, float y, Vec4 color, float piece, float jitter, bool coarse) {
    for (float x = r.X0; x < r.X1 - 0.01f; x += piece)
        for (float z = r.Z0; z < r.Z1 - 0.01f; z += piece) {
            const float w = std::min(piece, r.X1 - x), d = std::min(piece, r.Z1 - z);
            Site site;
            const Vec4 tone = jitter > 0 ? Shade(color, 1 - city.Range(0, jitter)) : color;
            for (const PlanRect& p : CutAround({x, z, x + w, z + d}, city.Holes)) {
                kit::Flat(site[Plain], p.X0, p.Z0, p.X1 - p.X0, p.Z1 - p.Z0, y, tone);
                if (coarse) kit::Flat(site.Coarse[Plain], p.X0, p.Z0, p.X1 - p.X0, p.Z1 - p.Z0, y, color);
            }
            city.Mesh.Commit(site, {x + w / 2, z + d / 2});
        }
}

}  // namespace

void BuildBlockGround(CityContext& city, const Block& block, Vec4 lot, bool lotIsPaved, bool farSlab) {
    const PlanRect& r = block.Raised;
    const Vec4 kerb = Rgb(0xE0D8C8), paving = Rgb(0xD2C2AA), joint = Rgb(0xC4A48E);
    const float y = KerbHeight;
    // Kerb faces and the kerb stone's top, in pieces along each side.
    const float sides[4][4] = {
        {r.X0, r.Z0, r.X1, r.Z0}, {r.X1, r.Z0, r.X1, r.Z1}, {r.X1, r.Z1, r.X0, r.Z1}, {r.X0, r.Z1, r.X0, r.Z0}};
    for (const auto& s : sides) {
        const Vec2 a{s[0], s[1]}, b{s[2], s[3]};
        const float length = glm::distance(a, b);
        const Vec2 u = (b - a) / length;
        const Vec2 out{u.y, -u.x};  // the sides run anticlockwise seen from above: out is on the right
        for (float d = 0; d < length - 0.01f; d += 24) {
            const float e = std::min(length, d + 24);
            const Vec2 p = a + u * d, q = a + u * e;
            Site site;
            site[Plain].QuadFacing({p.x, 0, p.y}, {q.x, 0, q.y}, {q.x, y, q.y}, {p.x, y, p.y}, Shade(kerb, 0.8f), kerb,
                                   {out.x, 0, out.y});
            FlatStrip(site[Plain], p - out * 0.15f, q - out * 0.15f, 0.15f, y + 0.004f, kerb);
            site.Coarse[Plain].QuadFacing({p.x, 0, p.y}, {q.x, 0, q.y}, {q.x, y, q.y}, {p.x, y, p.y}, kerb, kerb,
                                          {out.x, 0, out.y});
            city.Mesh.Commit(site, (p + q) * 0.5f);
        }
    }
    // The sidewalk ring: slabs in bands, with a darker joint band at the wall's foot.
    const float w = SidewalkWidth;
    const PlanRect ring[4] = {{r.X0, r.Z0, r.X1, r.Z0 + w},
                              {r.X0, r.Z1 - w, r.X1, r.Z1},
                              {r.X0, r.Z0 + w, r.X0 + w, r.Z1 - w},
                              {r.X1 - w, r.Z0 + w, r.X1, r.Z1 - w}};
    for (const PlanRect& band : ring) Paved(city, band, y, paving, 6, 0.06f, false);
    // Tree and lamp line: a strip of darker slabs a metre from the kerb.
    for (const PlanRect& band : ring) {
        const bool alongX = band.X1 - band.X0 > band.Z1 - band.Z0;
        PlanRect line = band;
        if (alongX) {
            const float zc = band.Z0 < r.Z0 + 1 ? band.Z0 + 1.0f : band.Z1 - 1.6f;
            line.Z0 = zc, line.Z1 = zc + 0.6f;
        } else {
            const float xc = band.X0 < r.X0 + 1 ? band.X0 + 1.0f : band.X1 - 1.6f;
            line.X0 = xc, line.X1 = xc + 0.6f;
        }
        Paved(city, line, y + 0.003f, joint, 24, 0, false);
    }
    Paved(city, block.Lot, y, lot, lotIsPaved ? 12 : 24, lotIsPaved ? 0.05f : 0.03f, false);
    // The block stands on solid ground a kerb high.
    city.SolidGround("Ground " + block.District->Name + " " + std::to_string(block.Index), r, 0, y);
    if (!farSlab) return;
    // From afar the block is one paved slab with the lot's colour inside.
    Site far;
    for (const PlanRect& p : CutAround(r, city.Holes))
        kit::Flat(far.Coarse[Plain], p.X0, p.Z0, p.X1 - p.X0, p.Z1 - p.Z0, y, paving);
    for (const PlanRect& p : CutAround(block.Lot, city.Holes))
        kit::Flat(far.Coarse[Plain], p.X0, p.Z0, p.X1 - p.X0, p.Z1 - p.Z0, y + 0.01f, lot);
    city.Mesh.Commit(far, r.Centre());
}

}  // namespace content::city
