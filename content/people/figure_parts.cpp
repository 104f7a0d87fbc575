/*
 * Models the parts of a person as coloured geometry in the rest pose, with +x to the figure's
 * right, +y up and +z to the front. Each part function appends to the builder it is given, reading
 * shapes from the look and colours from the palette that Colours makes of it; joint places come
 * from the skeleton's rest positions. Rings lofted into tubes make the head, torso and limbs, with
 * blobs, boxes and flat quads for the details. The head, face and headgear share a few helpers
 * that scale with the face shape, so features stay on the surface when it changes. Weights are not
 * set here: the caller binds the meshes, and Accessories only names the bone for each piece.
 */
#include "content/people/figure_parts.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "content/kit/colour.h"
#include "content/kit/loft.h"
#include "content/kit/shapes.h"

namespace content::people::parts {

using namespace content::kit;
using engine::Vec3;
using engine::Vec4;

namespace {

constexpr float Pi = 3.1415927f;

Vec3 At(Bone bone) { return RestPosition(bone); }

// True if any bit of the given flag is set in the look.
bool Has(const FigureLook& look, Accessory a) { return (look.Accessories & a) != 0; }

// Face shapes: jaw, cheeks, length, nose, eye spacing and brow slant differ by index.
struct FaceShape {
    // Jaw, Cheek, Length, Nose and Mouth are factors around 1. EyeGap is the distance from the
    // middle of the face to one eye, not between the eyes, and EyeHeight is an offset. Brow counts
    // thousandths by which the ends of the brow move up or down.
    float Jaw, Cheek, Length, Nose, EyeGap, EyeHeight, Brow, Mouth;
};
FaceShape ShapeOf(int face) {
    static constexpr FaceShape shapes[] = {
        {1.0f, 1.0f, 1.0f, 1.0f, 0.034f, 0.0f, 0.0f, 1.0f},     {1.15f, 1.04f, 0.96f, 1.2f, 0.036f, -0.003f, -4, 1.1f},
        {0.85f, 0.96f, 1.04f, 0.85f, 0.032f, 0.004f, 5, 0.85f}, {1.05f, 1.08f, 0.98f, 1.1f, 0.038f, 0.0f, 2, 1.2f},
        {0.9f, 0.94f, 1.06f, 0.9f, 0.031f, 0.003f, -2, 0.9f},   {1.2f, 1.1f, 0.94f, 1.3f, 0.035f, -0.004f, -6, 1.0f},
        {0.8f, 0.98f, 1.02f, 0.8f, 0.033f, 0.005f, 7, 0.8f},    {1.0f, 1.02f, 1.0f, 1.05f, 0.037f, 0.0f, 3, 1.05f},
    };
    // Out-of-range faces take the nearest end of the table: -3 gives shape 0 and 12 gives shape 7.
    // The upper limit has to follow the number of rows.
    return shapes[static_cast<std::size_t>(std::clamp(face, 0, 7))];
}

// Heights and half widths of the eight head rings, from under the jaw to the crown. The two arrays
// go together entry by entry, and the other functions refer to rings by index: 1 for the mouth, 3
// for eyes and ears, 5 for the goggles, 7 for the top.
constexpr float HeadYs[] = {1.535f, 1.56f, 1.6f, 1.65f, 1.7f, 1.74f, 1.765f, 1.775f};
constexpr float HeadWs[] = {0.035f, 0.07f, 0.088f, 0.095f, 0.095f, 0.082f, 0.055f, 0.02f};

// Rings 0 and 1 scale with the jaw, ring 2 with the mean of jaw and cheek, rings 3 and 4 with the
// cheek, and the crown not at all. For shape 5 (jaw 1.2, cheek 1.1) ring 2 is 0.088 * 1.15 =
// 0.1012 wide to each side.
float HeadWidth(const FaceShape& f, int i) {
    const float jaw = i <= 1 ? f.Jaw : (i == 2 ? (f.Jaw + f.Cheek) / 2 : f.Cheek);
    return HeadWs[i] * (i >= 5 ? 1.0f : jaw);
}
// Stretches the head upward from 1.53, the base of the skull, so the join with the neck barely
// moves. With Length 1.04 the crown goes from 1.775 to about 1.785.
float HeadY(const FaceShape& f, int i) { return 1.53f + (HeadYs[i] - 1.53f) * f.Length; }
// The foremost point of ring 3, where the eyes are. It repeats the centre 0.012 and the depth
// factor 1.12 that Head uses for its rings, and must change with them or the features float or
// sink. For shape 0 it is 0.012 + 0.095 * 1.12 = 0.1184.
float FrontOfFace(const FaceShape& f) { return 0.012f + HeadWidth(f, 3) * 1.12f; }

}  // namespace

// Filled by position, so the order has to match the fields of Palette. The first seven colours
// come from the look; the last five (leather, cream, brass, lens, dark) are the same for everyone.
Palette Colours(const FigureLook& look) {
    return {Rgb(look.Skin),     Rgb(look.HairColor), Rgb(look.TopColor),    Rgb(look.TrimColor),
            Rgb(look.LegColor), Rgb(look.ShoeColor), Rgb(look.AccentColor), Rgb(0x5C3D2E),
            Rgb(0xF6EAD0),      Rgb(0xDCAE56),       Rgb(0x5FD0D0),         Rgb(0x2A2224)};
}

// A closed outline at height y, with a rounded-box shape set by power: 2 is an ellipse and higher
// values push the corners out. At 45 degrees a power of 2.6 puts the point at about 0.77 of the
// half width instead of 0.71. Point 0 is on the +x side and the points run by way of the front
// (+z), which the torso's colouring relies on.
std::vector<Vec3> Ring(float y, float halfWidth, float halfDepth, float power, int points, float z) {
    std::vector<Vec3> ring;
    for (int k = 0; k < points; ++k) {
        const float a = 2 * Pi * static_cast<float>(k) / static_cast<float>(points);
        const float c = std::cos(a), s = std::sin(a);
        // The power is taken of the absolute value and the sign put back, since a negative base
        // with a fractional exponent gives no real number.
        const float x = std::copysign(std::pow(std::abs(c), 2 / power), c) * halfWidth;
        const float d = std::copysign(std::pow(std::abs(s), 2 / power), s) * halfDepth;
        ring.emplace_back(x, y, z + d);
    }
    return ring;
}

// Lofts a tube along the joints, with one radius per joint, so radii must be at least as long as
// joints. The colour function gets the band number, counted from the first joint: five joints make
// bands 0 to 3. Flatten scales the depth from front to back against the width.
void Limb(MeshBuilder& b, const std::vector<Vec3>& joints, const std::vector<float>& radii,
          const std::function<Vec4(int band)>& color, float flatten, int sides) {
    std::vector<kit::Ring> rings;
    for (std::size_t i = 0; i < joints.size(); ++i) {
        // Each ring is set square to the mean of the directions before and after its joint, so a
        // bend is mitred; an end joint has only one of them. Neighbouring joints must not
        // coincide, and the path must not turn straight back on itself, because a zero vector
        // can't be normalised.
        const Vec3 before = i > 0 ? glm::normalize(joints[i] - joints[i - 1]) : Vec3(0);
        const Vec3 after = i + 1 < joints.size() ? glm::normalize(joints[i + 1] - joints[i]) : Vec3(0);
        const Vec3 along = glm::normalize(before + after);
        Vec3 side = glm::cross(engine::VecForward, along);
        // A limb that runs straight forward has no cross product with forward, so the side falls
        // back to right. For a limb hanging down, side comes out as right and front as forward.
        side = glm::length(side) < 1e-4f ? engine::VecRight : glm::normalize(side);
        const Vec3 front = glm::cross(along, side);
        kit::Ring ring;
        for (int k = 0; k < sides; ++k) {
            const float a = 2 * Pi * static_cast<float>(k) / static_cast<float>(sides);
            ring.push_back(joints[i] + (side * std::cos(a) + front * std::sin(a) * flatten) * radii[i]);
        }
        rings.push_back(std::move(ring));
    }
    LoftOptions options;
    options.Color = [&](int band, int) { return color(band); };
    options.Crease = 55;
    Loft(b, rings, options);
}

void Head(MeshBuilder& b, const FigureLook& look, const Palette& c) {
    const FaceShape f = ShapeOf(look.Face);
    // Neck.
    Lathe(b, {0, 1.43f, -0.01f}, {{0.052f, 0}, {0.049f, 0.06f}, {0.047f, 0.12f}}, 10, Shade(c.Skin, 0.9f));
    std::vector<kit::Ring> rings;
    for (int i = 0; i < 8; ++i) {
        const float w = HeadWidth(f, i);
        // The depth factor 1.12 and the centre 0.012 are shared with FrontOfFace and the headgear
        // below.
        rings.push_back(Ring(HeadY(f, i), w, w * 1.12f, 2.3f, 12, 0.012f));
    }
    LoftOptions options;
    options.Crease = 60;
    options.Color = [&](int band, int) { return band <= 1 ? Shade(c.Skin, 0.96f) : c.Skin; };
    Loft(b, rings, options);
    // Nose and ears.
    const float front = FrontOfFace(f);
    // Placed just above ring 2 and sunk slightly into the face, so that only the front of the blob
    // stands out as a nose. Its size scales with the face shape but its place does not.
    Blob(b, {0, HeadY(f, 2) + 0.022f, front - 0.002f}, Vec3(0.013f, 0.022f, 0.017f) * f.Nose, 0, 3,
         [&](float) { return Shade(c.Skin, 0.97f); });
    for (float x : {-1.0f, 1.0f})
        Blob(b, {x * (HeadWidth(f, 3) + 0.004f), HeadY(f, 3) - 0.005f, 0.0f}, {0.012f, 0.026f, 0.018f}, 0, 5,
             [&](float) { return Shade(c.Skin, 0.92f); });
}

void Face(MeshBuilder& b, const FigureLook& look, const Palette& c) {
    const FaceShape f = ShapeOf(look.Face);
    const float front = FrontOfFace(f);
    const float eyeY = HeadY(f, 3) + 0.005f + f.EyeHeight;
    const Vec4 brow = Shade(c.Hair, 0.75f), white = Rgb(0xF4EEE6);
    for (float side : {-1.0f, 1.0f}) {
        const float x = side * f.EyeGap;
        // The quads that follow are given relative to the middle of this eye, and the placement
        // belongs to the scope of this variable. It lies 0.006 behind the foremost point because
        // the face curves back to the sides.
        auto at = b.At(Translate({x, eyeY, front - 0.006f}));
        // The white of the eye, then the iris toward the middle; brows slant by the face.
        b.QuadFacing({-0.015f, -0.008f, 0}, {-0.014f, 0.009f, 0}, {0.014f, 0.009f, 0}, {0.015f, -0.008f, 0}, white,
                     white, engine::VecForward);
        // Sits 0.002 in front of the white; in the same plane the two would flicker.
        b.QuadFacing({-0.008f, -0.009f, 0.002f}, {-0.008f, 0.01f, 0.002f}, {0.008f, 0.01f, 0.002f},
                     {0.008f, -0.009f, 0.002f}, c.Dark, c.Dark, engine::VecForward);
        // Multiplying by side mirrors the slant, so a positive Brow raises the outer end of both
        // brows and lowers the inner one. Shape 5 has -6, which drops the outer ends by 0.006 and
        // lifts the inner ends by as much.
        const float tilt = f.Brow * 0.001f * side;
        b.QuadFacing({-0.02f, 0.018f - tilt, -0.001f}, {-0.019f, 0.028f - tilt, -0.001f},
                     {0.02f, 0.028f + tilt, -0.001f}, {0.021f, 0.017f + tilt, -0.001f}, brow, brow, engine::VecForward);
    }
    {
        // The face recedes toward the jaw, while front is measured at eye level, so the mouth is
        // set further back than the eyes.
        auto at = b.At(Translate({0, HeadY(f, 1) + 0.018f, front - 0.02f}));
        const Vec4 lips = Mix(Rgb(0x8C4038), c.Skin, 0.2f);
        const float w = 0.019f * f.Mouth;
        b.QuadFacing({-w, -0.005f, 0}, {-w, 0.004f, 0}, {w, 0.004f, 0}, {w, -0.005f, 0}, lips, lips,
                     engine::VecForward);
    }
}

// Adds hair and whatever is worn on the head: cap, helmet, glasses and goggles. These share the
// head's mesh and weights, which is why Accessories has no pieces for them. Sizes are taken from
// the head's rings plus a margin, so they fit each face shape.
void HairAndHat(MeshBuilder& b, const FigureLook& look, const Palette& c) {
    const FaceShape f = ShapeOf(look.Face);
    const Vec4 hair = c.Hair, light = Shade(c.Hair, 1.2f);
    auto tone = [&](float h) { return h > 0.3f ? light : hair; };
    const float top = HeadY(f, 7), w = HeadWidth(f, 4);
    // Short hair is this shell and nothing more; the other styles except Bald add their locks to
    // it in the switch below.
    if (look.HairStyle != Hair::Bald) {
        // The shell over the crown and the back of the head.
        Blob(b, {0, top - 0.05f, -0.004f}, Vec3(w + 0.012f, 0.07f, w * 1.12f + 0.015f), 0.08f, 11, tone);
        Blob(b, {0, HeadY(f, 3) + 0.01f, -0.05f}, {w + 0.006f, 0.085f, 0.075f}, 0.08f, 12, tone);
    }
    switch (look.HairStyle) {
        case Hair::Crop:  // thick locks swept up and back, the hero's
            for (int i = 0; i < 4; ++i) {
                // The four locks fan out from side to side: a is -0.6, -0.2, 0.2 and 0.6, which
                // puts them at x from -0.054 to 0.054, the outer two slightly further back. Each
                // has its own seed so that they don't look alike.
                const float a = -0.6f + 0.4f * static_cast<float>(i);
                Blob(b, {a * 0.09f, top + 0.005f, 0.03f - 0.02f * std::abs(a)}, {0.03f, 0.028f, 0.05f}, 0.18f,
                     static_cast<std::uint32_t>(20 + i), tone);
            }
            Blob(b, {0.02f, top - 0.02f, 0.075f}, {0.07f, 0.03f, 0.03f}, 0.15f, 27, tone);
            break;
        case Hair::Swept:
            Blob(b, {0.025f, top - 0.015f, 0.07f}, {0.085f, 0.035f, 0.04f}, 0.1f, 28, tone);
            break;
        case Hair::Bob:
            for (float x : {-1.0f, 1.0f})
                Blob(b, {x * (w + 0.01f), HeadY(f, 2), -0.01f}, {0.03f, 0.085f, 0.075f}, 0.08f, 29, tone);
            Blob(b, {0, HeadY(f, 2) - 0.005f, -0.06f}, {w + 0.02f, 0.09f, 0.06f}, 0.08f, 30, tone);
            Blob(b, {0, top - 0.02f, 0.07f}, {0.09f, 0.03f, 0.035f}, 0.08f, 31, tone);
            break;
        case Hair::Long:
            Blob(b, {0, HeadY(f, 1) - 0.02f, -0.07f}, {w + 0.02f, 0.13f, 0.055f}, 0.1f, 32, tone);
            for (float x : {-1.0f, 1.0f})
                Blob(b, {x * (w + 0.008f), HeadY(f, 2), -0.02f}, {0.025f, 0.09f, 0.06f}, 0.08f, 33, tone);
            break;
        case Hair::Bun:
            Blob(b, {0, top - 0.02f, -0.1f}, {0.045f, 0.045f, 0.045f}, 0.1f, 34, tone);
            break;
        default:
            break;
    }
    if (Has(look, Cap)) {
        // The cap has to be larger than the hair shell to cover it: it stands 0.02 off the head
        // where the hair stands 0.012, and its top reaches 0.03 above the crown against 0.02.
        Blob(b, {0, top - 0.03f, 0}, Vec3(w + 0.02f, 0.06f, w * 1.12f + 0.02f), 0.02f, 40,
             [&](float h) { return h > 0.2f ? Shade(c.Accent, 1.1f) : c.Accent; });
        BevelledBox(b, {0, top - 0.055f, w * 1.12f + 0.06f}, {0.17f, 0.012f, 0.09f}, 0.005f, Shade(c.Accent, 0.8f));
    }
    // Wider still than the cap, with a margin of 0.035, so it closes over the hair shell.
    if (Has(look, Helmet))
        Blob(b, {0, top - 0.04f, -0.005f}, Vec3(w + 0.035f, 0.09f, w * 1.12f + 0.035f), 0.0f, 41,
             [&](float h) { return h > 0.5f ? Rgb(0xF4F2EC) : Rgb(0xD8D4CC); });
    if (Has(look, Glasses)) {
        // The height repeats the eye height worked out in Face; change both together or the
        // glasses slip off the eyes.
        const float front = FrontOfFace(f) + 0.006f, y = HeadY(f, 3) + 0.005f + f.EyeHeight;
        for (float x : {-1.0f, 1.0f}) {
            std::vector<Vec3> rim;
            // Nine points for eight sides: the last repeats the first so that the tube closes.
            for (int k = 0; k <= 8; ++k) {
                const float a = 2 * Pi * static_cast<float>(k) / 8;
                rim.emplace_back(x * f.EyeGap + 0.019f * std::cos(a), y + 0.013f * std::sin(a), front);
            }
            Tube(b, rim, 0.003f, 4, c.Dark);
        }
        // The bridge joins the inner edges of the rims, each 0.019 (the rim's half width) in from
        // the middle of its eye. With an EyeGap of 0.031 it runs from -0.012 to 0.012.
        Tube(b, {{-f.EyeGap + 0.019f, y, front}, {f.EyeGap - 0.019f, y, front}}, 0.003f, 4, c.Dark);
    }
    if (Has(look, Goggles)) {
        // Pushed up on the forehead: a strap round the head, brass rims and teal lenses.
        const float y = HeadY(f, 5) - 0.005f, front = 0.012f + HeadWidth(f, 5) * 1.12f + 0.012f;
        std::vector<Vec3> strap;
        for (int k = 0; k <= 10; ++k) {
            const float a = 2 * Pi * static_cast<float>(k) / 10;
            // The strap repeats the head's outline at ring 5 with 0.012 to spare, and dips by 0.01
            // at the front while rising as much at the back.
            strap.emplace_back(std::cos(a) * (HeadWidth(f, 5) + 0.012f), y - 0.01f * std::sin(a),
                               0.012f + std::sin(a) * (HeadWidth(f, 5) * 1.12f + 0.012f));
        }
        Tube(b, strap, 0.009f, 5, Rgb(0x35302E));
        for (float x : {-0.042f, 0.042f}) {
            auto at = b.At(Translate({x, y + 0.01f, front - 0.008f}) * RotateX(-90 + 20));
            Lathe(b, {0, 0, 0}, {{0.028f, 0}, {0.028f, 0.014f}, {0.02f, 0.022f}}, 8, c.Brass);
            Lathe(b, {0, 0.022f, 0}, {{0.021f, 0}, {0.001f, 0.003f}}, 8, c.Lens);
        }
    }
}

void Torso(MeshBuilder& b, const FigureLook& look, const Palette& c) {
    struct Level {
        float Y, HalfWidth, HalfDepth;
    };
    // Build 0 gives a width factor of 0.94 and Build 1 gives 1.06. Depth isn't affected.
    const float wide = 0.94f + 0.12f * look.Build;
    const Level levels[] = {{0.84f, 0.15f, 0.1f},   {0.93f, 0.162f, 0.106f}, {1.04f, 0.143f, 0.098f},
                            {1.17f, 0.16f, 0.104f}, {1.3f, 0.178f, 0.108f},  {1.39f, 0.188f, 0.095f},
                            {1.45f, 0.07f, 0.065f}};
    std::vector<kit::Ring> rings;
    for (const Level& l : levels) {
        // Above 1.1 the factor counts in full, below it only half, so a broad build shows mostly
        // in chest and shoulders. At Build 1 the chest is 6% wider and the hips 3%.
        const float k = l.Y > 1.1f ? wide : 1 + (wide - 1) * 0.5f;
        rings.push_back(Ring(l.Y, l.HalfWidth * k, l.HalfDepth, 2.6f, 12, -0.01f));
    }
    const bool skirt = look.LegStyle == Legs::Skirt;
    const Top t = look.TopStyle;
    const Vec4 belt = t == Top::HeroJacket ? c.Leather : Shade(c.Legs, 0.7f);
    LoftOptions options;
    options.Crease = 55;
    // One value per level, from the hips up: darker where the legs join and under the chin.
    options.Occlusion = {0.8f, 0.9f, 1, 1, 1, 1, 0.85f};
    options.Color = [&](int band, int segment) {
        // With 12 points and point 3 straight ahead, segments 1 to 4 are the front third, from 30
        // to 150 degrees; 2 and 3 are its middle pair.
        const bool front = segment >= 1 && segment <= 4;
        // The order of these tests matters: the two lowest bands are settled first, so the tests
        // for the tops below deal only with band 2 and up.
        if (band == 0) return c.Legs;
        if (band == 1) {
            if (t == Top::Overalls) return c.Legs;
            return skirt ? c.Legs : belt;
        }
        if (t == Top::Overalls && band <= 3 && front) return c.Legs;                                // the bib
        if (t == Top::HeroJacket && band >= 4) return c.Trim;                                       // slate yoke
        if (t == Top::Suit && front && band >= 3 && (segment == 2 || segment == 3)) return c.Trim;  // shirt front
        // Two accent patches at the outer front of the chest, one on each side.
        if (t == Top::Uniform && band == 4 && (segment == 1 || segment == 4)) return c.Accent;
        return c.Top;
    };
    Loft(b, rings, options);
    // Collars and the hero's chevrons on the back.
    if (t == Top::Shirt || t == Top::Suit || t == Top::Uniform || t == Top::Blouse || t == Top::Jacket)
        Lathe(b, {0, 1.42f, -0.012f}, {{0.078f, 0}, {0.084f, 0.035f}, {0.066f, 0.055f}}, 12,
              t == Top::Jacket ? Shade(c.Top, 0.85f) : c.Trim);
    if (t == Top::Hoodie)
        Blob(b, {0, 1.43f, -0.1f}, {0.13f, 0.07f, 0.07f}, 0.05f, 50, [&](float) { return Shade(c.Top, 0.9f); });
    if (t == Top::HeroJacket) {
        Lathe(b, {0, 1.42f, -0.012f}, {{0.08f, 0}, {0.086f, 0.04f}, {0.07f, 0.06f}}, 12, Shade(c.Trim, 0.9f));
        for (int i = 0; i < 2; ++i) {
            // The stripes lie at the depth of the back's furthest ring, -0.01 - 0.108 = -0.118.
            // They start at 1.24 and 1.155, below that ring, so they stay just outside the cloth.
            // Each half rises by 0.07 from the middle to the side, and the mirror completes the V.
            const float y = 1.24f - static_cast<float>(i) * 0.085f, z = -0.118f;
            MirrorX(b, [&] {
                b.Quad({0, y - 0.06f, z}, {0, y - 0.025f, z}, {0.15f, y + 0.045f, z + 0.012f},
                       {0.15f, y + 0.01f, z + 0.012f}, c.Cream);
            });
        }
        // A zip and two pockets on the front.
        b.QuadFacing({-0.004f, 0.96f, 0.107f}, {-0.004f, 1.42f, 0.1f}, {0.004f, 1.42f, 0.1f}, {0.004f, 0.96f, 0.107f},
                     c.Brass, c.Brass, engine::VecForward);
        for (float x : {-0.08f, 0.08f})
            b.QuadFacing({x - 0.035f, 1.2f, 0.1f}, {x - 0.035f, 1.26f, 0.1f}, {x + 0.035f, 1.26f, 0.1f},
                         {x + 0.035f, 1.2f, 0.1f}, Shade(c.Top, 0.85f), Shade(c.Top, 0.85f), engine::VecForward);
    }
    if (t == Top::Suit)  // lapels
        MirrorX(b, [&] {
            b.QuadFacing({0.02f, 1.1f, 0.1f}, {0.07f, 1.4f, 0.09f}, {0.1f, 1.36f, 0.095f}, {0.045f, 1.12f, 0.103f},
                         Shade(c.Top, 0.8f), Shade(c.Top, 0.8f), engine::VecForward);
        });
    // The hero jacket is left out because it gets a larger buckle of its own below.
    if (!skirt && t != Top::Overalls && t != Top::HeroJacket)  // buckle
        Box(b, {0, 0.885f, 0.106f}, {0.035f, 0.028f, 0.008f}, c.Brass);
    if (t == Top::HeroJacket) Box(b, {0, 0.885f, 0.11f}, {0.04f, 0.03f, 0.01f}, c.Brass);
}

namespace {

// Sleeves: which colour each band of the upper arm and forearm takes.
Vec4 SleeveColour(const FigureLook& look, const Palette& c, bool upper, int band) {
    const Top t = look.TopStyle;
    const bool shortSleeve = t == Top::Shirt || t == Top::TShirt || t == Top::Blouse;
    if (shortSleeve) {
        if (!upper) return c.Skin;
        // A short sleeve covers the first two bands, the second a little darker as a hem, and bare
        // arm follows.
        return band == 0 ? (t == Top::Blouse ? c.Trim : c.Top) : (band == 1 ? Shade(c.Top, 0.92f) : c.Skin);
    }
    if (t == Top::HeroJacket) {
        if (upper) return band == 0 ? c.Trim : (band == 1 ? c.Cream : c.Top);
        return band >= 2 ? c.Trim : c.Top;  // slate cuffs
    }
    if (t == Top::Suit && !upper && band >= 3) return c.Trim;  // shirt cuff
    if (t == Top::Overalls) return c.Top;
    return c.Top;
}

}  // namespace

// The first joint lies 0.03 above the shoulder and only rounds it off, so it makes one band more
// than SleeveColour knows. Bands 0, 1, 2 and 3 are therefore passed as 0, 0, 1 and 2.
void UpperArms(MeshBuilder& b, const FigureLook& look, const Palette& c) {
    for (auto [upper, fore] : {std::pair{Bone::UpperArmL, Bone::ForearmL}, {Bone::UpperArmR, Bone::ForearmR}}) {
        const Vec3 s = At(upper) + Vec3(0, -0.005f, 0), e = At(fore);
        const Vec3 m1 = glm::mix(s, e, 0.3f), m2 = glm::mix(s, e, 0.7f);
        Limb(
            b, {s + Vec3(0, 0.03f, 0), s, m1, m2, e}, {0.05f, 0.06f, 0.054f, 0.047f, 0.043f},
            [&](int band) { return SleeveColour(look, c, true, band == 0 ? 0 : band - 1); }, 0.95f);
    }
}

void Forearms(MeshBuilder& b, const FigureLook& look, const Palette& c) {
    for (auto [fore, hand] : {std::pair{Bone::ForearmL, Bone::HandL}, {Bone::ForearmR, Bone::HandR}}) {
        const Vec3 s = At(fore), e = At(hand);
        // The last two joints are only 0.015 apart, which makes band 3 a narrow strip at the
        // wrist: the suit's shirt cuff. The first radius equals the last one of the upper arm, so
        // the sleeve runs on at the elbow.
        Limb(
            b, {s, glm::mix(s, e, 0.35f), glm::mix(s, e, 0.75f), e + Vec3(0, 0.01f, 0), e - Vec3(0, 0.005f, 0)},
            {0.043f, 0.042f, 0.035f, 0.034f, 0.03f}, [&](int band) { return SleeveColour(look, c, false, band); },
            0.9f);
    }
}

void Hands(MeshBuilder& b, const FigureLook& look, const Palette& c) {
    // Gloves go with the hero jacket, whether or not the gauntlet is worn.
    const Vec4 glove = look.TopStyle == Top::HeroJacket ? c.Leather : c.Skin;
    for (Bone hand : {Bone::HandL, Bone::HandR}) {
        const Vec3 w = At(hand);
        // Points from the hand toward the body: the right hand is on the +x side, so its inward is
        // -x.
        const float inward = hand == Bone::HandR ? -1.0f : 1.0f;
        // Palm and curled fingers in one, the thumb in front on the inner side.
        Blob(b, w + Vec3(0.002f * inward, -0.08f, 0.01f), {0.026f, 0.075f, 0.042f}, 0.06f, 7,
             [&](float h) { return h < -0.4f ? Shade(glove, 0.93f) : glove; });
        Blob(b, w + Vec3(0.022f * inward, -0.06f, 0.035f), {0.014f, 0.03f, 0.015f}, 0.04f, 9,
             [&](float) { return glove; });
    }
}

// The first joint is 0.04 above the hip joint, so the top of the leg is hidden inside the torso.
// The last radius, 0.054, is the one Shins starts with at the knee.
void Thighs(MeshBuilder& b, const FigureLook& look, const Palette& c) {
    const bool bare = look.LegStyle == Legs::Skirt, shorts = look.LegStyle == Legs::Shorts;
    for (auto [thigh, shin] : {std::pair{Bone::ThighL, Bone::ShinL}, {Bone::ThighR, Bone::ShinR}}) {
        const Vec3 s = At(thigh), e = At(shin);
        Limb(b, {s + Vec3(0, 0.04f, 0), glm::mix(s, e, 0.35f), glm::mix(s, e, 0.75f), e},
             {0.088f, 0.078f, 0.064f, 0.054f}, [&](int band) {
                 if (bare) return c.Skin;
                 // Shorts end where band 2 begins, three quarters of the way down the thigh, with
                 // band 1 darkened as their lower part.
                 if (shorts) return band == 0 ? c.Legs : (band == 1 ? Shade(c.Legs, 0.9f) : c.Skin);
                 return look.LegStyle == Legs::Jeans && band == 1 ? Shade(c.Legs, 1.08f) : c.Legs;
             });
    }
    if (bare) {
        // A skirt from the waist to above the knee, flared, in panels.
        std::vector<kit::Ring> rings = {Ring(0.97f, 0.165f, 0.115f, 2.3f, 14, -0.01f),
                                        Ring(0.78f, 0.225f, 0.185f, 2.1f, 14, 0.0f),
                                        Ring(0.58f, 0.27f, 0.23f, 2.0f, 14, 0.01f)};
        LoftOptions options;
        // Panels alternate by segment. This needs an even number of points, 14 here; with an odd
        // number two panels of the same colour would meet at the seam.
        options.Color = [&](int band, int segment) { return segment % 2 ? c.Legs : Shade(c.Legs, 0.9f); };
        // Both ends stay open: the waist lies against the torso and the legs come out below.
        options.CapStart = false;
        options.CapEnd = false;
        options.Crease = 40;
        Loft(b, rings, options);
    }
}

// Stops 0.02 above the foot joint. Skirt and shorts both leave the shin bare; otherwise the last
// band is darkened as the hem of the trouser leg.
void Shins(MeshBuilder& b, const FigureLook& look, const Palette& c) {
    const bool bare = look.LegStyle == Legs::Skirt || look.LegStyle == Legs::Shorts;
    for (auto [shin, foot] : {std::pair{Bone::ShinL, Bone::FootL}, {Bone::ShinR, Bone::FootR}}) {
        const Vec3 s = At(shin), e = At(foot);
        Limb(b, {s, glm::mix(s, e, 0.3f), glm::mix(s, e, 0.8f), e + Vec3(0, 0.02f, 0)}, {0.054f, 0.056f, 0.042f, 0.04f},
             [&](int band) {
                 if (bare) return c.Skin;
                 return band == 2 ? Shade(c.Legs, 0.85f) : c.Legs;
             });
    }
}

void Feet(MeshBuilder& b, const FigureLook& look, const Palette& c) {
    for (Bone foot : {Bone::FootL, Bone::FootR}) {
        // Only the sideways place comes from the joint. Height and depth are fixed numbers, with
        // the shoe's underside at y = 0, so a skeleton with other foot joints would need these
        // changed.
        const Vec3 a = At(foot);
        const Shoes s = look.ShoeStyle;
        const float height = s == Shoes::Flats ? 0.06f : (s == Shoes::Boots ? 0.11f : 0.085f);
        const float length = s == Shoes::Boots ? 0.27f : 0.26f;
        const Vec3 centre(a.x, height * 0.5f, 0.055f);
        BevelledBox(b, centre, {0.098f, height, length}, 0.03f, c.Shoes, 2);
        const Vec4 sole = s == Shoes::Sneakers ? Rgb(0xF2EEE6) : Shade(c.Shoes, 0.55f);
        // The sole is 0.004 wider and longer than the shoe, so it shows as a thin edge all round.
        Box(b, {a.x, 0.011f, 0.055f}, {0.102f, 0.022f, length + 0.004f}, sole);
        if (s == Shoes::Sneakers)
            b.QuadFacing({a.x + 0.05f, 0.03f, -0.02f}, {a.x + 0.05f, 0.06f, 0.03f}, {a.x + 0.05f, 0.05f, 0.1f},
                         {a.x + 0.05f, 0.03f, 0.08f}, c.Accent, c.Accent, engine::VecRight);
    }
}

void BootShafts(MeshBuilder& b, const FigureLook& look, const Palette& c) {
    // Nothing is added for other shoes, which leaves the slot's mesh empty and BuildFigure without
    // a renderer for it.
    if (look.ShoeStyle != Shoes::Boots) return;
    for (auto [shin, foot] : {std::pair{Bone::ShinL, Bone::FootL}, {Bone::ShinR, Bone::FootR}}) {
        const Vec3 s = At(shin), e = At(foot);
        // The shaft is a little wider than the shin at the same heights, 0.052 against 0.042 at
        // 0.8 of the way down, so the trouser leg stays inside. The two upper joints are 0.02
        // apart and form the lighter rim.
        Limb(b, {glm::mix(s, e, 0.35f) + Vec3(0, 0.02f, 0), glm::mix(s, e, 0.35f), glm::mix(s, e, 0.8f), e},
             {0.058f, 0.064f, 0.052f, 0.05f}, [&](int band) { return band == 0 ? Shade(c.Shoes, 1.15f) : c.Shoes; });
    }
}

// The curve of a tail for t from 0 at the neck to 1 at the tip. ScarfTails places the cloth along
// it and BuildScarf the joints, so mesh and joints stay together when it changes. The ripple is
// multiplied by t, so both tails leave from the same point, (-0.05, 1.45, -0.11). The first ends
// at about (-0.31, 1.33, -0.51).
Vec3 ScarfPoint(int tail, float t) {
    // Back and a little to the left, rippling as it goes; the second tail shorter and lower.
    const float spread = tail == 0 ? 0.0f : 0.06f;
    const float reach = tail == 0 ? 1.0f : 0.8f;
    return {-0.05f - (0.26f + spread) * t * reach,
            1.45f + 0.045f * std::sin(t * 7.5f + spread * 20) * t - (0.16f + spread) * t * reach,
            -0.11f - 0.4f * t * reach};
}

engine::MeshData ScarfTails(const Palette& c) {
    MeshBuilder b;
    for (int tail = 0; tail < 2; ++tail) {
        std::vector<kit::Ring> rings;
        for (int i = 0; i < 9; ++i) {
            const float t = static_cast<float>(i) / 8;
            const Vec3 p = ScarfPoint(tail, t);
            // Narrows the tail from a half width of 0.065 at the neck to about 0.049 at the tip.
            const float w = 0.065f * (1 - 0.25f * t);
            const Vec3 side = glm::normalize(Vec3(0.25f, 1, 0.15f));
            // Four points make a flat diamond: wide along side and thin across, so the cloth has
            // two faces and some thickness.
            rings.push_back({p + side * w, p + Vec3(0.008f, 0, 0.012f), p - side * w, p - Vec3(0.008f, 0, 0.012f)});
        }
        LoftOptions options;
        // Nine rings make eight bands, so the two coloured ones, 5 and 7, are near the tip.
        options.Color = [&](int band, int) { return band == 5 || band == 7 ? c.Top : c.Cream; };
        Loft(b, rings, options);
    }
    return b.Take();
}

// Returns what is worn on the body as separate pieces, each with the one bone it follows rigidly,
// still unweighted. The list is empty if the look has none of these. An item that spans a joint is
// split, such as a bag on the hips with its strap on the chest.
std::vector<BoundPiece> Accessories(const FigureLook& look, const Palette& c) {
    std::vector<BoundPiece> pieces;
    auto piece = [&](Bone bone, const std::function<void(MeshBuilder&)>& build) {
        MeshBuilder b;
        build(b);
        pieces.push_back({b.Take(), bone});
    };
    if (Has(look, Scarf)) {
        piece(Bone::Neck, [&](MeshBuilder& b) {
            // Only the wrap round the neck. The moving tails are made by ScarfTails and drawn on
            // their own.
            Lathe(b, {0, 1.425f, -0.012f}, {{0.092f, 0}, {0.1f, 0.03f}, {0.094f, 0.06f}, {0.072f, 0.08f}}, 12, c.Cream);
        });
    }
    if (Has(look, Satchel)) {
        piece(Bone::Hips, [&](MeshBuilder& b) {
            BevelledBox(b, {0.175f, 0.93f, -0.075f}, {0.085f, 0.2f, 0.27f}, 0.022f, c.Leather, 1);
            BevelledBox(b, {0.22f, 0.97f, -0.075f}, {0.01f, 0.1f, 0.25f}, 0.004f, Shade(c.Leather, 0.85f), 1);
            Box(b, {0.226f, 0.95f, -0.075f}, {0.01f, 0.04f, 0.04f}, c.Brass);
        });
        piece(Bone::Chest, [&](MeshBuilder& b) {
            // The strap runs from the bag up the front, over the opposite shoulder and down the
            // back, and its ends stop just above the bag's top edge at 1.03. If the bag moves,
            // these points have to move too.
            Tube(b,
                 {{0.17f, 1.04f, 0.1f},
                  {-0.03f, 1.27f, 0.122f},
                  {-0.15f, 1.4f, 0.05f},
                  {-0.15f, 1.41f, -0.06f},
                  {-0.06f, 1.32f, -0.12f},
                  {0.16f, 1.04f, -0.118f}},
                 0.012f, 5, Shade(c.Leather, 0.9f));
            Box(b, {0.045f, 1.2f, 0.124f}, {0.03f, 0.03f, 0.01f}, c.Brass);
        });
    }
    if (Has(look, ShoulderBag)) {
        piece(Bone::Hips,
              [&](MeshBuilder& b) { BevelledBox(b, {-0.19f, 0.9f, 0.02f}, {0.06f, 0.15f, 0.2f}, 0.02f, c.Accent, 1); });
        piece(Bone::Chest, [&](MeshBuilder& b) {
            // The mirror of the satchel's path: the bag is on the left and the strap crosses the
            // right shoulder. The ends stop just above the bag's top at 0.975.
            Tube(b,
                 {{-0.19f, 0.98f, 0.08f},
                  {0.0f, 1.27f, 0.122f},
                  {0.15f, 1.4f, 0.04f},
                  {0.14f, 1.4f, -0.07f},
                  {0.0f, 1.25f, -0.12f},
                  {-0.19f, 0.98f, -0.06f}},
                 0.008f, 4, Shade(c.Accent, 0.7f));
        });
    }
    if (Has(look, Tie))
        piece(Bone::Chest, [&](MeshBuilder& b) {
            // Widens from 0.018 to 0.028 on each side and comes forward on the way down, to stay
            // in front of the chest.
            b.QuadFacing({-0.018f, 1.39f, 0.097f}, {0.018f, 1.39f, 0.097f}, {0.028f, 1.08f, 0.112f},
                         {-0.028f, 1.08f, 0.112f}, c.Accent, c.Accent, engine::VecForward);
        });
    if (Has(look, Gauntlet))
        piece(Bone::ForearmR, [&](MeshBuilder& b) {
            // Placed from the wrist but bound to the forearm, so it keeps still when the hand
            // turns. It is centred 0.06 above the wrist joint.
            const Vec3 w = At(Bone::HandR);
            BevelledBox(b, w + Vec3(0.0f, 0.06f, 0), {0.085f, 0.09f, 0.085f}, 0.015f, Rgb(0x44546A), 1);
            BevelledBox(b, w + Vec3(0.038f, 0.06f, 0), {0.03f, 0.06f, 0.05f}, 0.008f, c.Brass, 1);
            Lathe(b, w + Vec3(0.055f, 0.06f, 0.0f), {{0.012f, 0}, {0.01f, 0.02f}}, 6, c.Lens);
        });
    return pieces;
}

}  // namespace content::people::parts
