/*
 * Paints the sound screens' icons and station logos pixel by pixel. A picture function makes a
 * Painter, lays shapes on it with Fill from back to front, and turns the pixels into a sprite with
 * Make. The shapes are lambdas built on the point tests below; Fill samples them and Blend lays
 * the colour over what is already there. The icons are painted on the first call and shared from
 * then on, while StationLogo paints anew at each call, so its callers should keep the result.
 */
#include "content/sound/sound_pictures.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "engine/math/types.h"
#include "engine/ui/draw/sprite.h"
#include "engine/ui/draw/ui_color.h"

namespace content {
namespace {

using engine::Vec2;
using engine::Vec4;

// A picture on a unit square (x right, y up, 0..1), painted by layers of shapes, each a test of
// whether a point is inside, with 4 x 4 samples a pixel for smooth edges.
class Painter {
public:
    // Four bytes a pixel, red, green, blue and alpha, all zero at first, so whatever no layer
    // covers stays clear.
    explicit Painter(int pixels) : size(pixels), rgba(static_cast<std::size_t>(pixels * pixels * 4), 0) {}

    // Later calls cover earlier ones, so the order of calls is the order of depth. The test runs
    // 16 times a pixel, which is 589,824 times for one layer of a 192-pixel logo, so it should
    // stay cheap. Row 0 is the bottom of the picture, because y points up.
    void Fill(const std::function<bool(Vec2)>& inside, Vec4 color) {
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                int hits = 0;
                // The samples sit at 0.125, 0.375, 0.625 and 0.875 of the pixel in each direction,
                // evenly about its middle. A pixel with 8 hits gets a coverage of 0.5; one with
                // none is left untouched.
                for (int sy = 0; sy < 4; ++sy)
                    for (int sx = 0; sx < 4; ++sx)
                        hits += inside({(x + (sx + 0.5f) / 4) / size, (y + (sy + 0.5f) / 4) / size}) ? 1 : 0;
                if (hits) Blend(x, y, color, hits / 16.0f);
            }
    }

    std::shared_ptr<const engine::Sprite> Make(const std::string& name) {
        return engine::Sprite::FromPixels(name, size, size, rgba, Vec4(0), 2);
    }

private:
    // Lays the colour over the pixel, with colours stored unmultiplied by alpha. White covering
    // half of an empty pixel gives out = 0.5 and mixed = 0.5 / 0.5 = 1, stored as full white at
    // alpha 128, so soft edges do not darken.
    void Blend(int x, int y, Vec4 color, float coverage) {
        auto* pixel =
            &rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(size) + static_cast<std::size_t>(x)) * 4];
        const float a = color.w * coverage, below = pixel[3] / 255.0f;
        const float out = a + below * (1 - a);
        for (int c = 0; c < 3; ++c) {
            // The floor under the divisor keeps a fully clear colour on an empty pixel from
            // dividing zero by zero.
            const float mixed = (color[c] * a + pixel[c] / 255.0f * below * (1 - a)) / std::max(out, 1e-6f);
            pixel[c] = static_cast<std::uint8_t>(std::lround(std::clamp(mixed, 0.0f, 1.0f) * 255));
        }
        pixel[3] = static_cast<std::uint8_t>(std::lround(out * 255));
    }

    int size;
    std::vector<std::uint8_t> rgba;
};

bool InCircle(Vec2 p, Vec2 centre, float radius) { return glm::distance(p, centre) <= radius; }
// The radius is the outer edge and the width goes inwards: 0.4 with a width of 0.02 covers 0.38 to
// 0.4.
bool InRing(Vec2 p, Vec2 centre, float radius, float width) {
    const float d = glm::distance(p, centre);
    return d <= radius && d >= radius - width;
}
// Turns the point back by `turn` and tests it against an upright ellipse, which amounts to turning
// the ellipse counter-clockwise by that many radians. Both radii are divided by, so neither may be
// zero.
bool InEllipse(Vec2 p, Vec2 centre, Vec2 radii, float turn = 0) {
    const Vec2 d = p - centre;
    const float c = std::cos(turn), s = std::sin(turn);
    const Vec2 r{d.x * c + d.y * s, -d.x * s + d.y * c};
    return (r.x * r.x) / (radii.x * radii.x) + (r.y * r.y) / (radii.y * radii.y) <= 1;
}
bool InBox(Vec2 p, Vec2 min, Vec2 max) { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
/// A thick line with round ends.
bool InStroke(Vec2 p, Vec2 a, Vec2 b, float width) {
    const Vec2 ab = b - a;
    // How far along the line the nearest point lies. The clamp stops it at the ends, which is what
    // rounds them. The ends must differ, or this divides zero by zero.
    const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::distance(p, a + ab * t) <= width / 2;
}
/// A ring between two angles (radians from +x, counter-clockwise), as a speaker's sound wave.
bool InArc(Vec2 p, Vec2 centre, float radius, float width, float from, float to) {
    // The angle comes back between -pi and pi, so a range that crosses the -x axis does not work
    // here; RadioIcon handles its left side itself.
    const float angle = std::atan2(p.y - centre.y, p.x - centre.x);
    // Here the radius is the middle of the band, unlike in InRing: 0.13 with a width of 0.07
    // covers 0.095 to 0.165.
    return InRing(p, centre, radius + width / 2, width) && angle >= from && angle <= to;
}
/// Inside a convex polygon given counter-clockwise.
bool InPolygon(Vec2 p, const std::vector<Vec2>& corners) {
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 a = corners[i], b = corners[(i + 1) % corners.size()];
        // A negative cross product puts the point to the right of the edge, which is outside when
        // the corners run counter-clockwise. Clockwise corners would reject the whole interior. A
        // point exactly on an edge counts as inside.
        if ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x) < 0) return false;
    }
    return true;
}

