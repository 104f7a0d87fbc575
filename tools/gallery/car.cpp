/*
 * Builds a car as separate body, trim and light meshes from two colours and a livery. SectionAt
 * turns a position along the car into heights and widths. CarParts samples it from tail to nose
 * and lofts the rings, then asks it again when it colours a band or seats the roof gear, so one
 * profile decides shape, glass and fittings. Occlusion is baked last and into the body alone, so
 * the bases of the roof gear must join that builder before it is taken.
 */
#include "car.h"

#include <algorithm>
#include <cmath>

#include "content/kit/colour.h"
#include "content/kit/loft.h"
#include "content/kit/occlusion.h"
#include "content/kit/shapes.h"

namespace gallery {

using namespace content::kit;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

namespace {

constexpr float HalfLength = 2.2f, HalfWidth = 0.9f, WheelRadius = 0.33f;
constexpr float Axles[2] = {-1.35f, 1.33f};

// Eased step from 0 at a to 1 at b. Passing a larger than b reverses it: Smooth(1.0, 0.4, z) is 0
// at z = 1.0 and reaches 1 at z = 0.4. The two must differ, since their distance is the divisor.
float Smooth(float a, float b, float x) {
    float t = std::clamp((x - a) / (b - a), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// The side view of the body at length z: floor, belt line and roof heights.
struct Section {
    float Floor, Belt, Roof, Width, CabinWidth;
    bool Cabin;
};

Section SectionAt(float z) {
    Section s{};
    float u = z / HalfLength;  // -1 rear .. 1 nose
    s.Floor = 0.22f;
    for (float axle : Axles) {
        // The arch is half an ellipse reaching 0.5 m either side of the axle. At 0.3 m the root is
        // 0.8 and the floor 0.22 + 0.336 = 0.556; at the axle it is 0.64.
        float d = std::abs(z - axle);
        // Lift the floor round each wheel so the arches show.
        if (d < 0.5f)
            s.Floor = std::max(s.Floor, 0.22f + 0.42f * std::sqrt(std::max(0.0f, 1 - (d / 0.5f) * (d / 0.5f))));
    }
    // The belt runs at 0.86 amidships and falls to 0.76 at the nose and 0.84 at the tail, where a
    // drop of 0.05 meets a lift of 0.03.
    s.Belt = 0.86f - 0.1f * Smooth(0.55f, 1.0f, u) - 0.05f * Smooth(-0.6f, -1.0f, u) + 0.03f * Smooth(-0.2f, -0.7f, u);
    s.Cabin = z > -1.5f && z < 1.0f;
    // The lower of the two ramps wins: front glass from z = 1.0 back to 0.4, rear glass from -1.5
    // to -0.85. Between them the roof stands the full 0.57 above the belt.
    float rise = std::min(Smooth(1.0f, 0.4f, z) * 1.0f, Smooth(-1.5f, -0.85f, z));
    s.Roof = s.Belt + std::max(rise * 0.57f, 0.02f);
    s.Width = HalfWidth * (1 - 0.1f * std::pow(std::abs(u), 4.0f));
    s.CabinWidth = s.Width * 0.78f;
    return s;
}

}  // namespace

std::vector<engine::MeshData> CarParts(const CarLook& look) {
    // Without a second colour, lower equals paint, so a taxi or police look then keeps plain
    // sides.
    const Vec4 paint = Rgb(look.Paint), lower = look.Lower ? Rgb(look.Lower) : paint;
    const Vec4 glassLow = Rgb(0x22384C), glassHigh = Rgb(0x5C8AA6), trim = Rgb(0x2E3036), bumper = Rgb(0x3A3C44);
    MeshBuilder body, wheels, lights;

    // 18 sections of 10 points, from the tail to the nose.
    std::vector<Ring> rings;
    constexpr int sections = 18;
    for (int i = 0; i < sections; ++i) {
        float t = static_cast<float>(i) / (sections - 1);
        // Cosine spacing crowds the rings where the ends curve in: the first gap is about 0.04 m,
        // the middle one about 0.41 m.
        float z = -HalfLength + 2 * HalfLength * (0.5f - 0.5f * std::cos(t * 3.14159265f));
        Section s = SectionAt(z);
        float skirt = s.Width * 0.97f, sill = s.Floor + 0.08f;
        Ring ring = {{skirt, s.Floor, z},           {s.Width, sill + 0.12f, z},    {s.Width, s.Belt - 0.06f, z},
                     {s.Width * 0.97f, s.Belt, z},  {s.CabinWidth, s.Roof, z},     {-s.CabinWidth, s.Roof, z},
                     {-s.Width * 0.97f, s.Belt, z}, {-s.Width, s.Belt - 0.06f, z}, {-s.Width, sill + 0.12f, z},
                     {-skirt, s.Floor, z}};
        // Squeeze the ends so the nose and tail round off in plan.
        float end = 1 - 0.18f * std::pow(std::abs(z / HalfLength), 6.0f);
        for (auto& p : ring) p.x *= end;
        rings.push_back(ring);
    }
    LoftOptions options;
    options.Crease = 32;
    // Reads the profile halfway through the band with the ring spacing formula, so the two must
    // change together. Band 8 of 0 to 16 gives z = 0.
    options.Color = [&](int band, int segment) {
        float z =
            -HalfLength +
            2 * HalfLength * (0.5f - 0.5f * std::cos((static_cast<float>(band) + 0.5f) / (sections - 1) * 3.14159265f));
        Section s = SectionAt(z);
        bool window = s.Cabin && s.Roof - s.Belt > 0.15f;
        // Segments: 0 underside side, 1 lower side, 2 shoulder, 3 side glass / pillar, 4 roof, ...
        int k = segment;
        if (k == 9) return Shade(trim, 0.6f);
        if (k == 3 || k == 5) return window ? Mix(glassLow, glassHigh, 0.25f) : paint;
        if (k == 4) {
            // Only the sloping ends of the roof strip are glass: band 5 (z about -1.16) and band
            // 10 (z about 0.79).
            bool screen = window && (z > 0.45f || z < -1.0f);
            return screen ? Mix(glassLow, glassHigh, 0.6f) : paint;
        }
        if (k == 0 || k == 8) return look.Livery == CarLivery::Police ? lower : (look.Lower ? lower : paint);
        if (k == 1 || k == 7) {
            if (look.Livery == CarLivery::Taxi) return lower;
            if (look.Livery == CarLivery::Police) return band > 4 && band < 13 ? lower : paint;
            return paint;
        }
        return paint;
    };
    Loft(body, rings, options);

    // Bumpers, plates, mirrors, the dark box inside the arches.
    for (float z : {-HalfLength + 0.05f, HalfLength - 0.05f}) {
        BevelledBox(wheels, {0, 0.36f, z}, {1.72f, 0.16f, 0.16f}, 0.05f, bumper, 1);
        Box(wheels, {0, 0.5f, z + (z > 0 ? 0.04f : -0.04f)}, {0.44f, 0.12f, 0.02f}, Rgb(0x2F5AA8));
    }
    for (float axle : Axles) Box(wheels, {0, 0.5f, axle}, {1.62f, 0.5f, 1.0f}, Rgb(0x141518));
    MirrorX(wheels, [&] { BevelledBox(wheels, {0.98f, 0.98f, 0.72f}, {0.12f, 0.09f, 0.16f}, 0.02f, paint); });
    for (float axle : Axles)
        MirrorX(wheels, [&] {
            // Lays the lathe's axis along x, so profile heights become distances outwards. With
            // the -0.11 offset the tread spans x = 0.71 to 0.89, inside the half width of 0.9.
            auto at = wheels.At(Translate({0.8f, WheelRadius, axle}) * RotateZ(-90));
            Lathe(wheels, {0, -0.11f, 0},
                  {{0.24f, 0}, {WheelRadius, 0.02f}, {WheelRadius, 0.2f}, {0.25f, 0.22f}, {0.2f, 0.2f}, {0.06f, 0.24f}},
                  14, Rgb(0x26272C), 40);
            Lathe(wheels, {0, 0.1f, 0}, {{0.2f, 0.1f}, {0.06f, 0.14f}}, 7, Rgb(0xC8CCD2), 0);
        });

    // Lights: white heads, red tails, the taxi's roof sign and the police bar.
    MirrorX(lights, [&] {
        BevelledBox(lights, {0.62f, 0.72f, HalfLength - 0.07f}, {0.34f, 0.1f, 0.06f}, 0.02f, Rgb(0xFFF4D6));
        BevelledBox(lights, {0.66f, 0.78f, -HalfLength + 0.06f}, {0.28f, 0.1f, 0.06f}, 0.02f, Rgb(0xE0302A));
    });
    // The ramps are both full here, so the roof is at 0.86 + 0.57 = 1.43 and the gear below is
    // stacked up from it.
    Section top = SectionAt(-0.25f);
    if (look.Livery == CarLivery::Taxi) {
        BevelledBox(lights, {0, top.Roof + 0.1f, -0.25f}, {0.5f, 0.2f, 0.2f}, 0.03f, Rgb(0xFFF1C8));
        Box(body, {0, top.Roof + 0.02f, -0.25f}, {0.56f, 0.04f, 0.24f}, Rgb(0xC02A22));
    } else if (look.Livery == CarLivery::Police) {
        Box(lights, {-0.2f, top.Roof + 0.06f, -0.25f}, {0.38f, 0.09f, 0.2f}, Rgb(0xE83A3A));
        Box(lights, {0.2f, top.Roof + 0.06f, -0.25f}, {0.38f, 0.09f, 0.2f}, Rgb(0x3A6AF0));
        Box(body, {0, top.Roof + 0.015f, -0.25f}, {0.9f, 0.03f, 0.24f}, Rgb(0x2A2C30));
    }
    engine::MeshData painted = body.Take();
    OcclusionOptions occlusion;
    occlusion.Cell = 0.06f;
    occlusion.Reach = 0.5f;
    occlusion.Strength = 0.5f;
    BakeOcclusion(painted, occlusion);
    return {std::move(painted), wheels.Take(), lights.Take()};
}

}  // namespace gallery
