/*
 * Models a standing or striding person as one mesh, sized from the look's height. FigureMesh
 * passes a single builder and a scale through legs, torso, arms and head, then adds the hero's
 * gear if asked. Limbs are chains of joints placed by Swing and skinned by Limb through LimbRings;
 * torso, skirt and skull are stacks of flat rings. The parts overlap at their joints instead of
 * being welded, and occlusion is baked once they are all in, so that they can darken each other.
 */
#include "figure.h"

#include <cmath>
#include <glm/geometric.hpp>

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

// Rings round a chain of joints; each ring is square to the mean of the segments beside it, so a
// bent joint gets its ring at half the bend and the sleeve does not pinch.
std::vector<Ring> LimbRings(const std::vector<Vec3>& joints, const std::vector<float>& radii, int sides,
                            float flatten = 1) {
    // Needs a radius for each joint and at least two joints. Neighbouring joints must differ,
    // because normalising a zero vector gives NaN, which would spread into the ring.
    std::vector<Ring> rings;
    for (std::size_t i = 0; i < joints.size(); ++i) {
        Vec3 before = i > 0 ? glm::normalize(joints[i] - joints[i - 1]) : Vec3(0);
        Vec3 after = i + 1 < joints.size() ? glm::normalize(joints[i + 1] - joints[i]) : Vec3(0);
        Vec3 along = glm::normalize(before + after);
        // For a limb hanging straight down, side comes out as +x and front as +z, so flatten thins
        // the limb from front to back only.
        Vec3 side = glm::normalize(glm::cross(engine::VecForward, along));
        // A limb pointing straight along the forward axis has a zero cross product, which
        // normalises to NaN; any sideways axis will do then.
        if (!std::isfinite(side.x)) side = engine::VecRight;
        Vec3 front = glm::cross(along, side);
        Ring ring;
        for (int k = 0; k < sides; ++k) {
            float a = 6.2831853f * static_cast<float>(k) / static_cast<float>(sides);
            ring.push_back(joints[i] + (side * std::cos(a) + front * std::sin(a) * flatten) * radii[i]);
        }
        rings.push_back(std::move(ring));
    }
    return rings;
}

// Pitch 0 hangs straight down and a positive pitch swings towards +z. A 0.43 thigh at 24 degrees
// ends about 0.39 lower and 0.17 further forward.
Vec3 Swing(Vec3 from, float length, float pitchDegrees) {
    float a = glm::radians(pitchDegrees);
    return from + Vec3(0, -std::cos(a), std::sin(a)) * length;
}

// The colour callback gets the band alone, and band i runs from joint i to joint i + 1, so the
// five joints used for arms and legs give bands 0 to 3.
void Limb(MeshBuilder& b, const std::vector<Vec3>& joints, const std::vector<float>& radii,
          const std::function<Vec4(int band)>& color, float flatten = 1) {
    LoftOptions options;
    options.Color = [&](int band, int) { return color(band); };
    options.Crease = 55;
    Loft(b, LimbRings(joints, radii, 10, flatten), options);
}

