/*
 * Builds two lit scenes into an engine::World from geometry made in code: a street of shops, and a
 * seaside line-up of figures and cars. Helpers push shapes into one mesh builder per surface, and
 * Flush joins what has gathered into a single object with a sub-mesh per surface. Figures, cars
 * and the sea go straight to Add, while lettering, the camera and the sun create their own
 * objects. Ground and buildings draw from one seeded generator, so adding, dropping or reordering
 * a draw changes whatever is drawn later. Both entry points return the totals that Add keeps.
 */
#include "street_scene.h"

#include <array>
#include <cmath>
#include <memory>
#include <random>

#include "car.h"
#include "content/kit/colour.h"
#include "content/kit/mesh_builder.h"
#include "content/kit/occlusion.h"
#include "content/kit/shapes.h"
#include "engine/base/text.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/text/world_text.h"
#include "figure.h"

namespace gallery {

using namespace content::kit;
using engine::Mat4;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

namespace {

// What a surface is made of; each has one shared material.
// Trim is Plain that throws no shadow: frames, sills and rails on a wall shade almost nothing a
// player notices, and they are most of a street's triangles.
enum Surface { Plain, Trim, Glass, ShopWindow, SignFace, Paint, Matte, Lamp, SurfaceCount };

// Starts each surface from the same Diffuse material and then changes only what differs, so Plain
// and Matte keep the defaults. The emission values let shop windows, signs and lamps stay bright
// where the sun does not reach them.
std::array<std::shared_ptr<engine::Material>, SurfaceCount> MakeMaterials() {
    std::array<std::shared_ptr<engine::Material>, SurfaceCount> m;
    for (auto& material : m) material = engine::Material::Create("Diffuse");
    m[Glass]->SetFloat("_Gloss", 0.8f);
    // Panes and painted faces lie flat on walls: their shadows would never show.
    for (Surface flat : {Trim, Glass, ShopWindow, SignFace}) m[flat]->CastsShadows = false;
    m[ShopWindow]->SetFloat("_Emission", 0.6f);
    m[SignFace]->SetFloat("_Emission", 0.35f);
    m[Paint]->SetFloat("_Gloss", 0.55f);
    m[Lamp]->SetFloat("_Emission", 0.85f);
    return m;
}

// Collects geometry per surface and hands it to the world. The builders hold unflushed shapes, so
// a helper's output lands in whichever object the next Flush names; forget a Flush and the shapes
// join the following object.
class Street {
public:
    explicit Street(engine::World& w) : world(w), materials(MakeMaterials()) {}

    MeshBuilder& operator[](Surface s) { return parts[s]; }

    // Turns what was built since the last flush into one object.
    void Flush(const std::string& name, bool isStatic = true, bool casts = true) {
        // The two lists grow in step: the mesh at index i is drawn with the material at index i.
        // Surfaces without triangles are left out of both, so an object carries no empty sub-mesh.
        std::vector<engine::MeshData> meshes;
        std::vector<std::shared_ptr<engine::Material>> used;
        for (int s = 0; s < SurfaceCount; ++s) {
            if (parts[s].TriangleCount() == 0) continue;
            meshes.push_back(parts[s].Take());
            used.push_back(materials[static_cast<std::size_t>(s)]);
        }
        // Flushing with nothing built creates no object and leaves the counts alone.
        if (meshes.empty()) return;
        Add(name, meshes, used, isStatic, Vec3(0), 0).CastShadows = casts;
    }

    // Joins the meshes into one vertex buffer and records each one's index range as a sub-mesh.
    // Materials pair with meshes by position, so callers must pass both in the same order. The yaw
    // is in degrees around the vertical axis.
    engine::MeshRenderer& Add(const std::string& name, const std::vector<engine::MeshData>& meshes,
                              std::vector<std::shared_ptr<engine::Material>> used, bool isStatic, Vec3 position,
                              float yaw) {
        std::vector<SubRange> ranges;
        engine::MeshData joined = Combine(meshes, ranges);
        // The totals are read before joined is moved into the mesh below; after the move its sizes
        // could no longer be relied on.
        counts.Triangles += joined.TriangleCount();
        counts.Vertices += joined.Positions.size();
        ++counts.Renderers;
        std::vector<engine::SubMesh> sub;
        sub.reserve(ranges.size());
        for (auto r : ranges) sub.push_back({r.First, r.Count});
        auto& object = world.CreateObject(name);
        object.SetPose(position, engine::Euler({0, yaw, 0}));
        auto& renderer =
            object.Add<engine::MeshRenderer>(engine::Mesh::Create(std::move(joined), sub), std::move(used));
        renderer.Static = isStatic;
        return renderer;
    }

    std::shared_ptr<engine::Material> Material(Surface s) { return materials[static_cast<std::size_t>(s)]; }

