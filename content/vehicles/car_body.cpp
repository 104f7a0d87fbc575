/*
 * Turns the numbers of a VehicleSpec into meshes, computed afresh on each call with no state kept
 * between calls. SectionAt is the centre of it: it gives the body's cross-section at any z, and
 * the loft, livery marks, mirrors, lamps, doors and wreck take widths or heights from it, so they
 * follow a changed shape. BuildCarMeshes lofts the rings into one body, tags paintable faces with
 * a marker colour, then splits that body by the marker before baking occlusion. Doors, wheels,
 * brake lights and the wreck are built by separate calls from the same measures.
 */
#include "content/vehicles/car_body.h"

#include <algorithm>
#include <cmath>

#include "content/kit/colour.h"
#include "content/kit/loft.h"
#include "content/kit/occlusion.h"
#include "content/kit/shapes.h"

namespace content::vehicles {

using namespace content::kit;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

namespace {

// 18 rings make 17 bands, numbered 0 at the tail to 16 at the nose. The police door bands in
// BuildCarMeshes are picked by number, so they shift if this changes.
constexpr int Sections = 18;
// Compared for exact equality in SplitPaint, so no real body colour may have this value, and
// marked faces must reach the split with their colour unaltered.
const Vec4 PaintMark{1, 0, 1, 1};  // faces of this colour go to the paint part

// Eases from 0 at a to 1 at b, and also runs backwards when a > b: Smooth(-0.6, -1.0, -0.8) has t
// = -0.2 / -0.4 = 0.5 and returns 0.5. The two ends must differ, or it divides by zero.
float Smooth(float a, float b, float x) {
    float t = std::clamp((x - a) / (b - a), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// One cross-section. Floor, Belt and Roof are heights above the ground; Width and CabinWidth are
// half-widths, measured from the centre line to one side.
struct Section {
    float Floor, Belt, Roof, Width, CabinWidth;
    bool Cabin;
};

float HalfLength(const VehicleSpec& spec) { return spec.Shape.Length / 2; }

// Width here leaves out the Squeeze that BodyRings applies toward the ends. Code that must lie
// exactly on the skin near nose or tail has to apply that factor itself, as the ambulance stripe
// does.
Section SectionAt(const VehicleSpec& spec, float z) {
    const CarShape& c = spec.Shape;
    const float half = c.Length / 2;
    Section s{};
    const float u = z / half;
    s.Floor = c.Floor;
    // Wheels 0 and 2 stand for the two axles, as just their z matters here; the wheel table must
    // keep that order.
    for (int i : {0, 2}) {
        const float axle = spec.Wheels[static_cast<std::size_t>(i)].z;
        // The arch is half an ellipse. With a wheel radius of 0.35, reach is 0.5 and the lift is
        // 0.42 at the axle, 0.42 * 0.8 = 0.336 at 0.3 m from it, and 0 at 0.5 m.
        const float d = std::abs(z - axle), reach = spec.WheelRadius + 0.15f;
        if (d < reach)
            s.Floor = std::max(s.Floor, c.Floor + (spec.WheelRadius * 1.2f) *
                                                      std::sqrt(std::max(0.0f, 1 - (d / reach) * (d / reach))));
    }
    // The belt line drops toward the nose from u = 0.55. At the tail the two small terms overlap:
    // at u = -1 they give -0.05 + 0.03, so it ends 0.02 below c.Belt.
    s.Belt = c.Belt - c.NoseDrop * Smooth(0.55f, 1.0f, u) - 0.05f * Smooth(-0.6f, -1.0f, u) +
             0.03f * Smooth(-0.2f, -0.7f, u);
    s.Cabin = z > c.RearBase && z < c.ScreenBase;
    // Each Smooth climbs from 0 at the foot of a screen to 1 at its top, one from the front and
    // one from the rear. The smaller one wins, which gives slope, flat roof, slope.
    const float rise = std::min(Smooth(c.ScreenBase, c.ScreenTop, z), Smooth(c.RearBase, c.RearTop, z));
    // c.Roof is a height above the belt, not above the ground. The 0.02 minimum keeps bonnet and
    // boot slightly raised, so the ring's upper points never fall onto the belt.
    s.Roof = s.Belt + std::max(rise * c.Roof, 0.02f);
    // Narrows the body by up to 10% at the ends. The abs is needed because a negative base with a
    // fractional exponent gives NaN.
    s.Width = c.Width / 2 * (1 - 0.1f * std::pow(std::abs(u), c.Boxy * 0.66f));
    s.CabinWidth = s.Width * c.Taper;
    return s;
}

float SectionZ(const VehicleSpec& spec, float t) {
    const float half = HalfLength(spec);
    return -half + 2 * half * (0.5f - 0.5f * std::cos(t * 3.14159265f));
}

std::vector<Ring> BodyRings(const VehicleSpec& spec, float grow) {
    std::vector<Ring> rings;
    const float half = HalfLength(spec);
    for (int i = 0; i < Sections; ++i) {
        const float z = SectionZ(spec, static_cast<float>(i) / (Sections - 1));
        Section s = SectionAt(spec, z);
        s.Width += grow;
        s.CabinWidth += grow;
        const float skirt = s.Width * 0.97f, sill = s.Floor + 0.08f;
        // The points run from the right skirt (+x) up over the roof and down the left side.
        // Segment k joins point k to k + 1: 0 and 8 are sills, 1 and 7 sides, 2 and 6 shoulders, 3
        // and 5 side windows, 4 the roof and 9 the underside. The colour function depends on this
        // order.
        Ring ring = {{skirt, s.Floor, z},           {s.Width, sill + 0.12f, z},    {s.Width, s.Belt - 0.06f, z},
                     {s.Width * 0.97f, s.Belt, z},  {s.CabinWidth, s.Roof, z},     {-s.CabinWidth, s.Roof, z},
                     {-s.Width * 0.97f, s.Belt, z}, {-s.Width, s.Belt - 0.06f, z}, {-s.Width, sill + 0.12f, z},
                     {-skirt, s.Floor, z}};
        // Pulls the ends in: the factor is 1 in the middle and 1 - Squeeze at nose and tail. A
        // higher Boxy keeps the sides straight for longer.
        const float end = 1 - spec.Shape.Squeeze * std::pow(std::abs(z / half), spec.Shape.Boxy);
        for (auto& p : ring) p.x *= end;
        rings.push_back(ring);
    }
    return rings;
}

// The middle of a band in t, not in z, so it follows the cosine spacing of the rings.
float BandZ(const VehicleSpec& spec, int band) {
    return SectionZ(spec, (static_cast<float>(band) + 0.5f) / (Sections - 1));
}

// Splits a mesh by the paint mark: faces of that colour (made white) and the rest.
void SplitPaint(const engine::MeshData& all, engine::MeshData& paint, engine::MeshData& rest) {
    // Gives each triangle three vertices of its own, because a vertex may be shared by faces that
    // go to different outputs. The Weld calls at the end work on these loose vertices.
    auto copy = [&](engine::MeshData& into, std::size_t t, bool white) {
        for (int k = 0; k < 3; ++k) {
            const auto i = all.Indices[t * 3 + static_cast<std::size_t>(k)];
            into.Indices.push_back(static_cast<std::uint32_t>(into.Positions.size()));
            into.Positions.push_back(all.Positions[i]);
            into.Normals.push_back(all.Normals[i]);
            into.Colors.push_back(white ? Vec4(1) : all.Colors[i]);
            // Uvs may be empty while the other arrays are full, so they are copied only when
            // present.
            if (!all.Uvs.empty()) into.Uvs.push_back(all.Uvs[i]);
        }
    };
    for (std::size_t t = 0; t < all.TriangleCount(); ++t) {
        // One corner decides for the whole triangle, which relies on each face having a single
        // colour.
        const bool isPaint = all.Colors[all.Indices[t * 3]] == PaintMark;
        copy(isPaint ? paint : rest, t, isPaint);
    }
    Weld(paint);
    Weld(rest);
}

}  // namespace

float RoofHeightAt(const VehicleSpec& spec, float z) { return SectionAt(spec, z).Roof; }

namespace {
Vec4 SeeThrough(Vec4 colour, float alpha) { return Vec4(Vec3(colour), alpha); }
}  // namespace

CarMeshes BuildCarMeshes(const VehicleSpec& spec) {
    const CarShape& c = spec.Shape;
    const float half = HalfLength(spec);
    // A Lower of 0 means there is no lower colour, so pure black cannot be chosen as one. The
    // paint mark then stands in, and those faces become paint.
    const Vec4 lower = spec.Lower ? Rgb(spec.Lower) : PaintMark;
    const Vec4 glassLow = Rgb(0x22384C), glassHigh = Rgb(0x5C8AA6), trim = Rgb(0x2E3036), bumper = Rgb(0x3A3C44);
    const bool police = spec.Livery == CarLivery::Police, taxi = spec.Livery == CarLivery::Taxi;
    const bool ambulance = spec.Livery == CarLivery::Ambulance;
    MeshBuilder body, parts, lights;

    LoftOptions options;
    options.Crease = 32;
    options.Color = [&](int band, int segment) -> Vec4 {
        const float z = BandZ(spec, band);
        const Section s = SectionAt(spec, z);
        // Near the foot of each screen the roof is barely above the belt. Requiring more than 0.15
        // keeps such slivers painted instead of glazed.
        const bool window = s.Cabin && s.Roof - s.Belt > 0.15f;
        if (segment == 9) return Shade(trim, 0.6f);
        if (segment == 3 || segment == 5) {
            // Pillars stay painted between the windows.
            const bool pillar = std::abs(z - (c.ScreenBase + c.RearBase) / 2 + 0.15f) < 0.05f;
            // Side windows are see-through enough to show who sits inside.
            return window && !pillar
                       ? SeeThrough(Mix(glassLow, glassHigh, 0.25f + 0.2f * static_cast<float>(band % 2)), 0.45f)
                       : PaintMark;
        }
        // The top segment is glass just where the roof slopes, in front of ScreenTop or behind
        // RearTop. The 0.05 margin leaves a band that ends right at the edge painted.
        if (segment == 4) {
            const bool screen = window && (z > c.ScreenTop + 0.05f || z < c.RearTop - 0.05f);
            return screen ? SeeThrough(Mix(glassLow, glassHigh, 0.6f), 0.6f) : PaintMark;
        }
        // A car with a lower colour gets two-tone sills. The ambulance is left out because its
        // lower colour is used for the stripe instead.
        if (segment == 0 || segment == 8) return spec.Lower && !ambulance ? lower : PaintMark;
        if (segment == 1 || segment == 7) {
            if (taxi) return lower;
            if (ambulance) return PaintMark;
            // Bands 5 to 12 run from about -0.60 to 0.74 of the half length, the stretch with the
            // doors. DoorColour must agree with the colours of these side segments.
            if (police) return band > 4 && band < 13 ? lower : PaintMark;
            return PaintMark;
        }
        return PaintMark;
    };
    Loft(body, BodyRings(spec, 0), options);

    // The taxi's check band and the police's doors mark, just proud of the side.
    if (taxi)
        for (float side : {-1.0f, 1.0f})
            for (int k = 0; k < 14; ++k) {
                const float z = -half * 0.55f + static_cast<float>(k) * half * 0.08f;
                const Section s = SectionAt(spec, z);
                // Odd tiles sit one tile height (0.045) lower than even ones, so the 14 tiles
                // touch at their corners and read as two rows of checks.
                const float y = s.Belt - 0.11f - (k % 2) * 0.045f;
                // The object returned by At holds the transform for as long as it lives, so it
                // needs a name; a discarded temporary would end before the quad is added.
                auto at = body.At(Translate({side * (s.Width + 0.014f), y, z}));
                body.QuadFacing({0, 0, 0}, {0, 0.045f, 0}, {0, 0.045f, half * 0.08f}, {0, 0, half * 0.08f},
                                Rgb(0xF4F2EC), Rgb(0xF4F2EC), {side, 0, 0});
            }
    if (ambulance)
        for (float side : {-1.0f, 1.0f})
            for (int k = 0; k < Sections - 1; ++k) {
                const float z0 = SectionZ(spec, static_cast<float>(k) / (Sections - 1));
                const float z1 = SectionZ(spec, static_cast<float>(k + 1) / (Sections - 1));
                const Section a = SectionAt(spec, z0), b = SectionAt(spec, z1);
                // Repeats the squeeze from BodyRings at the same ring positions, so the stripe
                // bends with the body's own bands. The 0.014 is added after the squeeze and so
                // stays the same along the whole car.
                const float end0 = 1 - c.Squeeze * std::pow(std::abs(z0 / half), c.Boxy);
                const float end1 = 1 - c.Squeeze * std::pow(std::abs(z1 / half), c.Boxy);
                const float xa = side * (a.Width * end0 + 0.014f), xb = side * (b.Width * end1 + 0.014f);
                const float ya = a.Belt - 0.2f, yb = b.Belt - 0.2f;
                body.QuadFacing({xa, ya, z0}, {xa, ya + 0.16f, z0}, {xb, yb + 0.16f, z1}, {xb, yb, z1}, lower, lower,
                                {side, 0, 0});
            }
    if (police)
        for (float side : {-1.0f, 1.0f}) {
            const Section s = SectionAt(spec, -0.2f);
            auto at = body.At(Translate({side * (s.Width + 0.014f), s.Belt - 0.3f, -0.2f}));
            body.QuadFacing({0, 0, -0.35f}, {0, 0.16f, -0.35f}, {0, 0.16f, 0.35f}, {0, 0, 0.35f}, Rgb(0xF4F2EC),
                            Rgb(0xF4F2EC), {side, 0, 0});
        }

    // Bumpers, plates, mirrors, grille, and the dark box inside each arch.
    const float width = c.Width;
    for (float z : {-half + 0.05f, half - 0.05f}) {
        BevelledBox(parts, {0, c.Floor + 0.14f, z}, {width * 0.95f, 0.16f, 0.16f}, 0.05f, bumper, 1);
        Box(parts, {0, c.Floor + 0.28f, z + (z > 0 ? 0.04f : -0.04f)}, {0.44f, 0.12f, 0.02f}, Rgb(0x2F5AA8));
    }
    const Section nose = SectionAt(spec, half - 0.1f);
    Box(parts, {0, (c.Floor + nose.Belt) / 2 + 0.08f, half - 0.03f}, {width * 0.42f, 0.12f, 0.03f}, Rgb(0x1C1D22));
    for (int i : {0, 2}) {
        // The dark box is 0.9 of the car's width, so it stays inside the skin and fills the view
        // through both arches of the axle.
        const float axle = spec.Wheels[static_cast<std::size_t>(i)].z;
        Box(parts, {0, c.Floor + spec.WheelRadius * 0.6f, axle},
            {width * 0.9f, spec.WheelRadius * 1.4f, spec.WheelRadius * 2.6f}, Rgb(0x141518));
    }
    // Mirrors at the foot of the windscreen's pillars.
    const float mirrorZ = c.ScreenBase - 0.1f;
    const Section atMirror = SectionAt(spec, mirrorZ);
    // The lambda describes the +x side and MirrorX supplies the other, so coordinates inside must
    // be for the right-hand side.
    MirrorX(parts, [&] {
        BevelledBox(parts, {atMirror.Width + 0.05f, atMirror.Belt + 0.07f, mirrorZ}, {0.1f, 0.08f, 0.14f}, 0.02f,
                    Rgb(0x2A2C30));
    });

    // Lamps: white heads, dim red tails, the taxi's roof sign and the police's light bar.
    const Section tail = SectionAt(spec, -half + 0.1f);
    MirrorX(lights, [&] {
        BevelledBox(lights, {width * 0.34f, nose.Belt - 0.12f, half - 0.07f}, {0.34f, 0.1f, 0.06f}, 0.02f,
                    Rgb(0xFFF4D6));
        BevelledBox(lights, {width * 0.36f, tail.Belt - 0.08f, -half + 0.06f}, {0.28f, 0.1f, 0.06f}, 0.02f,
                    Rgb(0x8A2420));
    });
    const float roofZ = (c.ScreenTop + c.RearTop) / 2;
    const float roof = RoofHeightAt(spec, roofZ);
    if (taxi) {
        BevelledBox(lights, {0, roof + 0.1f, roofZ}, {0.5f, 0.2f, 0.2f}, 0.03f, Rgb(0xFFF1C8));
        Box(parts, {0, roof + 0.02f, roofZ}, {0.56f, 0.04f, 0.24f}, Rgb(0xC02A22));
    } else if (ambulance) {
        const float front = RoofHeightAt(spec, c.ScreenTop - 0.15f);
        Box(lights, {-0.3f, front + 0.07f, c.ScreenTop - 0.15f}, {0.5f, 0.11f, 0.22f}, Rgb(0xE83A3A));
        Box(lights, {0.3f, front + 0.07f, c.ScreenTop - 0.15f}, {0.5f, 0.11f, 0.22f}, Rgb(0xF4F2EC));
        Box(parts, {0, front + 0.015f, c.ScreenTop - 0.15f}, {1.2f, 0.03f, 0.26f}, Rgb(0x2A2C30));
    } else if (police) {
        Box(lights, {-0.2f, roof + 0.06f, roofZ}, {0.38f, 0.09f, 0.2f}, Rgb(0xE83A3A));
        Box(lights, {0.2f, roof + 0.06f, roofZ}, {0.38f, 0.09f, 0.2f}, Rgb(0x3A6AF0));
        Box(parts, {0, roof + 0.015f, roofZ}, {0.9f, 0.03f, 0.24f}, Rgb(0x2A2C30));
    }

    CarMeshes out;
    engine::MeshData all = body.Take();
    // The split has to come before the occlusion: it matches the marker colour exactly, and a
    // colour altered beforehand would no longer be found. Livery and lower colours land in Glass,
    // as does everything else unmarked.
    SplitPaint(all, out.Paint, out.Glass);
    OcclusionOptions occlusion;
    occlusion.Cell = 0.06f;
    occlusion.Reach = 0.5f;
    occlusion.Strength = 0.5f;
    BakeOcclusion(out.Paint, occlusion);
    BakeOcclusion(out.Glass, occlusion);
    out.Trim = parts.Take();
    out.Lamps = lights.Take();
    return out;
}

engine::MeshData BuildWheelMesh(float radius, bool rightSide) {
    MeshBuilder wheels;
    {
        // The profiles are turned about y, so this lays the axle along x. The sign points the
        // rim's side outward, +x for a right wheel and -x for a left one.
        auto at = wheels.At(RotateZ(rightSide ? -90.0f : 90.0f));
        const float r = radius;
        // The profile starts at -0.11, which puts the tread (0.02 to 0.2) at -0.09 to 0.09,
        // centred on the origin.
        Lathe(wheels, {0, -0.11f, 0},
              {{r * 0.72f, 0}, {r, 0.02f}, {r, 0.2f}, {r * 0.75f, 0.22f}, {r * 0.6f, 0.2f}, {r * 0.18f, 0.24f}}, 14,
              Rgb(0x26272C), 40);
        // A dark well, the rim's lip, a hub and five spokes, so a turning wheel shows its spin.
        Lathe(wheels, {0, 0.09f, 0}, {{r * 0.62f, 0.11f}, {r * 0.56f, 0.12f}, {r * 0.16f, 0.13f}}, 12, Rgb(0x3A3C42),
              0);
        Lathe(wheels, {0, 0.1f, 0}, {{r * 0.66f, 0.115f}, {r * 0.58f, 0.125f}}, 14, Rgb(0xC8CCD2), 0);
        Lathe(wheels, {0, 0.1f, 0}, {{r * 0.17f, 0.13f}, {r * 0.06f, 0.16f}}, 7, Rgb(0xD8DCE2), 0);
        for (int k = 0; k < 5; ++k) {
            auto spoke = wheels.At(RotateY(72.0f * static_cast<float>(k)));
            // A spoke runs from 0.38r - 0.21r = 0.17r to 0.59r, so it meets the hub's edge at
            // 0.17r and reaches just under the rim's lip.
            Box(wheels, {r * 0.38f, 0.14f, 0}, {r * 0.42f, 0.025f, r * 0.12f}, Rgb(0xB4B9C0));
        }
    }
    return wheels.Take();
}

std::uint32_t DoorColour(const VehicleSpec& spec) {
    // The ambulance is absent because its lower colour is just a stripe and its sides stay in the
    // paint colour.
    const bool lowerDoors = spec.Livery == CarLivery::Taxi || spec.Livery == CarLivery::Police;
    return lowerDoors && spec.Lower ? spec.Lower : spec.Paint;
}

engine::Vec3 DoorHinge(const VehicleSpec& spec, float side) {
    // The hinge sits 0.12 behind the foot of the windscreen and 0.006 outside the skin, so a
    // closed door covers the body but stays under the livery marks at 0.014. Its y is 0, so
    // heights in the door mesh are still car heights.
    const float z = spec.Shape.ScreenBase - 0.12f;
    const Section s = SectionAt(spec, z);
    return {side * (s.Width + 0.006f), 0, z};
}

engine::MeshData BuildDoorPanel(const VehicleSpec& spec, float side) {
    MeshBuilder door;
    const Vec3 hinge = DoorHinge(spec, side);
    // 48% of the cabin's length, at most 1.1 m: a 2.0 m cabin gives 0.96, while 2.6 m would give
    // 1.248 and is cut to 1.1.
    const float length = std::min(1.1f, (spec.Shape.ScreenBase - spec.Shape.RearBase) * 0.48f);
    const int steps = 4;
    for (int k = 0; k < steps; ++k) {
        const float z0 = hinge.z - length * static_cast<float>(k) / steps;
        const float z1 = hinge.z - length * static_cast<float>(k + 1) / steps;
        const Section a = SectionAt(spec, z0), b = SectionAt(spec, z1);
        // The higher floor of the strip's two ends sets its lower edge, so the door steps up where
        // it nears a wheel arch.
        const float y0 = std::max(a.Floor, b.Floor) + 0.16f, y1a = a.Belt - 0.04f, y1b = b.Belt - 0.04f;
        // Widths are taken in car space and then made relative to the hinge. The first strip
        // starts at the hinge's own z, so its xa is 0.
        const float xa = side * (a.Width + 0.006f) - hinge.x, xb = side * (b.Width + 0.006f) - hinge.x;
        door.QuadFacing({xa, y0, z0 - hinge.z}, {xa, y1a, z0 - hinge.z}, {xb, y1b, z1 - hinge.z},
                        {xb, y0, z1 - hinge.z}, Vec4(1), Vec4(1), {side, 0, 0});
        // The inside, so an open door is not hollow.
        door.QuadFacing({xa - side * 0.05f, y0, z0 - hinge.z}, {xa - side * 0.05f, y1a, z0 - hinge.z},
                        {xb - side * 0.05f, y1b, z1 - hinge.z}, {xb - side * 0.05f, y0, z1 - hinge.z}, Rgb(0x4A4540),
                        Rgb(0x5A544C), {-side, 0, 0});
    }
    // Handle and shut line.
    const Section mid = SectionAt(spec, hinge.z - length * 0.8f);
    Box(door, {side * 0.012f, mid.Belt - 0.14f, -length * 0.8f}, {0.02f, 0.03f, 0.14f}, Rgb(0x2A2C30));
    Box(door, {side * 0.004f, (mid.Floor + mid.Belt) / 2 + 0.06f, -length},
        {0.012f, mid.Belt - mid.Floor - 0.2f, 0.012f}, Rgb(0x1C1D22));
    return door.Take();
}

engine::MeshData BuildBrakeLights(const VehicleSpec& spec) {
    MeshBuilder lights;
    const float half = HalfLength(spec);
    const Section tail = SectionAt(spec, -half + 0.1f);
    // These sit over the dim tail lamps from BuildCarMeshes: slightly larger, with a rear face at
    // -half + 0.02 against -half + 0.03, so they hide them without flicker. Move both together.
    MirrorX(lights, [&] {
        BevelledBox(lights, {spec.Shape.Width * 0.36f, tail.Belt - 0.08f, -half + 0.045f}, {0.3f, 0.11f, 0.05f}, 0.02f,
                    Rgb(0xFF3A30));
    });
    return lights.Take();
}

engine::MeshData BuildWreckMesh(const VehicleSpec& spec) {
    MeshBuilder wreck;
    LoftOptions options;
    options.Crease = 32;
    options.Color = [&](int band, int segment) -> Vec4 {
        const std::uint32_t burnt[] = {0x1E1B1A, 0x2B2522, 0x4A3226, 0x6B3B22};
        // Modulo 4 this equals segment minus band, so neighbouring faces never share a colour.
        // Band 2, segment 3 gives 21 % 4 = 1, the second entry, the same on each build.
        return Rgb(burnt[(band * 3 + segment * 5) % 4]);
    };
    std::vector<Ring> rings = BodyRings(spec, 0);
    // Crumpled: the roof sinks and the nose folds.
    for (auto& ring : rings)
        for (auto& p : ring) {
            // Whatever is above the belt keeps 65% of its height over it: with a belt of 0.9, a
            // roof at 1.4 sinks to 1.225. The nose drop comes afterwards and lowers the last 0.6 m
            // as a whole, floor included.
            if (p.y > spec.Shape.Belt) p.y -= (p.y - spec.Shape.Belt) * 0.35f;
            if (p.z > HalfLength(spec) - 0.6f) p.y -= 0.08f;
        }
    Loft(wreck, rings, options);
    return wreck.Take();
}

}  // namespace content::vehicles