void Legs(MeshBuilder& b, const FigureLook& look, float s) {
    const Vec4 legs = Rgb(look.Legs), shoes = Rgb(look.Shoes), skin = Rgb(look.Skin);
    for (int side : {-1, 1}) {
        // The side's sign puts the legs in opposite phase: a Stride of 1 swings the +x leg 24
        // degrees forward and the other 24 back. A negative Stride swaps them.
        float swing = look.Stride * 24 * static_cast<float>(side);
        Vec3 hip{0.085f * static_cast<float>(side) * s, 0.92f * s, 0};
        // At a Stride of 1 the trailing shin hangs at -24 - 28 = -52 degrees and the leading one
        // at 24 - 4 = 20. The absolute value keeps the knee bending backwards when Stride is
        // negative.
        Vec3 knee = Swing(hip, 0.43f * s, swing);
        // The trailing leg bends at the knee, the leading one is almost straight.
        Vec3 ankle = Swing(knee, 0.42f * s, swing - (swing < 0 ? 28.0f * std::abs(look.Stride) : 4.0f));
        Vec3 mid1 = (hip + knee) * 0.5f, mid2 = (knee + ankle) * 0.5f;
        bool bare = look.Skirt;
        Limb(b, {hip, mid1, knee, mid2, ankle + Vec3(0, 0.04f * s, 0)},
             {0.082f * s, 0.07f * s, 0.052f * s, 0.05f * s, 0.04f * s}, [&](int band) {
                 // Skin starts at mid-thigh, about 0.705 on a standing figure, well above the
                 // skirt's hem at 0.55, so the change of colour stays covered.
                 if (bare) return band < 1 ? legs : skin;
                 return band == 3 ? Shade(legs, 0.85f) : legs;
             });
        // Shoe: a rounded block under the ankle, pointing where the leg swings.
        Vec3 heel = ankle + Vec3(0, -0.03f * s, 0);
        // Tilts the shoe by part of the swing: 24 degrees lifts the leading toe by 14.4, while -24
        // is clamped to -20 and dips the trailing toe by 12. The placement ends with this loop
        // pass, so the next leg starts in figure coordinates again.
        auto at = b.At(Translate(heel) * RotateX(-std::clamp(swing, -20.0f, 25.0f) * 0.6f));
        BevelledBox(b, {0, -0.0f, 0.05f * s}, Vec3(0.1f, 0.085f, 0.25f) * s, 0.03f * s, shoes, 2);
        Box(b, {0, -0.04f * s, 0.05f * s}, Vec3(0.104f, 0.02f, 0.252f) * s, Shade(shoes, 0.6f));
    }
    if (look.Skirt) {
        std::vector<Ring> rings = {
            Place(Superellipse(0.16f * s, 0.12f * s, 2.2f, 14), Translate({0, 0.96f * s, 0}) * RotateX(90)),
            Place(Superellipse(0.25f * s, 0.22f * s, 2.0f, 14), Translate({0, 0.55f * s, 0.01f}) * RotateX(90))};
        LoftOptions options;
        // Two rings make a single band, so the pleats alternate by segment. The 14 sides must stay
        // even, or two pleats of one shade would meet at the seam.
        options.Color = [&](int, int seg) { return seg % 2 ? legs : Shade(legs, 0.93f); };
        options.CapStart = false;
        Loft(b, rings, options);
    }
}

void Torso(MeshBuilder& b, const FigureLook& look, float s) {
    struct Level {
        float Y, HalfWidth, HalfDepth;
    };
    // Heights and half sizes for a figure 1.775 tall. The lowest ring sits below the hips at 0.92,
    // so the tops of the legs are buried in the torso.
    const Level levels[] = {{0.84f, 0.15f, 0.1f},    {0.93f, 0.165f, 0.108f}, {1.04f, 0.145f, 0.098f},
                            {1.17f, 0.162f, 0.104f}, {1.30f, 0.178f, 0.108f}, {1.39f, 0.19f, 0.095f},
                            {1.45f, 0.07f, 0.065f}};
    std::vector<Ring> rings;
    for (const Level& l : levels)
        rings.push_back(
            Place(Superellipse(l.HalfWidth * s, l.HalfDepth * s, 2.6f, 12), Translate({0, l.Y * s, 0}) * RotateX(90)));
    const Vec4 top = Rgb(look.Top), trim = Rgb(look.Trim), legs = Rgb(look.Legs);
    LoftOptions options;
    options.Crease = 55;
    // Seven rings give bands 0 to 5, counted upwards: band 1 is the belt from 0.93 to 1.04, and
    // bands 4 and 5 cover 1.30 to 1.45. Adding a level shifts these numbers.
    options.Color = [&](int band, int) {
        if (band == 0) return legs;
        if (band == 1) return look.Skirt ? legs : Rgb(0x4A3428);  // belt
        if (band >= 4) return look.Hero ? trim : top;             // the hero's slate yoke
        return top;
    };
    // One value for each entry in levels; keep the two lists the same length.
    options.Occlusion = {0.8f, 0.9f, 1, 1, 1, 1, 0.85f};
    Loft(b, rings, options);
    // Collar.
    Lathe(b, {0, 1.42f * s, 0}, {{0.085f * s, 0}, {0.09f * s, 0.04f * s}, {0.07f * s, 0.06f * s}}, 12,
          look.Hero ? Rgb(0xF6EAD0) : Shade(top, 0.9f));
}

