/*
 * Builds the plan's landmarks out of simple boxes, lathed profiles, tubes and lofts.
 * BuildLandmarks picks a builder by the landmark's kind and hands it an empty Site; the builder
 * fills the detailed meshes, a much simpler shape in the Site's Coarse meshes, and registers its
 * solids with the city directly. The Site reaches the city only when it is committed afterwards.
 * Builders take a position but no yaw, so each landmark stands square to the world axes, and a
 * change to a shape's size has to be repeated by hand in its coarse shape and its solid.
 */
#include <cmath>

#include "content/city/places/places.h"
#include "content/city/props/street_props.h"
#include "content/kit/colour.h"
#include "content/kit/shapes.h"
#include "engine/base/error.h"

namespace content::city {

using engine::Vec2;
using engine::Vec3;
using engine::Vec4;
using kit::Rgb;

namespace {

// Old Town's painted gate over the street: red columns, a green beam and a tiled roof.
void Gate(CityContext& city, Site& s, Vec3 at) {
    const Vec4 red = Rgb(0xC2473A), green = Rgb(0x3F7F7C), gold = Rgb(0xE8AC3A);
    for (float x : {-10.6f, -8.2f, 8.2f, 10.6f}) {
        // The outer pair at 10.6 m is 6 m tall and the inner pair at 8.2 m is 7.5 m; the mesh and
        // the solid share this height.
        const float h = std::abs(x) > 9 ? 6.0f : 7.5f;
        kit::Lathe(s[Plain], at + Vec3(x, 0, 0), {{0.45f, 0}, {0.45f, 0.6f}, {0.3f, 0.7f}, {0.3f, h}}, 10, red, 60);
        city.Solid("Gate column", at + Vec3(x, h / 2, 0), {0.6f, h, 0.6f}, "SimpleStaticObject");
    }
    kit::Box(s[Plain], at + Vec3(0, 7.4f, 0), {22.4f, 0.5f, 0.6f}, red);
    kit::Box(s[Plain], at + Vec3(0, 6.5f, 0), {16.4f, 0.35f, 0.5f}, green);
    kit::Box(s[Glow], at + Vec3(0, 6.95f, -0.32f), {2.4f, 0.7f, 0.08f}, Rgb(0x2A3A6A));
    kit::Box(s[Glow], at + Vec3(0, 6.95f, 0.32f), {2.4f, 0.7f, 0.08f}, Rgb(0x2A3A6A));
    // The gate's name on its plaques, read from both ways along the street.
    for (float side : {-1.0f, 1.0f})
        s.Signs.push_back(SignIn(engine::Mat4(1), at + Vec3(0, 6.95f, side * 0.37f), {0, 0, side}, "红隼门", 0.55f,
                                 gold, false, true));
    std::vector<kit::Ring> roof;
    for (int i = 0; i <= 8; ++i) {
        // The fourth power keeps the middle of the roof almost level and sweeps up its ends: the
        // lift is 0.6 m at x = 12.5 but only 0.6 / 16 = 0.04 m at x = 6.25.
        const float x = -12.5f + 25 * static_cast<float>(i) / 8, lift = 0.6f * std::pow(std::abs(x) / 12.5f, 4.0f);
        roof.push_back({at + Vec3(x, 7.65f + lift, -1.1f), at + Vec3(x, 8.5f + lift, 0),
                        at + Vec3(x, 7.65f + lift, 1.1f), at + Vec3(x, 7.5f + lift, 0)});
    }
    kit::LoftOptions options;
    options.Color = [&](int, int k) { return k == 3 ? red : green; };
    kit::Loft(s[Plain], roof, options);
    kit::Box(s[Plain], at + Vec3(0, 8.55f, 0), {24, 0.12f, 0.2f}, gold);
    // From afar only the roof is kept, as one box from 7.2 to 8.4 m; the columns are left out.
    kit::Box(s.Coarse[Plain], at + Vec3(0, 7.8f, 0), {24, 1.2f, 1.6f}, green, red);
}

void ClockTower(CityContext& city, Site& s, Vec3 at) {
    const Vec4 brick = Rgb(0xB56A54), trim = Rgb(0xF6EEDC);
    // The bottom face is dropped because the shaft stands on the ground and nobody sees it.
    kit::Box(s[Plain], at + Vec3(0, 12, 0), {7, 24, 7}, brick, brick, kit::AllFaces & ~kit::FaceBottom);
    kit::Box(s.Coarse[Plain], at + Vec3(0, 13, 0), {7, 26, 7}, brick, trim);
    for (float y : {8.0f, 16.0f, 24.0f}) kit::Box(s[Plain], at + Vec3(0, y, 0), {7.6f, 0.5f, 7.6f}, trim);
    for (int side = 0; side < 4; ++side) {
        const float a = static_cast<float>(side) * 1.5708f;
        const Vec3 n{std::sin(a), 0, std::cos(a)};
        kit::Lathe(s[Glow], at + Vec3(0, 20, 0) + n * 3.55f, {{1.5f, 0}, {1.5f, 0.05f}}, 16, Rgb(0xF6EEDC), 0);
    }
    // Four segments turn the lathe's cone into a pyramid. It starts at 24.25 m, the top of the
    // highest trim band (24 + 0.5 / 2).
    kit::Lathe(s[Plain], at + Vec3(0, 24.25f, 0), {{4.6f, 0}, {0.2f, 5}}, 4, Rgb(0x3F7F7C), 0);
    city.Solid("Clock tower", at + Vec3(0, 12, 0), {7, 24, 7}, "ComplexStaticObject");
}

void Spire(CityContext& city, Site& s, Vec3 at) {
    // Each pair is a radius and a height. Pairs close together in height make the setbacks, such
    // as 10 m to 7 m between heights 60 and 62.
    kit::Lathe(s[Plain], at, {{12, 0}, {10, 60}, {7, 62}, {6.5f, 110}, {4, 112}, {3.5f, 140}, {1, 142}, {0.2f, 175}}, 8,
               Rgb(0xC8D2DA), 30);
    kit::Lathe(s.Coarse[Plain], at, {{12, 0}, {6, 110}, {0.2f, 175}}, 6, Rgb(0xC8D2DA), 30);
    for (float y = 6; y < 58; y += 4)
        kit::Lathe(s[Glass], at + Vec3(0, y, 0), {{11.9f - y / 30, 0}, {11.9f - y / 30, 2.4f}}, 8, Rgb(0x5C8AA6), 0);
    // The solid stops at 110 m, so the thin upper part, which reaches 175 m, has none.
    city.Solid("Spire", at + Vec3(0, 55, 0), {18, 110, 18}, "ComplexStaticObject");
}

void Lighthouse(CityContext& city, Site& s, Vec3 at) {
    const Vec4 white = Rgb(0xF6EEDC), red = Rgb(0xC2473A);
    kit::Lathe(s[Plain], at, {{4, 0}, {4, 1}, {3.2f, 1.2f}}, 12, Rgb(0xBFB3A0), 0);
    for (int band = 0; band < 5; ++band) {
        // Each band starts where the last one ended, in height and in radius: band 0 runs from 1.2
        // to 5.6 m and narrows from 3.0 to 2.75, which is band 1's start. Five bands end at 23.2
        // m, the foot of the lamp, so changing their count or height means moving the lamp and its
        // roof too.
        const float y0 = 1.2f + static_cast<float>(band) * 4.4f;
        const float r0 = 3.0f - static_cast<float>(band) * 0.25f;
        kit::Lathe(s[Plain], at + Vec3(0, y0, 0), {{r0, 0}, {r0 - 0.25f, 4.4f}}, 12, band % 2 ? red : white, 60);
    }
    kit::Lathe(s[Glow], at + Vec3(0, 23.2f, 0), {{1.6f, 0}, {1.6f, 2.2f}}, 10, Rgb(0xFFE7B0), 0);
    kit::Lathe(s[Plain], at + Vec3(0, 25.4f, 0), {{2.4f, 0}, {0.3f, 1.8f}}, 10, red, 0);
    kit::Lathe(s.Coarse[Plain], at, {{3.5f, 0}, {1.8f, 27}}, 6, white, 0);
    city.Solid("Lighthouse", at + Vec3(0, 12, 0), {6, 24, 6}, "ComplexStaticObject");
}

void Pagoda(CityContext& city, Site& s, Vec3 at) {
    const Vec4 red = Rgb(0xC2473A), tile = Rgb(0x3F7F7C), gold = Rgb(0xE8AC3A);
    float y = KerbHeight, r = 5.5f;
    for (int tier = 0; tier < 5; ++tier) {
        kit::Lathe(s[Plain], at + Vec3(0, y, 0), {{r * 0.7f, 0}, {r * 0.7f, 2.8f}}, 8, red, 60);
        // The roof closes to r * 0.6, while the next tier's wall is 0.82 * 0.7 = 0.574 of this r,
        // so each wall rises from inside the roof below it. On the first tier the roof closes at
        // 3.3 m and the next wall is 3.16 m.
        kit::Lathe(s[Plain], at + Vec3(0, y + 2.8f, 0), {{r + 1.4f, 0}, {r + 1.2f, 0.3f}, {r * 0.6f, 1.3f}}, 8, tile,
                   0);
        y += 4.1f;
        r *= 0.82f;
    }
    // After the loop y is the top of the fifth roof, 20.5 m above where it began. The finial, the
    // coarse shape and the solid all use it, so they have to come after the loop.
    kit::Lathe(s[Plain], at + Vec3(0, y, 0), {{0.3f, 0}, {0.1f, 4}}, 6, gold, 0);
    kit::Lathe(s.Coarse[Plain], at,
               {{4, 0}, {4, 2.8f}, {7, 2.9f}, {3, 6.5f}, {2.6f, 10}, {5, 10.1f}, {1.5f, 14}, {0.2f, y}}, 8, red, 0);
    city.Solid("Pagoda", at + Vec3(0, y / 2, 0), {8, y, 8}, "ComplexStaticObject");
}

void Wheel(CityContext& city, Site& s, Vec3 at) {
    const Vec4 white = Rgb(0xF0E6D2);
    // The hub sits 4 m higher than the radius, which keeps the rim's lowest point 4 m above the
    // ground.
    const float r = 22, hub = r + 4;
    std::vector<Vec3> rim;
    // 33 points for 32 segments: the last repeats the first, to close the ring.
    for (int i = 0; i <= 32; ++i) {
        const float a = static_cast<float>(i) / 32 * 6.2832f;
        rim.push_back(at + Vec3(std::cos(a) * r, hub + std::sin(a) * r, 0));
    }
    for (float z : {-1.2f, 1.2f}) {
        std::vector<Vec3> side = rim;
        for (Vec3& p : side) p.z += z;
        kit::Tube(s[Plain], side, 0.25f, 5, white);
    }
    for (int i = 0; i < 16; ++i) {
        const float a = static_cast<float>(i) / 16 * 6.2832f;
        const Vec3 p = at + Vec3(std::cos(a) * r, hub + std::sin(a) * r, 0);
        kit::Tube(s[Plain], {at + Vec3(0, hub, 0), p}, 0.1f, 4, white);
        const std::uint32_t colours[] = {0xC2473A, 0x2A7F80, 0xE8AC3A, 0x35546F};
        // The offset is straight down rather than along the spoke, so cabins hang upright all
        // round the wheel. The four colours repeat every fourth cabin.
        kit::BevelledBox(s[Plain], p - Vec3(0, 1.6f, 0), {2, 2.2f, 2}, 0.3f, Rgb(colours[i % 4]));
    }
    for (float sx : {-1.0f, 1.0f})
        kit::Tube(s[Plain], {at + Vec3(sx * 10, 0, 0), at + Vec3(0, hub, 0)}, 0.5f, 6, white);
    // The legs lean from 10 m out to the hub, but their solids are upright columns at 5 m, the
    // middle of each leg. Rim, spokes and cabins get no solid.
    for (float sx : {-1.0f, 1.0f})
        city.Solid("Wheel leg", at + Vec3(sx * 5, hub / 2, 0), {1, hub, 1}, "SimpleStaticObject");
    kit::Tube(s.Coarse[Plain], rim, 0.6f, 4, white);
}

void ControlTower(CityContext& city, Site& s, Vec3 at) {
    const Vec4 concrete = Rgb(0xC9C2B4);
    kit::Box(s[Plain], at + Vec3(0, 9, 0), {5, 18, 5}, concrete, concrete, kit::AllFaces & ~kit::FaceBottom);
    kit::Box(s[Glass], at + Vec3(0, 20, 0), {9, 4, 9}, Rgb(0x5C8AA6));
    kit::Box(s[Plain], at + Vec3(0, 22.3f, 0), {10, 0.6f, 10}, Rgb(0x5E6B4A));
    kit::Lathe(s[Plain], at + Vec3(0, 22.6f, 0), {{0.1f, 0}, {0.05f, 6}}, 4, Rgb(0xC2473A), 0);
    kit::Box(s.Coarse[Plain], at + Vec3(0, 11, 0), {7, 22, 7}, concrete);
    // One box as wide as the glass cab covers the whole height, so it also reaches 2 m beyond each
    // side of the 5 m shaft.
    city.Solid("Control tower", at + Vec3(0, 11, 0), {9, 22, 9}, "ComplexStaticObject");
}

void Chimneys(CityContext& city, Site& s, Vec3 at) {
    for (int i = 0; i < 3; ++i) {
        // The chimneys stand at x -14, 0 and 14, the middle one 6 m further north, with heights of
        // 30, 36 and 42 m.
        const Vec3 p = at + Vec3(static_cast<float>(i) * 14 - 14, 0, static_cast<float>(i % 2) * 6);
        const float h = 30 + static_cast<float>(i) * 6;
        kit::Lathe(s[Plain], p, {{2.4f, 0}, {1.6f, h}, {1.9f, h + 0.1f}, {1.9f, h + 1.2f}}, 10, Rgb(0xA8603A), 40);
        // The radius follows the chimney's taper plus 5 cm, so the painted band shows outside the
        // brick. At y = 15 on a 30 m chimney the wall is 2.0 m and the band 2.05.
        for (float y = 6; y < h; y += 8)
            kit::Lathe(s[Plain], p + Vec3(0, y, 0), {{2.45f - y / h * 0.8f, 0}, {2.45f - y / h * 0.8f, 1.2f}}, 10,
                       Rgb(0xF6EEDC), 0);
        kit::Lathe(s.Coarse[Plain], p, {{2.4f, 0}, {1.6f, h}}, 5, Rgb(0xA8603A), 0);
        city.Solid("Chimney", p + Vec3(0, h / 2, 0), {3.6f, h, 3.6f}, "ComplexStaticObject");
    }
}

}  // namespace

void BuildLandmarks(CityContext& city) {
    for (const PlanLandmark& mark : city.Plan.Landmarks) {
        // A fresh Site for each landmark keeps one landmark's meshes and signs out of the next
        // one's commit.
        Site s;
        const Vec3 at{mark.At.x, KerbHeight, mark.At.y};
        // The gate spans the street, so it starts at height 0; the other kinds stand at kerb
        // height.
        if (mark.Kind == "gate")
            Gate(city, s, {mark.At.x, 0, mark.At.y});
        else if (mark.Kind == "clocktower")
            ClockTower(city, s, at);
        else if (mark.Kind == "spire")
            Spire(city, s, at);
        else if (mark.Kind == "lighthouse")
            Lighthouse(city, s, at);
        else if (mark.Kind == "pagoda")
            Pagoda(city, s, at);
        else if (mark.Kind == "wheel")
            Wheel(city, s, at);
        else if (mark.Kind == "tower")
            ControlTower(city, s, at);
        else if (mark.Kind == "chimneys")
            Chimneys(city, s, at);
        else
            throw engine::Error("city plan: landmark " + mark.Name + " is of unknown kind \"" + mark.Kind + "\"");
        // Commits only after the builder has filled the Site. An unknown kind throws before this,
        // when the landmarks ahead of it in the plan are already in the city.
        city.Mesh.Commit(s, mark.At);
    }
}

}  // namespace content::city