const Vec4 White{1, 1, 1, 1};

}  // namespace

std::shared_ptr<const engine::Sprite> SpeakerIcon() {
    static auto made = [] {
        Painter paint(96);
        // The box ends at 0.3 and the cone starts at 0.28 with the same height, 0.38 to 0.62, so
        // they overlap and leave no seam.
        paint.Fill([](Vec2 p) { return InBox(p, {0.12f, 0.38f}, {0.3f, 0.62f}); }, White);
        paint.Fill(
            [](Vec2 p) { return InPolygon(p, {{0.28f, 0.38f}, {0.52f, 0.16f}, {0.52f, 0.84f}, {0.28f, 0.62f}}); },
            White);
        const float quarter = std::numbers::pi_v<float> / 4;
        paint.Fill([=](Vec2 p) { return InArc(p, {0.52f, 0.5f}, 0.13f, 0.07f, -quarter, quarter); }, White);
        paint.Fill([=](Vec2 p) { return InArc(p, {0.52f, 0.5f}, 0.27f, 0.07f, -quarter, quarter); }, White);
        return paint.Make("sound speaker");
    }();
    return made;
}

std::shared_ptr<const engine::Sprite> MusicIcon() {
    static auto made = [] {
        Painter paint(96);
        paint.Fill([](Vec2 p) { return InEllipse(p, {0.28f, 0.24f}, {0.13f, 0.095f}, 0.35f); }, White);
        paint.Fill([](Vec2 p) { return InEllipse(p, {0.72f, 0.32f}, {0.13f, 0.095f}, 0.35f); }, White);
        paint.Fill([](Vec2 p) { return InBox(p, {0.35f, 0.26f}, {0.41f, 0.82f}); }, White);
        paint.Fill([](Vec2 p) { return InBox(p, {0.79f, 0.34f}, {0.85f, 0.9f}); }, White);
        // The beam's top meets the tops of the stems, 0.82 on the left and 0.9 on the right, and
        // its ends match their outer edges at 0.35 and 0.85. Move the stems and the beam together.
        paint.Fill([](Vec2 p) { return InPolygon(p, {{0.35f, 0.7f}, {0.85f, 0.78f}, {0.85f, 0.9f}, {0.35f, 0.82f}}); },
                   White);
        return paint.Make("sound music");
    }();
    return made;
}

std::shared_ptr<const engine::Sprite> RadioIcon() {
    static auto made = [] {
        Painter paint(96);
        const float pi = std::numbers::pi_v<float>;
        paint.Fill([](Vec2 p) { return InCircle(p, {0.5f, 0.55f}, 0.08f); }, White);
        paint.Fill(
            [](Vec2 p) { return InPolygon(p, {{0.46f, 0.55f}, {0.36f, 0.12f}, {0.64f, 0.12f}, {0.54f, 0.55f}}); },
            White);
        for (float side : {0.0f, pi}) {
            const float from = side - pi / 4, to = side + pi / 4;
            auto arc = [=](float radius) {
                return [=](Vec2 p) {
                    const Vec2 d = p - Vec2{0.5f, 0.55f};
                    float angle = std::atan2(d.y, d.x);
                    // The left range runs from 135 to 225 degrees, but below the axis atan2 gives
                    // negative angles. A full turn added makes -170 into 190, which is in range;
                    // without it the lower half of the left arcs would be missing.
                    if (side > 0 && angle < 0) angle += 2 * pi;
                    const float distance = glm::length(d);
                    return distance >= radius - 0.035f && distance <= radius + 0.035f && angle >= from && angle <= to;
                };
            };
            paint.Fill(arc(0.2f), White);
            paint.Fill(arc(0.34f), White);
        }
        return paint.Make("sound radio");
    }();
    return made;
}

std::shared_ptr<const engine::Sprite> CheckIcon() {
    static auto made = [] {
        Painter paint(64);
        paint.Fill(
            [](Vec2 p) {
                // Both strokes are one shape, so a pixel they share is blended once. As two
                // layers, two half-covered edges would add up to 0.75. Their common point and
                // round ends close the corner.
                return InStroke(p, {0.22f, 0.52f}, {0.42f, 0.3f}, 0.14f) ||
                       InStroke(p, {0.42f, 0.3f}, {0.78f, 0.7f}, 0.14f);
            },
            White);
        return paint.Make("sound check");
    }();
    return made;
}