void Arms(MeshBuilder& b, const FigureLook& look, float s) {
    const Vec4 top = Rgb(look.Top), skin = Rgb(look.Skin), trim = Rgb(look.Trim);
    for (int side : {-1, 1}) {
        float sign = static_cast<float>(side);
        // The minus sign sets each arm against the leg on its own side, as in walking.
        float swing = -look.Stride * 22 * sign;
        Vec3 shoulder{0.19f * sign * s, 1.385f * s, 0};
        Vec3 elbow = Swing(shoulder, 0.29f * s, swing) + Vec3(0.02f * sign * s, 0, 0);
        Vec3 wrist = Swing(elbow, 0.26f * s, swing + 18) + Vec3(0.01f * sign * s, 0, 0);
        Limb(b, {shoulder, (shoulder + elbow) * 0.5f, elbow, (elbow + wrist) * 0.5f, wrist},
             {0.058f * s, 0.05f * s, 0.043f * s, 0.04f * s, 0.033f * s}, [&](int band) {
                 // Short sleeves are tested first, so they win over the hero's cuffs; cloth then
                 // ends halfway down the upper arm.
                 if (look.ShortSleeves && band >= 1) return skin;
                 if (look.Hero && band == 3) return trim;  // cuffs
                 return top;
             });
        Vec3 hand = Swing(wrist, 0.07f * s, swing + 18);
        Blob(b, hand, Vec3(0.035f, 0.055f, 0.045f) * s, 0.05f, static_cast<std::uint32_t>(7 + side),
             [&](float) { return look.Hero ? Rgb(0x5C3D2E) : skin; });
    }
}

