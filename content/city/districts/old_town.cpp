// Old Town: shop houses of two to five storeys in the palette's warm plasters, each with a glowing
// shop window under a sign band and a striped awning, recessed windows with sills and shutters,
// balconies with flower boxes, air conditioners and blade signs; lanterns strung over the streets.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "content/city/districts/districts.h"
#include "content/city/props/street_props.h"
#include "content/kit/colour.h"
#include "content/kit/shapes.h"
#include "engine/base/text.h"

namespace content::city {

using engine::Vec2;
using engine::Vec3;
using engine::Vec4;
using kit::Rgb;
using kit::Shade;

namespace {

const std::uint32_t Walls[] = {0xEED9B4, 0xD98A68, 0x9DBFB4, 0xF2E8D6, 0xE6B772, 0xB56A54, 0xA9BAC6, 0xE4B49C};
const std::uint32_t Accents[] = {0xC2473A, 0x2A7F80, 0xE8AC3A, 0x35546F, 0x4F8A5E};
constexpr std::uint32_t Cream = 0xF6EEDC, Iron = 0x35504F;
// What the shops sell, as their boards say it, and the short names down the blade signs.
const std::string ShopNames[] = {"老周修车", "五金店", "茶楼",   "药房", "面馆",   "饺子馆", "书店",   "花店",
                                 "钟表行",   "米铺",   "茶叶庄", "布庄", "糕点铺", "烧腊",   "杂货铺", "理发",
                                 "眼镜",     "照相馆", "文具",   "鞋店", "粥铺",   "豆浆",   "凉茶",   "海味"};
const std::string BladeNames[] = {"旅馆", "酒家", "牙科", "麻将馆", "烟酒",   "超市",
                                  "茶",   "药",   "当铺", "裁缝",   "电器行", "客栈"};
constexpr float ShopBase = 4.4f, Storey = 3.1f, Depth = 12;

// A box standing out from the wall: its back is against the wall and never seen.
void WallBox(kit::MeshBuilder& b, Vec3 centre, Vec3 size, Vec4 color) {
    kit::Box(b, centre, size, color, color, kit::AllFaces & ~kit::FaceBack);
}

// A thin ledge on the wall (sill, lintel, rail): its ends are too small to see, so only its top,
// front and underside are built.
void Ledge(kit::MeshBuilder& b, Vec3 centre, Vec3 size, Vec4 color) {
    kit::Box(b, centre, size, color, color, kit::FaceTop | kit::FaceFront | kit::FaceBottom);
}

void Window(Site& s, float x, float y, float w, float h, bool shutters, Vec4 shutter) {
    const Vec4 trim = Rgb(Cream);
    // The glass sits 0.2 m into the wall: the reveal shows as the frame's sides.
    s[Glass].Panel({x - w / 2, y}, {x + w / 2, y + h}, 0.01f, Rgb(0x22384C), Rgb(0x5C8AA6));
    Ledge(s[Plain], {x, y - 0.06f, 0.12f}, {w + 0.34f, 0.12f, 0.24f}, trim);
    if (shutters)
        for (float side : {-1.0f, 1.0f}) {
            const float sx = x + side * (w / 2 + 0.12f + w * 0.25f);
            s.Detail[Plain].Panel({sx - w * 0.23f, y}, {sx + w * 0.23f, y + h}, 0.04f, shutter, Shade(shutter, 1.1f));
        }
}

void ShopFront(CityContext& city, Site& s, float width, int style) {
    const Vec4 accent = Rgb(Accents[style % 5]), trim = Rgb(Cream);
    const float left = 0.5f, right = width - 2.0f;
    // The lit shop: a warm interior with shelves of goods behind the glass.
    s[Glow].Panel({left, 0.6f}, {right, 3.3f}, 0.02f, Rgb(0xE8C48A), Rgb(0xF6E2B8));
    for (float shelf : {1.3f, 2.2f}) {
        s[Glow].Panel({left, shelf - 0.06f}, {right, shelf}, 0.035f, Rgb(0x7D5C46), Rgb(0x9A7658));
        for (float x = left + 0.2f; x < right - 0.6f; x += city.Range(0.8f, 1.1f)) {
            const Vec4 goods = Rgb(Accents[city.Pick(5)]);
            s.Detail[Glow].Panel({x, shelf}, {x + 0.38f, shelf + city.Range(0.25f, 0.5f)}, 0.04f, goods,
                                 Shade(goods, 1.2f));
        }
    }
    for (float x = left; x <= right + 0.01f; x += (right - left) / 2)
        Ledge(s[Plain], {x, 1.95f, 0.06f}, {0.1f, 2.7f, 0.12f}, Rgb(Iron));
    WallBox(s[Plain], {(left + right) / 2, 0.55f, 0.08f}, {right - left + 0.1f, 0.12f, 0.16f}, Rgb(Iron));
    // The door, and its frame.
    WallBox(s[Plain], {width - 1.1f, 1.25f, 0.02f}, {1.1f, 2.5f, 0.05f}, Shade(accent, 0.6f));
    Ledge(s[Plain], {width - 1.1f, 2.55f, 0.08f}, {1.3f, 0.12f, 0.16f}, trim);
    // The sign band over the shop with its painted name.
    kit::Box(s[Glow], {width / 2, 3.85f, 0.1f}, {width - 0.6f, 0.75f, 0.14f}, accent);
    WallBox(s.Detail[Plain], {width / 2, 3.85f, 0.05f}, {width - 0.4f, 0.9f, 0.1f}, Rgb(0xDCAE56));
    const std::string& name = ShopNames[static_cast<std::size_t>(style * 7) % std::size(ShopNames)];
    const float em = std::min(0.56f, (width - 1.6f) / SignLength(name, 1));
    s.Signs.push_back(SignIn(s.Detail[Glow].Transform(), {width / 2, 3.85f, 0.18f}, {0, 0, 1}, name, em,
                             Rgb(style % 2 ? 0xF6EEDC : 0xFFD45A), false, true));
    // A striped awning sloping out over the sidewalk.
    if (style % 3 != 1) {
        const Vec4 stripe = Rgb(Accents[(style + 2) % 5]);
        const int stripes = std::max(2, static_cast<int>((right - left) / 1.2f));
        const float step = (right - left + 0.4f) / static_cast<float>(stripes);
        for (int i = 0; i < stripes; ++i) {
            const float x0 = left - 0.2f + static_cast<float>(i) * step, x1 = x0 + step;
            const Vec4 c = i % 2 ? trim : stripe;
            s.Detail[Plain].Quad({x0, 3.35f, 0.2f}, {x0, 3.0f, 1.6f}, {x1, 3.0f, 1.6f}, {x1, 3.35f, 0.2f}, c);
            s.Detail[Plain].Quad({x0, 3.33f, 0.2f}, {x1, 3.33f, 0.2f}, {x1, 2.98f, 1.6f}, {x0, 2.98f, 1.6f},
                                 Shade(c, 0.78f));
            s.Detail[Plain].Quad({x0, 3.0f, 1.6f}, {x0, 2.78f, 1.62f}, {x1, 2.78f, 1.62f}, {x1, 3.0f, 1.6f}, c);
        }
    }
}

void UpperFloors(CityContext& city, Site& s, float width, int floors, int style) {
    const Vec4 wall = Rgb(Walls[style % 8]), trim = Rgb(Cream);
    const int bays = std::max(2, static_cast<int>(width / 2.8f));
    const float bay = width / static_cast<float>(bays);
    const Vec4 shutter = Rgb(style % 2 ? 0x2A7F80 : 0x4F8A5E);
    for (int f = 0; f < floors; ++f) {
        const float y = ShopBase + static_cast<float>(f) * Storey + 0.7f;
        for (int i = 0; i < bays; ++i) {
            const float x = bay * (static_cast<float>(i) + 0.5f);
            Window(s, x, y, 1.0f, 1.7f, (style + f) % 3 == 0, shutter);
            if (city.Random.Value() < 0.18f) {
                // An air conditioner under the window.
                WallBox(s.Detail[Plain], {x + 0.2f, y - 0.42f, 0.25f}, {0.8f, 0.5f, 0.45f}, Rgb(0xE9E6DE));
            }
        }
        // A balcony across the first two bays on every other floor, clear of the blade sign's bay.
        if ((f + style) % 2 == 1) {
            const float x0 = bay * 0.1f, x1 = std::min(width - 0.3f - bay, bay * 2.0f);
            if (x1 - x0 < 1.5f) continue;
            WallBox(s.Detail[Plain], {(x0 + x1) / 2, y - 0.22f, 0.55f}, {x1 - x0, 0.14f, 1.1f}, trim);
            Ledge(s.Detail[Plain], {(x0 + x1) / 2, y + 0.7f, 1.05f}, {x1 - x0, 0.06f, 0.06f}, Rgb(Iron));
            // The railing's bars as one dark screen, with a post at each end.
            s.Detail[Plain].Panel({x0, y - 0.15f}, {x1, y + 0.68f}, 1.06f, Shade(Rgb(Iron), 0.9f), Rgb(Iron));
            for (float x : {x0 + 0.05f, x1 - 0.05f})
                Ledge(s.Detail[Plain], {x, y + 0.25f, 1.05f}, {0.06f, 0.85f, 0.06f}, Rgb(Iron));
            // A flower box on the rail: leaves and a few blooms as low lumps.
            const float fx = (x0 + x1) / 2;
            WallBox(s.Detail[Plain], {fx, y + 0.82f, 1.0f}, {0.9f, 0.2f, 0.22f}, Rgb(0xB56A54));
            kit::Box(s.Detail[Plain], {fx, y + 1.0f, 1.0f}, {0.8f, 0.18f, 0.2f}, Rgb(0x3A7350), Rgb(0x5E9A4E),
                     kit::AllFaces & ~kit::FaceBottom);
            kit::Box(s.Detail[Plain], {fx + 0.15f, y + 1.12f, 1.02f}, {0.22f, 0.12f, 0.14f}, Rgb(0xE8637A),
                     Rgb(0xF29AA8), kit::AllFaces & ~kit::FaceBottom);
        }
    }
    (void)wall;
}

void BladeSign(Site& s, float x, float y, float height, std::uint32_t color, int which) {
    const float depth = 1.0f;
    kit::Box(s.Detail[Glow], {x, y + height / 2, 0.25f + depth / 2}, {0.14f, height, depth}, Rgb(color));
    kit::Box(s.Detail[Plain], {x, y + height / 2, 0.25f + depth / 2}, {0.1f, height + 0.18f, depth + 0.16f},
             Rgb(0xDCAE56));
    // Its name down both faces, as many characters as the board holds.
    const auto room = static_cast<std::size_t>(std::clamp(static_cast<int>(height / 0.85f), 1, 4));
    std::u32string name = engine::ToUtf32(BladeNames[static_cast<std::size_t>(which * 5) % std::size(BladeNames)]);
    if (name.size() > room) name.resize(room);
    const float em = std::min(0.66f, (height - 0.3f) / static_cast<float>(name.size()));
    for (float side : {-1.0f, 1.0f})
        s.Signs.push_back(SignIn(s.Detail[Glow].Transform(), {x + side * 0.075f, y + height / 2, 0.25f + depth / 2},
                                 {side, 0, 0}, engine::ToUtf8(name), em, Rgb(0xFFE8B0), true, true));
}

// One shop house, its front in the frame's plane z = 0 from x = 0 to `width`.
void ShopHouse(CityContext& city, Site& s, float width, int floors, int style) {
    const Vec4 wall = Rgb(Walls[style % 8]), trim = Rgb(Cream);
    const float height = ShopBase + static_cast<float>(floors) * Storey;
    kit::Box(s[Plain], {width / 2, height / 2, -Depth / 2}, {width, height, Depth}, wall, Shade(wall, 0.75f),
             kit::AllFaces & ~kit::FaceBottom);
    kit::Box(s.Coarse[Plain], {width / 2, height / 2, -Depth / 2}, {width, height, Depth}, Shade(wall, 0.92f),
             Shade(wall, 0.75f), kit::AllFaces & ~kit::FaceBottom);
    // From afar: the lit shop, its sign band and a dark band of windows on each floor.
    s.Coarse[Plain].Panel({0.5f, 0.6f}, {width - 2.0f, 3.3f}, 0.03f, Rgb(0xD8B47A), Rgb(0xE8CC98));
    s.Coarse[Plain].Panel({0.3f, 3.5f}, {width - 0.3f, 4.2f}, 0.04f, Rgb(Accents[style % 5]), Rgb(Accents[style % 5]));
    for (int f = 0; f < floors; ++f) {
        const float y = ShopBase + static_cast<float>(f) * Storey + 0.7f;
        s.Coarse[Plain].Panel({0.6f, y}, {width - 0.6f, y + 1.7f}, 0.03f, Rgb(0x3A5468), Rgb(0x5C7C94));
    }
    // The wall's darker foot.
    s[Plain].Panel({0, 0}, {width, 0.6f}, 0.03f, Shade(wall, 0.62f), Shade(wall, 0.75f));
    ShopFront(city, s, width, style);
    // Cornices over the shop and at the roof: the ledges a climber holds on to.
    WallBox(s[Plain], {width / 2, ShopBase + 0.15f, 0.14f}, {width + 0.1f, 0.3f, 0.28f}, trim);
    kit::Box(s[Plain], {width / 2, height + 0.22f, 0.18f}, {width + 0.3f, 0.45f, 0.36f}, trim, Rgb(0xE8DCC4),
             kit::AllFaces & ~kit::FaceBack);
    // A parapet round the usable flat roof.
    WallBox(s[Plain], {width / 2, height + 0.6f, -0.15f}, {width, 0.5f, 0.3f}, Shade(wall, 0.85f));
    WallBox(s.Detail[Plain], {width / 2, height + 0.6f, -Depth + 0.15f}, {width, 0.5f, 0.3f}, Shade(wall, 0.85f));
    UpperFloors(city, s, width, floors, style);
    // The court side: plain windows, so that a view over the roofs shows no blank walls.
    for (int f = 0; f < floors + 1; ++f)
        for (float x = 1.6f; x < width - 1.2f; x += 3.2f) {
            const float y = f == 0 ? 1.2f : ShopBase + 0.7f + static_cast<float>(f - 1) * Storey;
            s.Detail[Glass].QuadFacing({x + 0.5f, y, -Depth - 0.02f}, {x - 0.5f, y, -Depth - 0.02f},
                                       {x - 0.5f, y + 1.6f, -Depth - 0.02f}, {x + 0.5f, y + 1.6f, -Depth - 0.02f},
                                       Rgb(0x2E4658), Rgb(0x5C8AA6), {0, 0, -1});
        }
    if (city.Random.Value() < 0.5f)
        BladeSign(s, width - 0.6f, ShopBase + 0.5f, std::min(4.2f, static_cast<float>(floors) * Storey - 0.6f),
                  Accents[(style + 1) % 5] == 0xE8AC3A ? 0xC2473A : Accents[(style + 1) % 5], style);
    // Roof things: a water tank or a little stair house.
    if (style % 4 == 0)
        kit::Lathe(s.Detail[Plain], {width * 0.3f, height, -Depth * 0.6f}, {{0.9f, 0}, {0.9f, 1.6f}, {0.0f, 1.8f}}, 8,
                   Rgb(0xA9BAC6), 0);
    else if (style % 4 == 2)
        kit::Box(s.Detail[Plain], {width * 0.65f, height + 1.2f, -Depth * 0.55f}, {2.4f, 2.4f, 2.6f},
                 Shade(wall, 0.95f), Rgb(0xB56A54), kit::AllFaces & ~kit::FaceBottom);
}

}  // namespace

void BuildOldTownBlock(CityContext& city, const Block& block) {
    BuildBlockGround(city, block, Rgb(0xD9CBB2), true);
    DressSidewalks(city, block, true, true);
    int style = block.Index * 3;
    for (const Frontage& f : Frontages(block.Lot, Depth)) {
        float x = 0;
        bool alley = false;
        while (x < f.Length - 6) {
            // An alley halfway along each row lets people into the block's court.
            if (!alley && x > f.Length / 2 - 8) {
                alley = true;
                x += 5;
                continue;
            }
            float width = std::min(city.Range(10, 16), f.Length - x);
            if (f.Length - x - width < 10) width = f.Length - x;  // no sliver at the end of a row
            const int floors = f.Shaded ? 1 + city.Pick(2) : 2 + city.Pick(3);
            Site site;
            InFrame(site, f.Place * kit::Translate({x, 0, 0}), [&] { ShopHouse(city, site, width, floors, style); });
            const float height = ShopBase + static_cast<float>(floors) * Storey;
            BuildingSolid(city, f, {x + width / 2, height / 2, -Depth / 2}, {width, height, Depth}, "Shop house");
            city.Mesh.Commit(site, f.Start + f.Along * (x + width / 2) - f.Out * (Depth / 2));
            x += width;
            ++style;
        }
    }
    // The court inside the block: paving, a few trees and a low wall to vault.
    const Vec2 c = block.Lot.Centre();
    Site court;
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = c + Vec2(i % 2 ? 14.0f : -14.0f, i / 2 ? 12.0f : -12.0f);
        Tree(court, {p.x, KerbHeight, p.y}, 1.2f, static_cast<std::uint32_t>(block.Index * 17 + i), i == 1,
             false);  // hidden by the houses round the court from afar
        city.Solid("Court tree", {p.x, KerbHeight + 1.4f, p.y}, {0.35f, 2.8f, 0.35f}, "SimpleStaticObject");
    }
    kit::Box(court[Plain], {c.x, KerbHeight + 0.45f, c.y}, {10, 0.9f, 0.5f}, Rgb(0xB56A54), Rgb(0xD98A68));
    city.Solid("Court wall", {c.x, KerbHeight + 0.45f, c.y}, {10, 0.9f, 0.5f}, "SimpleStaticObject");
    city.Mesh.Commit(court, c);
}

/// Lantern strings over Old Town's streets, every 12 m along each road inside the district.
void BuildOldTownLanterns(CityContext& city, const PlanDistrict& district) {
    for (const PlanRoad& road : city.Plan.Roads) {
        if (road.Kind != RoadKind::Street) continue;
        const Vec2 u = glm::normalize(road.To - road.From), side{u.y, -u.x};
        const float length = glm::distance(road.From, road.To);
        for (float d = 20; d < length - 20; d += 22) {
            const Vec2 p = road.From + u * d;
            if (!district.Area.Contains(p) || std::abs(p.x - district.Area.X0) < 20 ||
                std::abs(p.x - district.Area.X1) < 20 || std::abs(p.y - district.Area.Z0) < 20 ||
                std::abs(p.y - district.Area.Z1) < 20)
                continue;
            const float half = road.Width / 2 + SidewalkWidth + 0.2f;
            const Vec2 a = p + side * half, b = p - side * half;
            Site site;
            LanternString(site, {a.x, 8.2f, a.y}, {b.x, 8.2f, b.y}, 4);
            city.Mesh.Commit(site, p);
        }
    }
}

}  // namespace content::city