std::shared_ptr<const engine::Sprite> StationLogo(const std::string& style) {
    // At twice the canvas size, 192 pixels give the 96 units the logo takes up.
    Painter paint(192);
    const Vec4 cream = engine::HexColor("#F7EEDB"), ink = engine::HexColor("#18232F");
    // Any style other than "rock" and "lounge" gets the Neon Bay picture, though the sprite's name
    // still carries the text as given.
    if (style == "rock") {
        // Harbour Rock: an orange record with a cream lightning wave across it.
        paint.Fill([](Vec2 p) { return InCircle(p, {0.5f, 0.5f}, 0.48f); }, engine::HexColor("#D9581F"));
        paint.Fill([](Vec2 p) { return InRing(p, {0.5f, 0.5f}, 0.4f, 0.02f); }, engine::HexColor("#8F3510"));
        paint.Fill([](Vec2 p) { return InRing(p, {0.5f, 0.5f}, 0.33f, 0.02f); }, engine::HexColor("#8F3510"));
        // The bolt is not convex, and InPolygon needs convex shapes, so it is put together from
        // three pieces.
        paint.Fill(
            [](Vec2 p) {
                return InPolygon(p, {{0.56f, 0.86f}, {0.3f, 0.46f}, {0.48f, 0.46f}, {0.58f, 0.6f}}) ||
                       InPolygon(p, {{0.44f, 0.14f}, {0.7f, 0.54f}, {0.52f, 0.54f}, {0.42f, 0.4f}}) ||
                       InPolygon(p, {{0.48f, 0.46f}, {0.52f, 0.54f}, {0.42f, 0.6f}, {0.38f, 0.52f}});
            },
            cream);
    } else if (style == "lounge") {
        // Lantern Lounge: a red paper lantern glowing on a dark disc.
        paint.Fill([](Vec2 p) { return InCircle(p, {0.5f, 0.5f}, 0.48f); }, ink);
        // With an alpha of 0.18 this warms the dark disc instead of hiding it, and leaves a rim of
        // plain ink 0.04 wide.
        paint.Fill([](Vec2 p) { return InCircle(p, {0.5f, 0.5f}, 0.44f); }, engine::HexColor("#FFC844", 0.18f));
        paint.Fill([](Vec2 p) { return InEllipse(p, {0.5f, 0.48f}, {0.27f, 0.24f}); }, engine::HexColor("#F04A4F"));
        // An ellipse less a slimmer one leaves two curved ribs, 0.03 wide at the lantern's middle
        // and 0.01 at its top and bottom.
        paint.Fill(
            [](Vec2 p) {
                return InEllipse(p, {0.5f, 0.48f}, {0.09f, 0.24f}) && !InEllipse(p, {0.5f, 0.48f}, {0.06f, 0.23f});
            },
            engine::HexColor("#A8262B"));
        paint.Fill(
            [](Vec2 p) {
                return InEllipse(p, {0.5f, 0.48f}, {0.19f, 0.24f}) && !InEllipse(p, {0.5f, 0.48f}, {0.16f, 0.235f});
            },
            engine::HexColor("#A8262B"));
        // The lantern's body spans 0.24 to 0.72, so each cap overlaps it by 0.02; painted later,
        // the caps hide its tips.
        paint.Fill(
            [](Vec2 p) { return InBox(p, {0.38f, 0.7f}, {0.62f, 0.76f}) || InBox(p, {0.38f, 0.2f}, {0.62f, 0.26f}); },
            engine::HexColor("#FFC844"));
        paint.Fill(
            [](Vec2 p) {
                return InBox(p, {0.485f, 0.76f}, {0.515f, 0.86f}) || InBox(p, {0.485f, 0.1f}, {0.515f, 0.2f});
            },
            engine::HexColor("#FFC844"));
    } else {
        // Neon Bay: two glowing rings, cyan and violet, on the night.
        paint.Fill([](Vec2 p) { return InCircle(p, {0.5f, 0.5f}, 0.48f); }, ink);
        paint.Fill([](Vec2 p) { return InRing(p, {0.42f, 0.5f}, 0.3f, 0.07f); }, engine::HexColor("#4FDDF0"));
        // Painted over the cyan ring at an alpha of 0.9, so a little cyan shows through where the
        // two cross.
        paint.Fill([](Vec2 p) { return InRing(p, {0.6f, 0.5f}, 0.26f, 0.07f); }, engine::HexColor("#BBA0FF", 0.9f));
        paint.Fill([](Vec2 p) { return InCircle(p, {0.5f, 0.5f}, 0.05f); }, cream);
    }
    return paint.Make("station " + style);
}

}  // namespace content