void Head(MeshBuilder& b, const FigureLook& look, float s) {
    const Vec4 skin = Rgb(look.Skin), hair = Rgb(look.Hair);
    Lathe(b, {0, 1.45f * s, 0}, {{0.05f * s, 0}, {0.048f * s, 0.1f * s}}, 10, Shade(skin, 0.9f));
    // Head rings from chin to crown: narrow jaw, full cheeks, round top.
    const float ys[] = {1.535f, 1.56f, 1.6f, 1.65f, 1.7f, 1.74f, 1.765f, 1.775f};
    // Half widths paired with the heights above; the loop's 8 must match both arrays. The top
    // height, 1.775, is the one FigureMesh divides by.
    const float ws[] = {0.035f, 0.07f, 0.088f, 0.095f, 0.095f, 0.082f, 0.055f, 0.02f};
    std::vector<Ring> rings;
    rings.reserve(8);
    for (int i = 0; i < 8; ++i)
        rings.push_back(Place(Superellipse(ws[i] * s, ws[i] * 1.12f * s, 2.3f, 12),
                              Translate({0, ys[i] * s, 0.012f * s}) * RotateX(90)));
    LoftOptions options;
    options.Crease = 60;
    options.Color = [&](int, int) { return skin; };
    Loft(b, rings, options);
    // Face: eyes, brows and mouth are quads just proud of the skin.
    const float front = (0.012f + 0.095f * 1.12f) * s;
    for (float x : {-0.034f, 0.034f}) {
        auto at = b.At(Translate({x * s, 1.655f * s, front - 0.004f * s}));
        const Vec4 eye = Rgb(0x2A2224), brow = Shade(hair, 0.9f);
        b.QuadFacing({-0.012f * s, -0.009f * s, 0}, {-0.012f * s, 0.009f * s, 0}, {0.012f * s, 0.009f * s, 0},
                     {0.012f * s, -0.009f * s, 0}, eye, eye, engine::VecForward);
        b.QuadFacing({-0.019f * s, 0.02f * s, -0.002f * s}, {-0.017f * s, 0.03f * s, -0.002f * s},
                     {0.018f * s, 0.028f * s, -0.002f * s}, {0.019f * s, 0.019f * s, -0.002f * s}, brow, brow,
                     engine::VecForward);
    }
    {
        // The mouth is set further back than the eyes because the rings narrow towards the chin.
        auto at = b.At(Translate({0, 1.585f * s, front - 0.018f * s}));
        const Vec4 lips = Rgb(0xA0524A);
        b.QuadFacing({-0.02f * s, -0.004f * s, 0}, {-0.02f * s, 0.004f * s, 0}, {0.02f * s, 0.004f * s, 0},
                     {0.02f * s, -0.004f * s, 0}, lips, lips, engine::VecForward);
    }
    Blob(b, {0, 1.625f * s, front}, Vec3(0.014f, 0.022f, 0.018f) * s, 0, 3, [&](float) { return Shade(skin, 0.95f); });
    // Hair: a shell on the crown and back, and thick locks.
    Blob(b, {0, 1.725f * s, 0.0f}, Vec3(0.105f, 0.07f, 0.122f) * s, 0.12f, 11,
         [&](float h) { return h > 0.3f ? Shade(hair, 1.15f) : hair; });
    Blob(b, {0, 1.66f * s, -0.045f * s}, Vec3(0.1f, look.LongHair ? 0.13f : 0.09f, 0.085f) * s, 0.1f, 12,
         [&](float) { return hair; });
    if (look.LongHair)
        Blob(b, {0, 1.55f * s, -0.06f * s}, Vec3(0.11f, 0.1f, 0.06f) * s, 0.12f, 13, [&](float) { return hair; });
}

