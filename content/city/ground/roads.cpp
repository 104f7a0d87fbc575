#include <algorithm>
#include <cmath>

#include "content/city/ground/ground.h"
#include "content/city/props/street_props.h"
#include "content/kit/colour.h"
#include "content/kit/shapes.h"

namespace content::city {

using engine::Vec2;
using engine::Vec3;
using engine::Vec4;
using kit::Rgb;
using kit::Shade;

namespace {

constexpr float Segment = 24;  // metres; long quads go grey under vertex fog
constexpr float PaintY = 0.012f;

struct Crossing {
    Vec2 Centre;
    float HalfX, HalfZ;  // the square both roads share
};

// Interval set on a road's length where paint is left out (crossings and their zebras).
using Gaps = std::vector<std::pair<float, float>>;

bool InGap(const Gaps& gaps, float s0, float s1) {
    for (auto [a, b] : gaps)
        if (s1 > a && s0 < b) return true;
    return false;
}

Vec2 Along(const PlanRoad& r) { return glm::normalize(r.To - r.From); }
Vec2 Side(Vec2 u) { return {u.y, -u.x}; }

}  // namespace

void FlatStrip(kit::MeshBuilder& b, Vec2 a, Vec2 c, float halfWidth, float y, Vec4 color) {
    const Vec2 u = glm::normalize(c - a), s = Side(u) * halfWidth;
    b.QuadFacing({a.x - s.x, y, a.y - s.y}, {a.x + s.x, y, a.y + s.y}, {c.x + s.x, y, c.y + s.y},
                 {c.x - s.x, y, c.y - s.y}, color, color, {0, 1, 0});
}

void BuildRoads(CityContext& city) {
    const Vec4 asphalt = Rgb(0x6D6E78), white = Rgb(0xF0E9DA), yellow = Rgb(0xEFBF4C), kerb = Rgb(0xE0D8C8);
    const auto& roads = city.Plan.Roads;
    // Where two straight roads meet.
    std::vector<Crossing> crossings;
    for (const PlanRoad& a : roads)
        for (const PlanRoad& b : roads) {
            if (a.Kind == RoadKind::Lane || b.Kind == RoadKind::Lane || !a.AlongX() || !b.AlongZ()) continue;
            const float ax0 = std::min(a.From.x, a.To.x), ax1 = std::max(a.From.x, a.To.x);
            const float bz0 = std::min(b.From.y, b.To.y), bz1 = std::max(b.From.y, b.To.y);
            const float x = b.From.x, z = a.From.y;
            if (x < ax0 - b.Width / 2 || x > ax1 + b.Width / 2 || z < bz0 - a.Width / 2 || z > bz1 + a.Width / 2)
                continue;
            crossings.push_back({{x, z}, b.Width / 2, a.Width / 2});
        }
    for (const PlanRoad& road : roads) {
        if (road.Kind == RoadKind::Lane) continue;
        const Vec2 u = Along(road), side = Side(u);
        // Ring sides reach over the corners so that the ring closes.
        const float extend = road.Kind == RoadKind::Ring ? road.Width / 2 : 0;
        const Vec2 start = road.From - u * extend;
        const float length = glm::distance(road.From, road.To) + 2 * extend;
        const float half = road.Width / 2;
        Gaps gaps;
        for (const Crossing& c : crossings) {
            const float s = glm::dot(c.Centre - start, u);
            const float across = std::abs(glm::dot(c.Centre - start, side));
            if (across > 1 || s < -half || s > length + half) continue;
            const float h = road.AlongX() ? c.HalfX : c.HalfZ;
            gaps.push_back({s - h - 4.5f, s + h + 4.5f});
            // Zebra and stop line on each approach that has road behind it.
            for (float dir : {-1.0f, 1.0f}) {
                const float edge = s + dir * (h + 0.6f);
                if (edge - 4 < 0 || edge + 4 > length) continue;
                Site site;
                for (float o = -half + 1.0f; o < half - 0.8f; o += 1.1f) {
                    if (road.Median > 0 && std::abs(o + 0.3f) < road.Median / 2) continue;
                    const Vec2 p = start + side * (o + 0.3f);
                    FlatStrip(site[Plain], p + u * edge, p + u * (edge + dir * 3.2f), 0.28f, PaintY, white);
                }
                const float stop = edge + dir * 4.0f;
                for (float sign : {-1.0f, 1.0f}) {
                    // The stop line spans only the lanes that come towards the crossing.
                    if (sign * dir > 0) continue;
                    const Vec2 a = start + u * stop + side * (sign * (road.Median / 2 + 0.2f));
                    const Vec2 b = start + u * stop + side * (sign * (half - 0.6f));
                    FlatStrip(site[Plain], a, b, 0.2f, PaintY, white);
                }
                city.Mesh.Commit(site, start + u * edge);
            }
        }
        for (float s0 = 0; s0 < length; s0 += Segment) {
            const float s1 = std::min(length, s0 + Segment);
            const Vec2 a = start + u * s0, b = start + u * s1;
            Site site;
            // Gutters darker, wheel tracks a shade darker, the crown a little lighter.
            const float edges[] = {-half,        -half + 0.7f, -half * 0.55f, -half * 0.15f,
                                   half * 0.15f, half * 0.55f, half - 0.7f,   half};
            const float tones[] = {0.82f, 1.0f, 0.95f, 1.03f, 0.95f, 1.0f, 0.82f};
            for (int i = 0; i < 7; ++i) {
                const float mid = (edges[i] + edges[i + 1]) / 2, w = (edges[i + 1] - edges[i]) / 2;
                FlatStrip(site[Plain], a + side * mid, b + side * mid, w, 0, Shade(asphalt, tones[i]));
            }
            FlatStrip(site.Coarse[Plain], a, b, half, 0, asphalt);
            const bool paint = !InGap(gaps, s0, s1);
            if (road.Median > 0) {
                // A raised, planted median with kerbs.
                const float m = road.Median / 2;
                if (paint) {
                    kit::Box(site[Plain], {(a.x + b.x) / 2, 0.09f, (a.y + b.y) / 2},
                             road.AlongX() ? Vec3(s1 - s0, 0.18f, road.Median) : Vec3(road.Median, 0.18f, s1 - s0),
                             kerb, Rgb(0x6E9A52), kit::AllFaces & ~kit::FaceBottom);
                    for (float o : {-m - 0.25f, m + 0.25f})
                        FlatStrip(site[Plain], a + side * o, b + side * o, 0.1f, PaintY, yellow);
                }
            } else if (paint) {
                // Two yellow lines down the middle, dashed on the ring for overtaking lanes.
                for (float o : {-0.14f, 0.14f})
                    FlatStrip(site[Plain], a + side * o, b + side * o, 0.06f, PaintY, yellow);
            }
            if (paint) {
                for (float o : {-half + 0.5f, half - 0.5f})
                    FlatStrip(site[Plain], a + side * o, b + side * o, 0.06f, PaintY, white);
                if (road.LanesEachWay() == 2) {
                    const float lane = road.Median / 2 + (half - road.Median / 2) / 2;
                    for (float o : {-lane, lane})
                        for (float d = s0 + 1; d + 3 < s1; d += 8)
                            FlatStrip(site[Plain], start + u * d + side * o, start + u * (d + 3) + side * o, 0.07f,
                                      PaintY, white);
                }
            }
            city.Mesh.Commit(site, (a + b) * 0.5f);
        }
    }
    // Crossing squares get a manhole cover, and signals on their four corners with the arm over
    // the lanes that come towards each.
    for (const Crossing& c : crossings) {
        Site site;
        const float ox = c.HalfX + 1.2f, oz = c.HalfZ + 1.2f;
        const struct {
            Vec2 Corner, Arm;
        } posts[] = {{{ox, -oz}, {-1, 0}}, {{-ox, oz}, {1, 0}}, {{ox, oz}, {0, -1}}, {{-ox, -oz}, {0, 1}}};
        int lit = city.Pick(3);
        for (const auto& post : posts) {
            const Vec2 at = c.Centre + post.Corner;
            // Only where there is a sidewalk to stand on, not out at the shore.
            if (std::abs(at.x) > city.Plan.RingHalf + city.Plan.RingWidth / 2 ||
                std::abs(at.y) > city.Plan.RingHalf + city.Plan.RingWidth / 2)
                continue;
            TrafficLight(site, {at.x, KerbHeight, at.y}, post.Arm, lit);
            lit = 2 - lit;  // the crossing way shows the other colour
            city.Solid("Signal post", {at.x, KerbHeight + 2.8f, at.y}, {0.24f, 5.6f, 0.24f}, "SimpleStaticObject");
        }
        kit::Lathe(site[Plain], {c.Centre.x + 2.5f, 0, c.Centre.y - 1.5f},
                   {{0.42f, 0}, {0.42f, 0.014f}, {0.35f, 0.016f}}, 10, Rgb(0x8A8A90), 0);
        city.Mesh.Commit(site, c.Centre);
    }
}

}  // namespace content::city
