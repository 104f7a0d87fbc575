/*
 * Turns small geometric formulas into the get-in and get-out sprites. Primitive shapes are
 * closures giving a signed distance for a point, and the combinators nest them into bigger
 * closures, so a whole vehicle ends up as one callable field. Draw calls that field once per pixel
 * and writes the result as alpha. Make runs this chain for the seven vehicles, with the arrow
 * joined on through Enter, and once more for the get-out picture. No state is kept between icons,
 * so their order in Make is free.
 */
#include "content/controls/get_in_icons.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/math/types.h"
#include "engine/ui/draw/sprite.h"

namespace content::controls {
namespace {
using engine::Vec2;

// An icon is a signed distance field in icon units (negative inside), 100 wide and 64 high with y
// up, rasterised at twice that with a one-pixel soft edge.
using Field = std::function<float(Vec2)>;

// The bitmap is 200 by 128 pixels. Scale also converts distances to pixels in Draw, so the soft
// edge stays one pixel wide if it changes.
constexpr float Width = 100, Height = 64, Scale = 2;

// Captures by value, because the returned field outlives the arguments. With r = 7, a point 5 from
// the centre gives -2 (inside).
Field Circle(Vec2 c, float r) {
    return [=](Vec2 p) { return glm::length(p - c) - r; };
}
// `r` is the middle of the band: r = 10 and w = 4.5 cover distances 7.75 to 12.25 from the centre.
Field Ring(Vec2 c, float r, float w) {
    return [=](Vec2 p) { return std::abs(glm::length(p - c) - r) - w * 0.5f; };
}
/// A box of half size `h` with corners rounded by `r`.
Field Box(Vec2 c, Vec2 h, float r) {
    return [=](Vec2 p) {
        // Shrinks the box by r before measuring, and the final `- r` grows it back, so `h` is the
        // full outer half size. Box({64, 27}, {31, 9}, 5) spans x 33 to 95 and y 18 to 36.
        const Vec2 q = glm::abs(p - c) - h + Vec2(r);
        // The first term is the distance outside the shrunken box and is zero inside it; the
        // second is negative inside and zero outside.
        return glm::length(glm::max(q, Vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - r;
    };
}
/// A stroke of width `w` with round ends.
Field Line(Vec2 a, Vec2 b, float w) {
    return [=](Vec2 p) {
        const Vec2 pa = p - a, ba = b - a;
        // Clamping to the segment's ends is what rounds the caps. The ends must differ, or this
        // divides zero by zero.
        const float t = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
        return glm::length(pa - ba * t) - w * 0.5f;
    };
}
/// A closed polygon (either winding).
Field Polygon(std::vector<Vec2> v) {
    // The vertex list must not be empty, since v[0] is read before the loop, and neighbouring
    // vertices must differ, since the edge length squared is a divisor.
    return [v = std::move(v)](Vec2 p) {
        float d = glm::dot(p - v[0], p - v[0]);
        float s = 1;
        // j trails i and starts at the last vertex, so the closing edge is handled first.
        for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
            const Vec2 e = v[j] - v[i], w = p - v[i];
            const Vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
            d = std::min(d, glm::dot(b, b));
            // Tests whether the edge crosses the point's height on one side of it. Each crossing
            // flips the sign, so an odd count means inside. Pairing >= with < keeps a vertex
            // shared by two edges from counting twice.
            const bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
            if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
        }
        // d held squared distances during the loop, so one root at the end is enough.
        return s * std::sqrt(d);
    };
}
// The nearest part wins. The parts are copied into a vector because the initializer list's storage
// ends with the call.
Field Union(std::initializer_list<Field> parts) {
    return [v = std::vector<Field>(parts)](Vec2 p) {
        float d = 1e9f;
        for (const Field& f : v) d = std::min(d, f(p));
        return d;
    };
}
// Negating a hole turns its inside into outside: a point 2 deep in a hole gives 2, and max lets
// that win over the solid.
Field Cut(Field from, std::initializer_list<Field> holes) {
    return [from = std::move(from), v = std::vector<Field>(holes)](Vec2 p) {
        float d = from(p);
        for (const Field& f : v) d = std::max(d, -f(p));
        return d;
    };
}
Field Shift(Field f, Vec2 by) {
    // Moving the sample point back by `by` moves the shape forward by it.
    return [f = std::move(f), by](Vec2 p) { return f(p - by); };
}

/// The arrow toward the vehicle (pointing right), in the left quarter.
Field Arrow() { return Union({Line({5, 32}, {22, 32}, 6), Line({14, 41}, {23, 32}, 6), Line({14, 23}, {23, 32}, 6)}); }

// Vehicles stand on y = 6 or so, between x = 32 and 98, facing right.
Field CarShape() {
    const Field body = Union({Box({64, 27}, {31, 9}, 5), Polygon({{46, 34}, {84, 34}, {76, 49}, {53, 49}})});
    const Field shell =
        Cut(body, {Polygon({{52, 37}, {63, 37}, {63, 46}, {56, 46}}), Polygon({{67, 37}, {79, 37}, {74, 46}, {67, 46}}),
                   Circle({46, 18}, 9.5f), Circle({82, 18}, 9.5f)});
    // The wheels join after the arches are cut, or the cuts would remove them. Radius 7 in a 9.5
    // arch leaves a gap of 2.5 units, 5 pixels.
    return Union({shell, Circle({46, 18}, 7), Circle({82, 18}, 7)});
}

Field MotorbikeShape() {
    return Union({Ring({42, 18}, 10, 4.5f), Ring({87, 18}, 10, 4.5f), Circle({42, 18}, 2.5f), Circle({87, 18}, 2.5f),
                  Line({42, 18}, {58, 30}, 4.5f), Line({58, 30}, {80, 34}, 4.5f), Line({80, 34}, {87, 18}, 4.5f),
                  Box({62, 25}, {8, 5}, 2), Box({64, 37}, {13, 3.5f}, 3), Line({80, 34}, {84, 46}, 4),
                  Line({81, 46}, {89, 46}, 4)});
}

Field BicycleShape() {
    return Union({Ring({42, 18}, 11, 3.5f), Ring({87, 18}, 11, 3.5f), Line({42, 18}, {61, 18}, 3.5f),
                  Line({61, 18}, {55, 40}, 3.5f), Line({55, 40}, {42, 18}, 3.5f), Line({55, 40}, {80, 40}, 3.5f),
                  Line({61, 18}, {80, 40}, 3.5f), Line({80, 40}, {87, 18}, 3.5f), Line({50, 45}, {59, 45}, 4.5f),
                  Line({80, 40}, {81, 49}, 3.5f), Line({78, 49}, {86, 49}, 3.5f), Circle({61, 18}, 3)});
}

Field TankShape() {
    // The corner radius equals the half height, so the track ends are full half circles.
    const Field tracks = Cut(Box({64, 16}, {31, 9}, 9), {Circle({44, 16}, 3.5f), Circle({57, 16}, 3.5f),
                                                         Circle({70, 16}, 3.5f), Circle({83, 16}, 3.5f)});
    return Union({tracks, Box({64, 29}, {27, 4.5f}, 2), Box({60, 39}, {14, 6.5f}, 5), Line({72, 41}, {98, 43}, 4.5f)});
}

Field CopterShape() {
    const Field body = Cut(Box({56, 30}, {17, 11}, 10), {Box({47, 33}, {6.5f, 5}, 3)});
    return Union({body, Line({70, 32}, {95, 37}, 5), Line({95, 28}, {95, 46}, 3.5f), Line({32, 51}, {82, 51}, 3.5f),
                  Line({56, 41}, {56, 51}, 3.5f), Line({40, 12}, {72, 12}, 3.5f), Line({48, 12}, {50, 20}, 3),
                  Line({64, 12}, {62, 20}, 3)});
}

Field MechShape() {
    const Field torso = Cut(Box({64, 40}, {14, 9}, 4), {Box({64, 42}, {6, 3}, 1.5f)});
    return Union({torso, Box({64, 54}, {6, 4}, 2), Line({57, 31}, {51, 19}, 6.5f), Line({51, 19}, {55, 8}, 6.5f),
                  Line({71, 31}, {77, 19}, 6.5f), Line({77, 19}, {73, 8}, 6.5f), Box({54, 6}, {7, 2.5f}, 1.5f),
                  Box({74, 6}, {7, 2.5f}, 1.5f), Line({49, 45}, {42, 31}, 5), Line({79, 45}, {94, 40}, 5)});
}

Field BoatShape() {
    const Field hull = Polygon({{33, 28}, {98, 30}, {88, 11}, {42, 11}});
    // The cabin's bottom at y = 28 dips just under the hull's sloping top edge, so no gap shows
    // between them.
    const Field cabin = Cut(Box({58, 35}, {13, 7}, 3), {Box({53, 36}, {4, 3}, 1.5f), Box({64, 36}, {4, 3}, 1.5f)});
    return Union({hull, cabin, Polygon({{71, 29}, {80, 29}, {72, 40}})});
}

std::shared_ptr<const engine::Sprite> Draw(const std::string& name, const Field& field) {
    const int w = static_cast<int>(Width * Scale), h = static_cast<int>(Height * Scale);
    // Starts as opaque white; the loop changes alpha alone, so edge pixels stay white instead of
    // darkening.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4, 255);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Samples pixel centres. Row 0 is the lowest y, so the rows run from bottom to top.
            const Vec2 p((static_cast<float>(x) + 0.5f) / Scale, (static_cast<float>(y) + 0.5f) / Scale);
            // Half a pixel inside gives 1, half a pixel outside gives 0. Right on the edge it is
            // 0.5, stored as 128.
            const float coverage = std::clamp(0.5f - field(p) * Scale, 0.0f, 1.0f);
            rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 4 + 3] =
                static_cast<std::uint8_t>(std::lround(coverage * 255));
        }
    return engine::Sprite::FromPixels(name, w, h, std::move(rgba), engine::Vec4(0), Scale);
}

// The arrow's tip ends at x = 26 and the vehicles start beyond 29, so the two stay apart.
std::shared_ptr<const engine::Sprite> Enter(const std::string& name, const Field& vehicle) {
    return Draw("get in " + name, Union({Arrow(), vehicle}));
}
}  // namespace

GetInIcons GetInIcons::Make() {
    GetInIcons icons;
    icons.Car = Enter("car", CarShape());
    icons.Motorbike = Enter("motorbike", MotorbikeShape());
    icons.Bicycle = Enter("bicycle", BicycleShape());
    icons.Tank = Enter("tank", TankShape());
    icons.Copter = Enter("copter", CopterShape());
    icons.Mech = Enter("mech", MechShape());
    icons.Boat = Enter("boat", BoatShape());
    // Out of the car: the car on the left, the arrow leaving it on the right.
    icons.GetOut = Draw("get out", Union({Shift(CarShape(), {-28, 0}), Shift(Arrow(), {73, 0})}));
    return icons;
}

}  // namespace content::controls