void HeroKit(MeshBuilder& b, float s) {
    const Vec4 cream = Rgb(0xF6EAD0), brass = Rgb(0xDCAE56), leather = Rgb(0x5C3D2E), lens = Rgb(0x5FD0D0);
    // Cream chevrons across the back, pointing down.
    for (int i = 0; i < 2; ++i) {
        // The back of the torso is 0.104 to 0.108 deep at this height, so 0.112 keeps the stripes
        // just clear of the cloth. Their outer ends come 0.01 forward to follow its curve.
        float y = (1.22f - static_cast<float>(i) * 0.085f) * s, z = -0.112f * s;
        MirrorX(b, [&] {
            b.Quad({0, y - 0.06f * s, z}, {0, y - 0.02f * s, z}, {0.15f * s, y + 0.05f * s, z + 0.01f * s},
                   {0.15f * s, y + 0.01f * s, z + 0.01f * s}, cream);
        });
    }
    // Satchel on the right hip, strap over the left shoulder.
    BevelledBox(b, {0.16f * s, 0.95f * s, -0.08f * s}, Vec3(0.08f, 0.2f, 0.26f) * s, 0.02f * s, leather, 1);
    Box(b, {0.205f * s, 0.98f * s, -0.08f * s}, Vec3(0.01f, 0.04f, 0.04f) * s, brass);
    Tube(b,
         {{0.16f * s, 1.05f * s, 0.09f * s},
          {-0.05f * s, 1.3f * s, 0.115f * s},
          {-0.16f * s, 1.42f * s, 0.02f * s},
          {-0.1f * s, 1.36f * s, -0.11f * s},
          {0.15f * s, 1.05f * s, -0.115f * s}},
         0.012f * s, 5, Shade(leather, 0.9f));
    // Goggles pushed up on the forehead.
    Tube(b,
         {{-0.1f * s, 1.7f * s, -0.02f * s},
          {-0.07f * s, 1.71f * s, 0.09f * s},
          {0.07f * s, 1.71f * s, 0.09f * s},
          {0.1f * s, 1.7f * s, -0.02f * s},
          {0, 1.72f * s, -0.12f * s},
          {-0.1f * s, 1.7f * s, -0.02f * s}},
         0.011f * s, 5, Rgb(0x35302E));
    for (float x : {-0.042f, 0.042f})
        Lathe(b, {x * s, 1.71f * s, 0.095f * s}, {{0.028f * s, 0}, {0.028f * s, 0.012f * s}, {0.02f * s, 0.02f * s}},
              10, brass);
    for (float x : {-0.042f, 0.042f}) {
        // Turns the lathe's axis from up to forward, so that the lens faces ahead.
        auto at = b.At(Translate({x * s, 1.71f * s, 0.116f * s}) * RotateX(90));
        Lathe(b, {0, 0, 0}, {{0.022f * s, 0}, {0.001f * s, 0.002f * s}}, 10, lens);
    }
    // The scarf streams back and to the side from the neck.
    std::vector<Vec3> path;
    for (int i = 0; i < 9; ++i) {
        float t = static_cast<float>(i) / 8;
        // Runs from (-0.05, 1.47, -0.09) at the neck to about (-0.55, 1.35, -0.54) at the tip; the
        // sine over 6 radians gives nearly one full wave on the way.
        path.push_back(Vec3(-0.05f - 0.5f * t, 1.47f + 0.06f * std::sin(t * 6) - 0.1f * t, -0.09f - 0.45f * t) * s);
    }
    LoftOptions options;
    // Nine path points make eight bands, so the stripes fall on bands 2 and 5.
    options.Color = [&](int band, int) { return band % 3 == 2 ? Rgb(0xBC582C) : cream; };
    std::vector<Ring> rings;
    for (std::size_t i = 0; i < path.size(); ++i) {
        // Half the scarf's width, tapering from 0.07 at the neck to 0.049 at the tip.
        float w = 0.07f * s * (1 - 0.3f * static_cast<float>(i) / 8);
        Vec3 side = glm::normalize(Vec3(0.2f, 1, 0.1f));
        // Four points make a thin diamond instead of a flat sheet, giving the cloth two faces. The
        // side vector is the same for each ring, so the scarf does not twist.
        rings.push_back({path[i] + side * w, path[i] + Vec3(0.01f, 0, 0.012f) * s, path[i] - side * w,
                         path[i] - Vec3(0.01f, 0, 0.012f) * s});
    }
    Loft(b, rings, options);
    Lathe(b, {0, 1.44f * s, 0}, {{0.1f * s, 0}, {0.105f * s, 0.035f * s}, {0.08f * s, 0.07f * s}}, 12, cream);
}

}  // namespace

engine::MeshData FigureMesh(const FigureLook& look) {
    MeshBuilder b;
    // The part sizes are written for a height of 1.775, so a look 1.6 tall gets a scale of about
    // 0.9. Height must be above zero: at zero the joints coincide and their directions become NaN.
    const float s = look.Height / 1.775f;
    Legs(b, look, s);
    Torso(b, look, s);
    Arms(b, look, s);
    Head(b, look, s);
    if (look.Hero) HeroKit(b, s);
    engine::MeshData mesh = b.Take();
    OcclusionOptions occlusion;
    // Cell and reach are half or nearly half of the car's, to suit smaller shapes, and do not
    // follow the figure's scale.
    occlusion.Cell = 0.03f;
    occlusion.Reach = 0.3f;
    occlusion.Rays = 8;
    occlusion.Strength = 0.45f;
    BakeOcclusion(mesh, occlusion);
    return mesh;
}

}  // namespace gallery