    engine::World& world;
    // Where the building being made stands; signs are objects of their own and need it.
    Mat4 Place{1};
    // Raised only in Add, so the text objects made by Lettering are not part of these totals.
    StreetCounts counts;
    // The fixed seed makes a street come out the same on each run. Trees use a generator of their
    // own and do not advance this one.
    std::mt19937 random{7};
    float Random(float a, float b) { return std::uniform_real_distribution<float>(a, b)(random); }

private:
    std::array<std::shared_ptr<engine::Material>, SurfaceCount> materials;
    std::array<MeshBuilder, SurfaceCount> parts;
};

// Indexed by style modulo the length, with the 8 and 5 written out where they are used. Adding a
// colour means changing those numbers too, and style must not be negative.
const std::uint32_t Walls[] = {0xEED9B4, 0xD98A68, 0x9DBFB4, 0xF2E8D6, 0xE6B772, 0xB56A54, 0xA9BAC6, 0xE4B49C};
const std::uint32_t Accents[] = {0xC2473A, 0x2A7F80, 0xE8AC3A, 0x35546F, 0x4F8A5E};
constexpr std::uint32_t Cream = 0xF6EEDC, Iron = 0x35504F;

// A box standing out from a wall: its back face is never seen.
void WallBox(MeshBuilder& b, Vec3 centre, Vec3 size, Vec4 color) {
    Box(b, centre, size, color, color, AllFaces & ~FaceBack);
}

// Shifts bind tighter than the mask, so each channel is moved down first and then cut to 8 bits.
// For example 0xFFD45A gives 255/255 = 1, 212/255 = 0.83 and 90/255 = 0.35, with alpha fixed at 1.
Vec4 Srgb(std::uint32_t hex) {
    return {static_cast<float>(hex >> 16 & 255) / 255, static_cast<float>(hex >> 8 & 255) / 255,
            static_cast<float>(hex & 255) / 255, 1};
}

// Painted characters on a sign face: `at` and `facing` (the way the lettered side looks) are in the
// building's own axes.
void Lettering(Street& s, const std::string& text, Vec3 at, Vec3 facing, float size, std::uint32_t ink, bool vertical) {
    // The text is an object of its own, outside the mesh builders, so their placement does not
    // reach it. Place has to hold the building's matrix before this call: the position is
    // transformed with w = 1 to pick up the translation, the direction with w = 0 so that it only
    // turns.
    auto& object = s.world.CreateObject("Lettering");
    object.SetPosition(Vec3(s.Place * Vec4(at, 1)));
    // The text reads from the side its object's +z looks at: point +z into the board.
    object.SetForward(-Vec3(s.Place * Vec4(facing, 0)));
    auto& letters = object.Add<engine::WorldText>();
    letters.SetHeight(size);
    letters.SetColor(Srgb(ink));
    letters.SetVertical(vertical);
    letters.SetText(text);
}

// The street's random draws once went to painted strokes; drawing the same numbers keeps every
// building, sign and balcony where it has always been.
void SkipStrokes(Street& s, int glyphs) {
    // Each glyph takes one draw for its stroke count and four more per stroke. A first draw of 1.7
    // gives 3 + 1 = 4 strokes, so 16 further draws follow.
    for (int g = 0; g < glyphs; ++g) {
        int strokes = 3 + static_cast<int>(s.Random(0, 3));
        for (int k = 0; k < strokes * 4; ++k) s.Random(0, 1);
    }
}

// Trades of the old town.
const char* const ShopNames[] = {"海鲜酒家", "凉茶铺", "五金店", "陈记面馆", "饺子馆", "钟表修理", "四季鲜果",
                                 "药房",     "糖水店", "杂货铺", "海风茶楼", "花店",   "同安药房", "书店"};
// The first entry is also the fallback for a short board, so it should stay one of the shortest
// names.
const char* const BladeNames[] = {"凉茶", "钟表修理", "海鲜酒家", "茶楼", "港式", "面馆", "饺子"};

// Finds a name of at most room characters, starting at a place set by the style and walking round
// the whole table. Style 0 with room 3 passes over the four-character first entry and takes the
// second. Steps of 5 share no factor with 14, so fourteen styles in a row start at fourteen
// different names.
const char* ShopName(int style, int room) {
    for (int k = 0; k < 14; ++k) {
        const char* name = ShopNames[(style * 5 + k) % 14];
        // Length is counted in characters, not bytes, because each of these characters takes three
        // bytes in UTF-8.
        if (static_cast<int>(engine::Utf8Length(name)) <= room) return name;
    }
    return "店";
}

// Here x is the middle of the window and y the bottom edge of its glass, both in the building's
// axes. The simple form returns early and so ignores the shutters.
void Window(Street& s, float x, float y, float w, float h, Vec4 wall, bool shutters, Vec4 shutter, bool detailed) {
    const Vec4 trim = Rgb(Cream);
    MeshBuilder& p = s[Trim];
    if (!detailed) {
        // Far down the street a window is its glass and a sill.
        s[Glass].Panel({x - w / 2, y}, {x + w / 2, y + h}, 0.02f, Rgb(0x22384C), Rgb(0x5C8AA6));
        WallBox(p, {x, y - 0.05f, 0.14f}, {w + 0.34f, 0.1f, 0.28f}, trim);
        return;
    }
    // Frame proud of the wall by 0.2 m, so the glass sits in a recess.
    WallBox(p, {x - w / 2 - 0.06f, y + h / 2, 0.1f}, {0.12f, h + 0.12f, 0.2f}, trim);
    WallBox(p, {x + w / 2 + 0.06f, y + h / 2, 0.1f}, {0.12f, h + 0.12f, 0.2f}, trim);
    WallBox(p, {x, y + h + 0.08f, 0.12f}, {w + 0.3f, 0.16f, 0.24f}, trim);
    WallBox(p, {x, y - 0.05f, 0.14f}, {w + 0.34f, 0.1f, 0.28f}, trim);
    s[Glass].Panel({x - w / 2, y}, {x + w / 2, y + h}, 0.02f, Rgb(0x22384C), Rgb(0x5C8AA6));
    // The glazing bars reach only 0.05 m out, in front of the glass at 0.02 m but well behind the
    // frame's 0.2 m.
    WallBox(p, {x, y + h * 0.62f, 0.03f}, {w, 0.05f, 0.04f}, trim);
    WallBox(p, {x, y + h * 0.5f, 0.03f}, {0.05f, h, 0.04f}, trim);
    // The shutters hang just outside the frame. For a window 1 m wide the frame ends 0.62 m from
    // the middle, and a shutter centred at 0.87 m and 0.48 m wide covers 0.63 to 1.11 m.
    if (shutters)
        for (float side : {-1.0f, 1.0f})
            WallBox(p, {x + side * (w / 2 + 0.12f + w * 0.25f), y + h / 2, 0.06f}, {w * 0.48f, h, 0.05f}, shutter);
    (void)wall;
}

// One building, its front in the plane z = 0 facing +z, from x = 0 to `width`.
void Building(Street& s, float width, int floors, int style, bool detailed) {
    // Both palettes wrap around, so style may be any number from zero up.
    const Vec4 wall = Rgb(Walls[style % 8]), trim = Rgb(Cream), accent = Rgb(Accents[style % 5]);
    // The ground floor is taller than the rest: two upper floors give 4.4 + 2 * 3.1 = 10.6 m.
    // Floors counts only the storeys above the shop.
    const float base = 4.4f, floor = 3.1f, height = base + static_cast<float>(floors) * floor;
    MeshBuilder& p = s[Plain];
    Box(p, {width / 2, height / 2, -6}, {width, height, 12}, wall, Shade(wall, 0.8f), AllFaces & ~FaceBottom);
    // Darker plinth and the wall's foot.
    WallBox(p, {width / 2, 0.3f, 0.04f}, {width, 0.6f, 0.08f}, Shade(wall, 0.72f));
    // The shop: glowing window with shelves of goods, a door, a sign band and an awning.
    float shopLeft = 0.5f, shopRight = width - 2.0f;
    // Panels on the shop front are stacked by small depths: backdrop at 0.03 m, shelves at 0.045
    // m, goods at 0.05 m. Equal depths would make them flicker against each other.
    MeshBuilder& shop = s[ShopWindow];
    shop.Panel({shopLeft, 0.6f}, {shopRight, 3.2f}, 0.03f, Rgb(0xE8C48A), Rgb(0xF6E2B8));
    for (float shelfY : {1.2f, 1.9f, 2.6f}) {
        shop.Panel({shopLeft, shelfY - 0.06f}, {shopRight, shelfY}, 0.045f, Rgb(0x7D5C46), Rgb(0x9A7658));
        // Each item takes three draws: height, colour and the step to the next one. Steps of at
        // least 0.4 m keep the 0.32 m items apart, and stopping 0.5 m early keeps the last one
        // inside the window. Because the number of items follows the width, a change of width
        // alters the draws left for later buildings.
        for (float x = shopLeft + 0.2f; x < shopRight - 0.5f; x += s.Random(0.4f, 0.55f)) {
            float h = s.Random(0.25f, 0.45f);
            // The upper limit of 4.99 truncates to 0 to 4, the valid indices of Accents.
            Vec4 goods = Rgb(Accents[static_cast<int>(s.Random(0, 4.99f))]);
            shop.Panel({x, shelfY}, {x + 0.32f, shelfY + h}, 0.05f, goods, Shade(goods, 1.2f));
        }
    }
    // Four uprights split the window into three. The 0.01 tolerance keeps the last one when adding
    // thirds in floating point lands slightly past shopRight.
    for (float x = shopLeft; x <= shopRight + 0.01f; x += (shopRight - shopLeft) / 3)
        WallBox(s[Trim], {x, 1.9f, 0.06f}, {0.1f, 2.6f, 0.12f}, Rgb(Iron));
    WallBox(p, {(shopLeft + shopRight) / 2, 0.55f, 0.08f}, {shopRight - shopLeft + 0.1f, 0.1f, 0.16f}, Rgb(Iron));
    WallBox(p, {width - 1.1f, 1.2f, 0.02f}, {1.1f, 2.4f, 0.06f}, Shade(accent, 0.6f));
    WallBox(p, {width - 1.1f, 2.45f, 0.08f}, {1.3f, 0.1f, 0.16f}, trim);
    // Sign band.
    Box(s[SignFace], {width / 2, 3.75f, 0.09f}, {width - 0.6f, 0.75f, 0.14f}, accent);
    // Larger than the sign by 0.1 m at each end but 0.05 m further back, so only a gilt border
    // shows around it.
    WallBox(p, {width / 2, 3.75f, 0.06f}, {width - 0.4f, 0.9f, 0.1f}, Rgb(0xDCAE56));
    // Allows about 0.9 m per character after a margin of 2 m. A 5 m front gives 3; a 10 m front
    // gives 8, which is cut to 5. The lower limit of 2 ensures that ShopName finds a name in its
    // table.
    int room = std::clamp(static_cast<int>((width - 2) / 0.9f), 2, 5);
    SkipStrokes(s, room);
    // The sign's front face is at 0.09 + 0.07 = 0.16 m, so the letters float 5 mm before it rather
    // than lying in the same plane.
    Lettering(s, ShopName(style, room), {width / 2, 3.8f, 0.165f}, {0, 0, 1}, 0.56f, style % 2 ? 0xF6EEDC : 0xFFD45A,
              false);
    // Awning: striped, sloping out over the pavement.
    if (style % 3 != 1) {
        // The offset of 2 in a palette of 5 means the stripes never have the colour of the sign
        // above them.
        const Vec4 stripe = Rgb(Accents[(style + 2) % 5]);
        int stripes = static_cast<int>((shopRight - shopLeft) / 0.45f);
        // The rounded-down stripe count is stretched to fill the window plus 0.2 m of overhang at
        // each end. A building 10 m wide has a 7.5 m window, hence 16 stripes of 7.9 / 16 = 0.49
        // m.
        float step = (shopRight - shopLeft + 0.4f) / static_cast<float>(stripes);
        for (int i = 0; i < stripes; ++i) {
            float x0 = shopLeft - 0.2f + static_cast<float>(i) * step, x1 = x0 + step;
            Vec4 c = i % 2 ? trim : stripe;
            s[Plain].Quad({x0, 3.3f, 0.2f}, {x0, 3.35f, 1.5f}, {x1, 3.35f, 1.5f}, {x1, 3.3f, 0.2f}, c);
            // The underside, seen from the street.
            s[Plain].Quad({x0, 3.28f, 0.2f}, {x1, 3.28f, 0.2f}, {x1, 2.98f, 1.55f}, {x0, 2.98f, 1.55f}, Shade(c, 0.8f));
            s[Plain].Quad({x0, 3.33f, 1.5f}, {x0, 3.0f, 1.55f}, {x1, 3.0f, 1.55f}, {x1, 3.33f, 1.5f}, c);
        }
        Tube(s[Plain], {{shopLeft - 0.2f, 3.02f, 1.55f}, {shopRight + 0.2f, 3.02f, 1.55f}}, 0.025f, 5, Rgb(Iron));
    }
    // The cornice over the shop and at the roof.
    WallBox(p, {width / 2, base + 0.15f, 0.12f}, {width + 0.1f, 0.3f, 0.24f}, trim);
    Box(p, {width / 2, height + 0.2f, 0.18f}, {width + 0.3f, 0.45f, 0.36f}, trim, Rgb(0xE8DCC4), AllFaces & ~FaceBack);
    WallBox(p, {width / 2, height + 0.55f, -0.3f}, {width, 0.3f, 0.5f}, Shade(wall, 0.85f));
    // Upper floors: windows in bays, balconies on some, a few air conditioners.
    int bays = std::max(2, static_cast<int>(width / 2.6f));
    float bay = width / static_cast<float>(bays);
    const Vec4 shutter = Rgb(style % 2 ? 0x2A7F80 : 0x4F8A5E);
    for (int f = 0; f < floors; ++f) {
        float y = base + static_cast<float>(f) * floor + 0.75f;
        for (int i = 0; i < bays; ++i) {
            float x = bay * (static_cast<float>(i) + 0.5f);
            Window(s, x, y, 1.0f, 1.65f, wall, (style + f) % 3 == 0, shutter, detailed);
            // The draw stands first on purpose: && would skip it for undetailed buildings if the
            // operands were swapped, and the generator would then run differently from there on.
            if (s.Random(0, 1) < 0.22f && detailed) {
                BevelledBox(s[Trim], {x + 0.2f, y - 0.35f, 0.3f}, {0.8f, 0.5f, 0.45f}, 0.04f, Rgb(0xE9E6DE));
                for (int g = 0; g < 4; ++g)
                    WallBox(s[Trim], {x + 0.2f, y - 0.5f + static_cast<float>(g) * 0.09f, 0.53f}, {0.7f, 0.025f, 0.01f},
                            Rgb(0x9A9A98));
            }
        }
        // Balconies fall on alternate floors, and neighbouring styles start on opposite ones. This
        // test takes no random draw, so the detail level does not disturb the sequence here
        // either.
        if ((f + style) % 2 == 1 && detailed) {
            // Spans most of the first two bays. With only two bays the second limit would be the
            // whole width, so the first one holds the balcony 0.3 m short of the corner.
            float x0 = bay * 0.1f, x1 = std::min(width - 0.3f, bay * 2.0f);
            WallBox(p, {(x0 + x1) / 2, y - 0.22f, 0.55f}, {x1 - x0, 0.14f, 1.1f}, trim);
            for (float x = x0 + 0.05f; x <= x1; x += 0.16f)
                WallBox(s[Trim], {x, y + 0.25f, 1.05f}, {0.03f, 0.85f, 0.03f}, Rgb(Iron));
            WallBox(p, {(x0 + x1) / 2, y + 0.68f, 1.05f}, {x1 - x0, 0.05f, 0.06f}, Rgb(Iron));
            // A flower box.
            WallBox(p, {(x0 + x1) / 2, y + 0.8f, 1.02f}, {0.9f, 0.2f, 0.22f}, Rgb(0xB56A54));
            // The seed mixes style, floor and position so that the plants on one building differ
            // in shape. Only the middle one gets a pink top.
            for (int k = 0; k < 3; ++k)
                Blob(s[Plain], {(x0 + x1) / 2 - 0.3f + static_cast<float>(k) * 0.3f, y + 0.98f, 1.02f},
                     {0.18f, 0.13f, 0.14f}, 0.25f, static_cast<std::uint32_t>(style * 31 + f * 7 + k),
                     [&](float h) { return h > 0.3f && k == 1 ? Rgb(0xE8637A) : Rgb(h > 0 ? 0x5E9A4E : 0x3A7350); });
        }
    }
}

// A blade sign standing out from the wall: a tall board with glyphs on both faces.
void BladeSign(Street& s, float x, float y, float height, std::uint32_t color) {
    // The board begins 0.25 m from the wall and ends at 1.25 m; the two short brackets at the
    // bottom of this function bridge the gap.
    const float depth = 1.0f;
    Box(s[SignFace], {x, y + height / 2, 0.25f + depth / 2}, {0.14f, height, depth}, Rgb(color));
    Box(s[Plain], {x, y + height / 2, 0.25f + depth / 2}, {0.1f, height + 0.18f, depth + 0.16f}, Rgb(0xDCAE56));
    // The same name on both faces.
    int room = static_cast<int>(height / 0.85f);
    SkipStrokes(s, room * 2);
    // The name comes from the sign's position instead of a draw. At x = 11.4 and y = 4.9 the sum
    // is 94.5, and 94 modulo 7 picks entry 3. The sum must not be negative, or the index would be
    // too.
    const char* name = BladeNames[static_cast<int>(x * 7 + y * 3) % 7];
    if (static_cast<int>(engine::Utf8Length(name)) > room) name = BladeNames[0];
    for (float side : {-1.0f, 1.0f})
        Lettering(s, name, {x + side * 0.075f, y + height / 2, 0.25f + depth / 2}, {side, 0, 0}, 0.72f, 0xFFE8B0, true);
    Box(s[Plain], {x, y + height * 0.8f, 0.12f}, {0.06f, 0.06f, 0.3f}, Rgb(Iron));
    Box(s[Plain], {x, y + height * 0.2f, 0.12f}, {0.06f, 0.06f, 0.3f}, Rgb(Iron));
}

// A bent trunk in a low round planter with five overlapping blobs for a crown. The private
// generator makes the shape depend on the seed alone, so trees can be added or moved without
// changing the buildings.
void Tree(Street& s, Vec3 at, float size, std::uint32_t seed) {
    Tube(s[Plain], {at, at + Vec3(0, 1.8f, 0) * size, at + Vec3(0.15f, 2.8f, 0.05f) * size}, 0.11f * size, 6,
         Rgb(0x7D5C46));
    Lathe(s[Plain], at, {{0.5f, 0}, {0.5f, 0.06f}, {0.42f, 0.07f}}, 8, Rgb(0x8A7F74), 0);
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> u(-1, 1);
    for (int i = 0; i < 5; ++i) {
        // The first blob sits 0.6 higher than the others would, which gives the crown a top.
        // Offsets are scaled by size together, so the tree keeps its proportions.
        Vec3 c = at + Vec3(u(random) * 0.9f, 3.4f + u(random) * 0.6f + (i == 0 ? 0.6f : 0), u(random) * 0.9f) * size;
        float r = (1.1f + u(random) * 0.25f) * size;
        Blob(s[Plain], c, {r, r * 0.85f, r}, 0.18f, seed * 13 + static_cast<std::uint32_t>(i), [&](float h) {
            // Dark below, yellow-green where the sun catches the top.
            return Mix(Rgb(0x3A7350), Rgb(0xA6C452), 0.5f + 0.5f * h);
        });
    }
}

// A post whose arm reaches 1.1 m along x; facing is 1 or -1 and picks the direction. The lamp's
// top, at 3.95 + 0.32 = 4.27 m, meets the arm's end at 4.3 m.
void LampPost(Street& s, Vec3 at, float facing) {
    const Vec4 iron = Rgb(Iron);
    Lathe(s[Plain], at, {{0.14f, 0}, {0.14f, 0.4f}, {0.07f, 0.5f}, {0.06f, 4.2f}, {0.1f, 4.3f}, {0.02f, 4.4f}}, 8, iron,
          50);
    Tube(s[Plain], {at + Vec3(0, 4.1f, 0), at + Vec3(facing * 0.7f, 4.35f, 0), at + Vec3(facing * 1.1f, 4.3f, 0)},
         0.04f, 5, iron);
    Lathe(s[Lamp], at + Vec3(facing * 1.1f, 3.95f, 0), {{0.05f, 0}, {0.16f, 0.2f}, {0.12f, 0.32f}}, 8, Rgb(0xFFE7B0),
          0);
}

// The centre of the paper body is at the given point, so the caller must lower it from the cable.
// The colour function paints both ends gold and the middle red.
void Lantern(Street& s, Vec3 at) {
    Blob(s[Lamp], at, {0.22f, 0.28f, 0.22f}, 0.02f, 5,
         [](float h) { return Rgb(std::abs(h) > 0.8f ? 0xB89A3A : 0xD8362E); });
    Box(s[Plain], at + Vec3(0, -0.36f, 0), {0.05f, 0.16f, 0.05f}, Rgb(0xE8AC3A));
}

// Lays road, markings, kerbs and pavement between z0 and z1. The road is made of pieces 10 m long
// that are not cut at z1, so the length should be a multiple of 10.
void Ground(Street& s, float z0, float z1) {
    const Vec4 road = Rgb(0x6D6E78), paint = Rgb(0xF0E9DA), yellow = Rgb(0xEFBF4C);
    // Strips across the road: darker gutters, lighter crown, faint wheel tracks.
    const float xs[] = {-6.5f, -5.7f, -4.9f, -3.3f, -1.6f, 0, 1.6f, 3.3f, 4.9f, 5.7f, 6.5f};
    // One shade for each edge in xs, which is why both arrays need the same length. Neighbouring
    // strips use the same shade on their common edge, so the tone runs across without a seam.
    const float ks[] = {0.82f, 1, 0.94f, 1.03f, 0.94f, 1.03f, 0.94f, 1.03f, 0.94f, 1, 0.82f};
    for (int i = 0; i + 1 < 11; ++i)
        for (float z = z0; z < z1; z += 10)
            s[Plain].Quad({xs[i], 0, z}, {xs[i], 0, z + 10}, {xs[i + 1], 0, z + 10}, {xs[i + 1], 0, z},
                          Shade(road, ks[i]), Shade(road, ks[i + 1]));
    // Of the 20 m tiles laid by BuildStreet only the one from -10 to 10 passes, so the crossing
    // appears once.
    if (z0 <= 0 && z1 > 6) {
        // A manhole cover, the zebra crossing and the stop line.
        Lathe(s[Plain], {4.2f, 0, 5.5f}, {{0.42f, 0}, {0.42f, 0.012f}, {0.35f, 0.014f}}, 14, Rgb(0x8A8A90), 0);
        for (float x = -5.9f; x < 5.8f; x += 1.03f)
            Flat(s[Plain], x, 0.4f, 0.52f, 3.2f, 0.006f, Shade(paint, s.Random(0.93f, 1)));
        // Markings lie 6 or 7 mm above the road to keep them from fighting with it for the same
        // depth.
        Flat(s[Plain], 0.2f, 4.5f, 5.9f, 0.35f, 0.007f, paint);
    }
    // Lines start beyond the stop line. The tile from -10 to 10 gets them from 5 to 10, and a tile
    // that ends before 5 gets none.
    const float linesFrom = std::max(z0, 5.0f);
    if (linesFrom < z1) {
        for (float x : {-0.19f, 0.07f}) Flat(s[Plain], x, linesFrom, 0.12f, z1 - linesFrom, 0.006f, yellow);
        for (float x : {-6.1f, 6.0f}) Flat(s[Plain], x, linesFrom, 0.1f, z1 - linesFrom, 0.006f, paint);
    }
    // Lane dashes of 2.8 m repeat every 6 m, and one that would cross z1 is dropped. The inner
    // test clears the junction: in the tile from -10 to 10 the dash at -8 is drawn, while those at
    // -2 and 4 would touch the zebra or stop line area.
    for (float z = z0 + 2; z + 2.8f < z1; z += 6)
        if (z > 7 || z + 2.8f < 0.3f)
            for (float x : {-3.26f, 3.14f}) Flat(s[Plain], x, z, 0.12f, 2.8f, 0.006f, paint);
    // Kerbs and paving slabs, mirrored to both sides.
    MirrorX(s[Plain], [&] {
        // The kerb starts at 6.5 m, where the road strips end, and its top is at 0.15 m. That is
        // the pavement height, which is why trees, lamp posts and walkers on the pavement are
        // placed at y = 0.15.
        Box(s[Plain], {6.65f, 0.075f, (z0 + z1) / 2}, {0.3f, 0.15f, z1 - z0}, Rgb(0xE0D8C8));
        for (int i = 0; i < 5; ++i)
            for (float z = z0; z + 0.1f < z1; z += 0.85f * 4) {
                // The row by the kerb and the third row have their own tones; the last row,
                // against the buildings, is shaded darker through the random range below.
                std::uint32_t tone = i == 0 ? 0xC4A48E : i == 2 ? 0xDCBF88 : 0xD2C2AA;
                for (int k = 0; k < 4; ++k)
                    Flat(s[Plain], 6.84f + static_cast<float>(i) * 0.84f, z + static_cast<float>(k) * 0.85f, 0.81f,
                         0.82f, 0.15f, Shade(Rgb(tone), s.Random(i == 4 ? 0.84f : 0.94f, i == 4 ? 0.88f : 1.02f)));
            }
        // A dark sheet 5 mm under the slabs shows through the 3 cm gaps as joints.
        Flat(s[Plain], 6.8f, z0, 4.4f, z1 - z0, 0.145f, Rgb(0x9C8E7E));
    });
}

// The inner pillars are taller and carry the main beam; the outer ones stop at 6 m. The sign and
// its text are on the -z side, towards the camera that BuildStreet places.
void Gate(Street& s, float z) {
    const Vec4 red = Rgb(0xC2473A), green = Rgb(0x3F7F7C), gold = Rgb(0xE8AC3A);
    MirrorX(s[Plain], [&] {
        for (float x : {5.2f, 3.0f}) {
            float h = x > 4 ? 6.0f : 7.5f;
            Lathe(s[Plain], {x, 0, z}, {{0.45f, 0}, {0.45f, 0.6f}, {0.3f, 0.7f}, {0.3f, h}}, 10, red, 60);
        }
    });
    Box(s[Plain], {0, 7.4f, z}, {12, 0.5f, 0.6f}, red);
    Box(s[Plain], {0, 6.5f, z}, {7, 0.35f, 0.5f}, green);
    Box(s[SignFace], {0, 6.95f, z - 0.32f}, {2.4f, 0.7f, 0.08f}, Rgb(0x2A3A6A));
    SkipStrokes(s, 3);
    Lettering(s, "红隼湾", {0, 6.95f, z - 0.37f}, {0, 0, -1}, 0.5f, 0xE8AC3A, false);
    // Roof with upswept ends.
    std::vector<Ring> roof;
    for (int i = 0; i <= 8; ++i) {
        // The fourth power leaves the middle nearly flat and lifts the tips: halfway out the rise
        // is 0.5 * 0.0625 = 0.03 m, at the end the full 0.5 m.
        float x = -7.5f + 15 * static_cast<float>(i) / 8, lift = 0.5f * std::pow(std::abs(x) / 7.5f, 4.0f);
        roof.push_back(
            {{x, 7.65f + lift, z - 1.1f}, {x, 8.5f + lift, z}, {x, 7.65f + lift, z + 1.1f}, {x, 7.5f + lift, z}});
    }
    LoftOptions options;
    options.Color = [&](int, int k) { return k == 3 ? red : green; };
    Loft(s[Plain], roof, options);
    Box(s[Plain], {0, 8.55f, z}, {14, 0.12f, 0.2f}, gold);
}

void Skyline(Street& s) {
    // Towers of down town beyond the gate, pale with distance, and the spire in the middle.
    const float towers[][4] = {
        {-40, 300, 24, 70}, {-14, 340, 20, 95}, {22, 320, 26, 60}, {48, 290, 20, 80}, {-70, 360, 30, 55}};
    // A row holds x, z, width and height, and the width serves for the depth too. Window bands are
    // added only to the face towards the street, as the other sides are not seen from there.
    for (auto& t : towers) {
        Box(s[Plain], {t[0], t[3] / 2, t[1]}, {t[2], t[3], t[2]}, Rgb(0xB8C4CC), Rgb(0xD8E0E4));
        for (float y = 6; y < t[3]; y += 4)
            Box(s[Glass], {t[0], y, t[1] - t[2] / 2 - 0.05f}, {t[2] * 0.9f, 1.6f, 0.1f}, Rgb(0x5C8AA6));
    }
    Lathe(s[Plain], {6, 0, 380},
          {{12, 0}, {10, 60}, {7, 62}, {6.5f, 110}, {4, 112}, {3.5f, 140}, {1, 142}, {0.2f, 175}}, 8, Rgb(0xC8D2DA),
          30);
}

void People(Street& s, engine::World& world) {
    struct Placed {
        FigureLook Look;
        Vec3 At;
        float Yaw;
    };
    FigureLook hero;
    hero.Hero = true;
    hero.Stride = 0.6f;
    // Designated initialisers have to keep the order in which FigureLook declares its fields; a
    // field left out takes its default.
    FigureLook woman{.Top = 0xF4EAD6,
                     .Trim = 0xF4EAD6,
                     .Legs = 0x2A8486,
                     .Shoes = 0xA8392E,
                     .Hair = 0x2A2022,
                     .Height = 1.66f,
                     .Skirt = true,
                     .ShortSleeves = true,
                     .LongHair = true,
                     .Stride = -0.5f};
    FigureLook suit{.Top = 0x4A6488, .Trim = 0x3D4658, .Legs = 0x3D4658, .Shoes = 0x4A342A, .Stride = 0.7f};
    FigureLook yellow{.Top = 0xE8B040,
                      .Trim = 0xE8B040,
                      .Legs = 0x4A6A90,
                      .Shoes = 0xF0ECE2,
                      .Hair = 0x3A2A22,
                      .Height = 1.64f,
                      .LongHair = true,
                      .Stride = 0.8f};
    FigureLook old{.Top = 0x7FA88A,
                   .Trim = 0x7FA88A,
                   .Legs = 0xCDB48C,
                   .Shoes = 0x4A342A,
                   .Skin = 0xDCA47C,
                   .Hair = 0x9A9898,
                   .ShortSleeves = true,
                   .Stride = 0.3f};
    FigureLook pink{.Top = 0xD8848A,
                    .Trim = 0xD8848A,
                    .Legs = 0x35405A,
                    .Hair = 0x5A382A,
                    .Height = 1.62f,
                    .Skirt = true,
                    .LongHair = true,
                    .Stride = -0.4f};
    // Each entry copies its look, so one look can serve several people. A height of 0 puts a
    // person on the road and 0.15 on the pavement.
    const Placed people[] = {{hero, {2.72f, 0, 0.8f}, 3},       {woman, {5.6f, 0, 3.2f}, -120},
                             {suit, {9.2f, 0.15f, 4.6f}, -140}, {yellow, {-1.3f, 0, 2.8f}, 100},
                             {old, {8.2f, 0.15f, 14.5f}, 10},   {pink, {9.4f, 0.15f, 8.4f}, 175},
                             {suit, {-8.6f, 0.15f, 23}, 180},   {woman, {-8.4f, 0.15f, 13}, 160},
                             {old, {9.0f, 0.15f, 19}, 180},     {yellow, {-9.2f, 0.15f, 17}, 0}};
    for (const auto& p : people) {
        std::vector<engine::MeshData> meshes{FigureMesh(p.Look)};
        // Not static, and given straight to Add, so each person is a separate object with its own
        // pose.
        s.Add("Person", meshes, {s.Material(Plain)}, false, p.At, p.Yaw);
    }
    (void)world;
}

void Cars(Street& s) {
    struct Placed {
        CarLook Look;
        Vec3 At;
        float Yaw;
    };
    // Cars right of the centre line face up the street at yaw 0 and those on the left come towards
    // the camera at 180; the police car is turned 20 degrees further.
    const Placed cars[] = {
        {{0xF4F2EC, 0x24457E, CarLivery::Police}, {-1.6f, 0, 8.0f}, 200},
        {{0xF2B632, 0x1F7F80, CarLivery::Taxi}, {4.7f, 0, 10.5f}, 0},
        {{0xB8403A}, {-4.9f, 0, 10.5f}, 180},
        {{0x5F94B8}, {1.8f, 0, 19}, 0},
        {{0xF2B632, 0x1F7F80, CarLivery::Taxi}, {-1.7f, 0, 38}, 180},
        {{0xEEE6D6}, {4.6f, 0, 30}, 0},
        {{0x4F8A7A}, {-4.8f, 0, 21}, 180},
        {{0xB8403A}, {1.6f, 0, 52}, 0},
    };
    // CarParts has to give its meshes in the order paint, matte, lamp, because Add matches them to
    // these materials by position.
    for (const auto& c : cars)
        s.Add("Car", CarParts(c.Look), {s.Material(Paint), s.Material(Matte), s.Material(Lamp)}, false, c.At, c.Yaw);
}

// Adds the camera and the sun. The sun is described by the direction towards it and negated, since
// a light's forward is the way its rays travel.
void Lighting(engine::World& world, Vec3 eye, Vec3 target, float fov) {
    auto& camera = world.CreateObject("Camera");
    camera.SetTag("MainCamera");
    camera.SetPosition(eye);
    camera.SetForward(target - eye);
    auto& c = camera.Add<engine::Camera>();
    c.FieldOfView = fov;
    c.NearClip = 0.3f;
    c.FarClip = 900;
    auto& sun = world.CreateObject("Sun");
    // The late sun stands behind the left shoulder of a camera looking up the street.
    sun.SetForward(-glm::normalize(Vec3(-0.56f, 0.54f, -0.63f)));
    sun.Add<engine::Light>();
}

}  // namespace

// Order matters here: the ground and then the buildings consume the shared generator, so changing
// the paving's draws would change the buildings as well.
StreetCounts BuildStreet(engine::World& world) {
    Street s(world);
    for (float gz = -30; gz < 170; gz += 20) {
        Ground(s, gz, gz + 20);
        s.Flush("Ground", true, false);  // flat: it has nothing to shade
    }
    // Blocks on both sides; the sunward (left) side stays low so light reaches the road.
    float z = -14;
    int style = 0;
    while (z < 150) {
        // One width serves both sides, so the facing buildings start and end together and z can
        // advance once per pair.
        float width = s.Random(10, 15);
        for (int side : {-1, 1}) {
            // The limit of 2.99 truncates to 0, 1 or 2, giving 1 to 3 floors on the left and 2 to
            // 4 on the right.
            int floors = side < 0 ? 1 + static_cast<int>(s.Random(0, 2.99f)) : 2 + static_cast<int>(s.Random(0, 2.99f));
            // Turns each front towards the road. On the right the building's x axis runs up the
            // street from z; on the left it runs back down, so that side starts at z + width to
            // cover the same stretch.
            Mat4 place = side > 0 ? Translate({11, 0, z}) * RotateY(-90) : Translate({-11, 0, z + width}) * RotateY(90);
            {
                // Building and BladeSign write in the building's own axes, so each surface they
                // use needs a placement here; using another surface there means adding a line.
                // Place repeats the matrix for the lettering.
                auto at = s[Plain].At(place);
                auto t = s[Trim].At(place);
                auto g = s[Glass].At(place);
                auto w = s[ShopWindow].At(place);
                auto n = s[SignFace].At(place);
                auto l = s[Lamp].At(place);
                s.Place = place;
                // Facing buildings get styles 4 apart, for instance 0 and 4, so they never share a
                // wall or accent colour. Beyond z = 50 the small parts are left out to save
                // triangles.
                Building(s, width, floors, style + (side > 0 ? 3 : 0), z < 50);
                if (s.Random(0, 1) < 0.6f)
                    BladeSign(s, width - 0.6f, 4.9f, 4.2f, side > 0 ? 0xC2473A : Accents[(style + 1) % 5]);
            }
            s.Flush("Building");
            // Back to world axes, which the lettering on the gate relies on.
            s.Place = Mat4(1);
            ++style;
        }
        z += width;
    }
    // Props go in one object each, so that each lands in the batch of its own sector and is culled
    // with it.
    for (float tz = 6; tz < 140; tz += 13)
        for (int side : {-1, 1}) {
            // Gives each tree a seed of its own, such as 17 and 19 for the first pair. Starting at
            // tz = 6 keeps the value positive, which the conversion to unsigned needs.
            const auto seed = static_cast<std::uint32_t>(tz * 3 + static_cast<float>(side));
            // Trees on the right stand 5 m further along, so the two rows do not line up as pairs.
            Tree(s, {static_cast<float>(side) * 8.5f, 0.15f, tz + (side > 0 ? 5.0f : 0.0f)}, 1.0f, seed);
            s.Flush("Tree");
        }
    for (float lz = 12; lz < 150; lz += 18)
        for (int side : {-1, 1}) {
            // Negating side points the arm over the road from either pavement.
            LampPost(s, {static_cast<float>(side) * 7.1f, 0.15f, lz}, static_cast<float>(-side));
            s.Flush("Lamp");
        }
    // Strings of lanterns across the street.
    for (float lz = 9; lz < 120; lz += 11) {
        // Thirteen points across the street, sagging along half a sine wave from 8 m at the walls
        // to 6.9 m in the middle. Lanterns hang from the odd points, so six per cable and none at
        // the walls.
        std::vector<Vec3> cable;
        for (int i = 0; i <= 12; ++i) {
            float t = static_cast<float>(i) / 12;
            cable.push_back({-11 + 22 * t, 8.0f - 1.1f * std::sin(t * 3.14159f), lz});
        }
        Tube(s[Plain], cable, 0.015f, 3, Rgb(0x2A2A2A));
        for (int i = 1; i < 12; i += 2) Lantern(s, cable[static_cast<std::size_t>(i)] + Vec3(0, -0.35f, 0));
        s.Flush("Lanterns");
    }
    // The traffic light over the crossing and bollards along the kerb.
    Lathe(s[Plain], {6.9f, 0.15f, 5.2f}, {{0.12f, 0}, {0.1f, 5.6f}}, 8, Rgb(Iron), 60);
    Tube(s[Plain], {{6.9f, 5.4f, 5.2f}, {2.4f, 5.5f, 5.2f}}, 0.07f, 6, Rgb(Iron));
    BevelledBox(s[Plain], {2.6f, 5.0f, 5.2f}, {0.95f, 0.38f, 0.3f}, 0.05f, Rgb(0x2A2E34));
    // All three lights use the glowing lamp surface, so only the colour tells them apart: the last
    // is bright green, the others dark.
    for (int i = 0; i < 3; ++i)
        Lathe(s[Lamp], {2.3f + static_cast<float>(i) * 0.3f, 5.0f, 5.04f}, {{0.1f, 0}, {0.1f, 0.02f}}, 8,
              Rgb(i == 2 ? 0x4AE08A : 0x4A3A30), 0);
    for (float bz = -4; bz < 30; bz += 2.4f)
        Lathe(s[Plain], {6.95f, 0.15f, bz}, {{0.1f, 0}, {0.1f, 0.7f}, {0.06f, 0.8f}}, 8, Rgb(Iron), 60);
    s.Flush("StreetFurniture");
    Gate(s, 95);
    s.Flush("Gate");
    Skyline(s);
    s.Flush("Skyline");
    People(s, world);
    Cars(s);
    Lighting(world, {3.5f, 1.78f, -3.1f}, {3.25f, 1.66f, 10}, 52);
    return s.counts;
}

// A smaller scene for looking at figures and cars up close. It uses the same Street class, but the
// camera looks towards -z here, with the cars behind the figures and the sea behind the cars.
StreetCounts BuildModelLineUp(engine::World& world) {
    Street s(world);
    // Promenade, railing and sea.
    const Vec4 paving = Rgb(0xD2C2AA);
    for (int i = -20; i < 20; ++i)
        for (int j = 0; j < 10; ++j)
            Flat(s[Plain], static_cast<float>(i) * 0.8f, -3.2f + static_cast<float>(j) * 0.8f, 0.78f, 0.78f, 0,
                 Shade(j == 1 ? Rgb(0xC4A48E) : paving, s.Random(0.95f, 1.0f)));
    // The yellow line is 2 mm above the paving and the roadway 2 mm below it, so that no two
    // surfaces share a plane.
    Flat(s[Plain], -30, -3.9f, 60, 0.1f, 0.002f, Rgb(0xEFBF4C));
    for (float x = -30; x < 30; x += 10) Flat(s[Plain], x, -19, 10, 15, -0.002f, Rgb(0x7E7F88));
    Box(s[Plain], {0, 0.05f, -19.4f}, {40, 0.2f, 2.2f}, Rgb(0xD8CDB8));
    // Each post also carries the rails to the next one: they are centred 1 m along and 2 m long,
    // so they meet end to end.
    for (float x = -14; x < 15; x += 2) {
        Lathe(s[Plain], {x, 0.15f, -20.2f}, {{0.13f, 0}, {0.13f, 0.85f}, {0.18f, 0.9f}, {0.05f, 1.08f}}, 6,
              Rgb(0xF0E6D2), 0);
        for (float y : {0.45f, 0.85f}) Box(s[Plain], {x + 1, y, -20.2f}, {2, 0.07f, 0.07f}, Rgb(0x35504F));
    }
    s.Flush("Promenade");
    auto sea = engine::Material::Create("Water");
    sea->SetFloat("_Gloss", 0.9f);
    // The water needs its own material, and Street's builders are tied to the shared ones, so a
    // separate builder is passed to Add. The tiles give the surface vertices in between instead of
    // one big quad.
    MeshBuilder water;
    for (int i = -10; i < 10; ++i)
        for (int j = 0; j < 12; ++j)
            Flat(water, static_cast<float>(i) * 8, -21 - static_cast<float>(j + 1) * 12, 8, 12, -0.9f, Rgb(0x2F8AA4));
    s.Add("Sea", {water.Take()}, {sea}, false, Vec3(0), 0);
    FigureLook hero;
    hero.Hero = true;
    hero.Stride = 0;
    FigureLook woman{.Top = 0xF4EAD6,
                     .Trim = 0xF4EAD6,
                     .Legs = 0x2A8486,
                     .Shoes = 0xA8392E,
                     .Hair = 0x2A2022,
                     .Height = 1.66f,
                     .Skirt = true,
                     .ShortSleeves = true,
                     .LongHair = true,
                     .Stride = 0.5f};
    FigureLook suit{.Top = 0x4A6488, .Trim = 0x3D4658, .Legs = 0x3D4658, .Shoes = 0x4A342A, .Stride = 0.7f};
    s.Add("Hero", {FigureMesh(hero)}, {s.Material(Plain)}, false, {-1.9f, 0, -0.2f}, 25);
    // The first figure's mesh is already made, so changing the look here affects only the second
    // one, which is turned to show its back.
    hero.Stride = 0.4f;
    s.Add("HeroBack", {FigureMesh(hero)}, {s.Material(Plain)}, false, {-0.55f, 0, -0.2f}, 185);
    s.Add("Woman", {FigureMesh(woman)}, {s.Material(Plain)}, false, {0.68f, 0, -0.2f}, -40);
    s.Add("Man", {FigureMesh(suit)}, {s.Material(Plain)}, false, {1.88f, 0, -0.2f}, -50);
    const std::pair<CarLook, Vec3> cars[] = {{{0xB8403A}, {-5.1f, 0, -14.6f}},
                                             {{0xF2B632, 0x1F7F80, CarLivery::Taxi}, {0, 0, -14.8f}},
                                             {{0xF4F2EC, 0x24457E, CarLivery::Police}, {5.1f, 0, -14.6f}}};
    // Matches the cars array entry by entry; a fourth car needs a fourth yaw and a higher loop
    // limit.
    const float yaws[] = {68, 72, 68};
    for (int i = 0; i < 3; ++i)
        s.Add("Car", CarParts(cars[i].first), {s.Material(Paint), s.Material(Matte), s.Material(Lamp)}, false,
              cars[i].second, yaws[i]);
    Lighting(world, {0, 2.9f, 7.4f}, {0, 1.27f, 0}, 23.6f);
    // Lighting has to run first, as it creates the sun found here. The z part changes sign because
    // this camera looks the other way, and the light should still come from behind it.
    world.Find("Sun")->SetForward(-glm::normalize(Vec3(-0.56f, 0.58f, 0.63f)));
    return s.counts;
}

}  // namespace gallery
