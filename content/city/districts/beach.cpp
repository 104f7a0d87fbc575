// The beach: sand down to the shallows, a boardwalk promenade with palms, kiosks under striped
// roofs and sunshades; the big wheel is its landmark.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "content/city/districts/districts.h"
#include "content/city/props/street_props.h"
#include "content/kit/colour.h"
#include "content/kit/shapes.h"

namespace content::city {

using engine::Vec2;
using engine::Vec3;
using engine::Vec4;
using kit::Rgb;

namespace {
const std::string KioskNames[] = {"冷饮", "小吃", "椰子汁", "冰淇淋", "烧烤", "泳具"};
}

void BuildBeachBlock(CityContext& city, const Block& block) {
    BuildBlockGround(city, block, Rgb(0xE9D7A8), false);
    const PlanRect& lot = block.Lot;
    const std::uint32_t stripes[] = {0xC2473A, 0x2A7F80, 0xE8AC3A, 0x35546F};
    for (float x = lot.X0 + 8; x < lot.X1 - 6; x += 13)
        for (float z = lot.Z0 + 8; z < lot.Z1 - 6; z += 13) {
            Site s;
            const Vec2 p{x + city.Range(-3, 3), z + city.Range(-3, 3)};
            if (city.Random.Value() < 0.45f) {
                Palm(s, {p.x, KerbHeight, p.y}, city.Range(0.9f, 1.2f),
                     static_cast<std::uint32_t>(static_cast<std::int32_t>(x * 5 + z)));
                city.Solid("Palm", {p.x, KerbHeight + 2, p.y}, {0.35f, 4, 0.35f}, "SimpleStaticObject");
            } else {
                // A sunshade and two loungers.
                const Vec4 c = Rgb(stripes[city.Pick(4)]);
                kit::Lathe(s.Detail[Plain], {p.x, KerbHeight, p.y}, {{0.04f, 0}, {0.04f, 2.2f}}, 4, Rgb(0xF0E6D2), 0);
                kit::Lathe(s[Plain], {p.x, KerbHeight + 2.0f, p.y}, {{1.6f, 0}, {0.05f, 0.5f}}, 8, c, 0);
                kit::Lathe(s.Coarse[Plain], {p.x, KerbHeight + 2.0f, p.y}, {{1.6f, 0}, {0.05f, 0.5f}}, 5, c, 0);
                for (float sx : {-1.0f, 1.0f})
                    kit::Box(s.Detail[Plain], {p.x + sx * 0.9f, KerbHeight + 0.25f, p.y + 1.2f}, {0.7f, 0.12f, 1.8f},
                             Rgb(0xF6EEDC));
            }
            city.Mesh.Commit(s, p);
        }
    // Kiosks along the street edge of the block, each selling what its board says.
    int kiosks = 0;
    for (const Frontage& f : Frontages(lot, 0)) {
        if (f.Out.y < 0.5f && f.Out.x < 0.5f) continue;  // only the north and east sides face the town
        for (float x = 6; x < f.Length - 6; x += 30) {
            Site s;
            const Vec4 c = Rgb(stripes[city.Pick(4)]);
            InFrame(s, f.Place * kit::Translate({x, 0, -3}), [&] {
                kit::Box(s[Plain], {0, 1.3f, 0}, {4, 2.6f, 3}, Rgb(0xF2E8D6), Rgb(0xF2E8D6));
                s[Glow].Panel({-1.6f, 0.9f}, {1.6f, 2.2f}, 1.52f, Rgb(0xE8C48A), Rgb(0xF6E2B8));
                kit::Box(s[Plain], {0, 2.9f, 0.3f}, {4.6f, 0.3f, 4.0f}, c, c);
                kit::Box(s[Glow], {0, 3.4f, 1.4f}, {3.0f, 0.6f, 0.1f}, c);
                const std::string& name =
                    KioskNames[static_cast<std::size_t>(block.Index * 3 + kiosks++) % std::size(KioskNames)];
                s.Signs.push_back(SignIn(s[Glow].Transform(), {0, 3.4f, 1.46f}, {0, 0, 1}, name,
                                         std::min(0.44f, 2.6f / SignLength(name, 1)), Rgb(0xF6EEDC), false, true));
                kit::Box(s.Coarse[Plain], {0, 1.5f, 0}, {4, 3, 3}, Rgb(0xF2E8D6), c);
            });
            BuildingSolid(city, f, {x, 1.3f, -3}, {4, 2.6f, 3}, "Kiosk");
            city.Mesh.Commit(s, f.Start + f.Along * x - f.Out * 3.0f);
        }
    }
    // A low sea-view wall and a lifeguard's box among the kiosks.
    VaultObstacles(city, block.Lot, {lot.Centre().x, lot.Z1 - 7}, {1, 0}, Rgb(0xF0E6D2), Rgb(0xC2473A));
}

}  // namespace content::city
