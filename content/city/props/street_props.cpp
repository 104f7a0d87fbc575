/*
 * Builds street furniture and greenery as geometry in a Site, and sets it out along a block's
 * sidewalks and on open lots. The single props just append shapes to the Site they are given, in
 * its full, Detail or Coarse meshes, so they neither collide nor appear until the caller commits
 * that Site and lays solids. DressSidewalks and VaultObstacles do both, keeping mesh and solid in
 * step by hand. Positions are the foot of a prop in metres, and a Vec2 holds x and z, so its y is
 * the world's z. Variation in the plants comes from the seed passed in.
 */
#include "content/city/props/street_props.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "content/kit/colour.h"
#include "content/kit/shapes.h"

namespace content::city {

using engine::Vec2;
using engine::Vec3;
using engine::Vec4;
using kit::Rgb;
using kit::Shade;

namespace {
// Kept as a bare number and turned into a colour by Rgb where it is used, so the posts, benches,
// bollards and signs share one shade.
constexpr std::uint32_t Iron = 0x35504F;
}

void CoarseTree(Site& site, Vec3 at, float size, std::uint32_t seed, Vec4 low, Vec4 high) {
    // One clump of leaves on a four-sided trunk: it still reads as a tree when it stands beside
    // the camera (Low draws only the nearest chunks in full), and costs what a faceted spindle did.
    kit::Tube(site.Coarse[Plain], {at, at + Vec3(0, 2.6f, 0) * size}, 0.13f * size, 4, Rgb(0x7D5C46));
    // The height, radii and trunk all scale with size, so the clump stays in the same place on the
    // trunk for a small tree and a large one.
    Lump(site.Coarse[Plain], at + Vec3(0, 3.75f, 0) * size, Vec3(1.75f, 1.45f, 1.75f) * size, seed, low, high);
}

// Each corner is pushed along its own direction and the faces share corners, so the clump stays
// closed however the jitter falls. The radii must not be zero, as the shading divides by the
// vertical one.
void Lump(kit::MeshBuilder& b, Vec3 centre, Vec3 radii, std::uint32_t seed, Vec4 low, Vec4 high) {
    // An icosahedron with its corners pushed in and out: twenty facets read as a clump of leaves
    // at a quarter of the cost of a subdivided blob.
    const float t = (1 + std::sqrt(5.0f)) / 2;
    Vec3 p[12] = {{-1, t, 0},  {1, t, 0},  {-1, -t, 0}, {1, -t, 0}, {0, -1, t},  {0, 1, t},
                  {0, -1, -t}, {0, 1, -t}, {t, 0, -1},  {t, 0, 1},  {-t, 0, -1}, {-t, 0, 1}};
    // Indices into p, three for each facet. They go with the order of the corners above, so
    // changing either alone tears the shape.
    static const int faces[20][3] = {{0, 11, 5}, {0, 5, 1},  {0, 1, 7},   {0, 7, 10}, {0, 10, 11},
                                     {1, 5, 9},  {5, 11, 4}, {11, 10, 2}, {10, 7, 6}, {7, 1, 8},
                                     {3, 9, 4},  {3, 4, 2},  {3, 2, 6},   {3, 6, 8},  {3, 8, 9},
                                     {4, 9, 5},  {2, 4, 11}, {6, 2, 10},  {8, 6, 7},  {9, 8, 1}};
    // A small generator of its own, relying on unsigned arithmetic wrapping round. The seed is
    // scrambled once here, before the first corner, so that neighbouring seeds do not start from
    // neighbouring states.
    std::uint32_t state = seed * 747796405u + 2891336453u;
    for (Vec3& v : p) {
        state = state * 747796405u + 2891336453u;
        // Sixteen bits of the state become a factor from 0.8 to 1.2: 0 gives 0.8, 65535 gives 1.2.
        const float jitter = 1 + 0.2f * (static_cast<float>((state >> 8) & 0xFFFF) / 65535.0f * 2 - 1);
        v = centre + glm::normalize(v) * jitter * radii;
    }
    for (const auto& f : faces) {
        // The facet's middle height relative to the clump, about -1 at the bottom and 1 at the
        // top, picks its flat colour. A facet level with the centre gets an even mix; from about
        // 0.83 up it is wholly the high colour.
        const float h = ((p[f[0]].y + p[f[1]].y + p[f[2]].y) / 3 - centre.y) / radii.y;
        // The last two corners are swapped against the table, which turns the winding round; keep
        // the swap if the table stays as it is.
        b.Triangle(p[f[0]], p[f[2]], p[f[1]], kit::Mix(low, high, std::clamp(0.5f + 0.6f * h, 0.0f, 1.0f)));
    }
}

void Tree(Site& site, Vec3 at, float size, std::uint32_t seed, bool autumn, bool farCrown) {
    kit::Tube(site[Plain], {at, at + Vec3(0, 1.8f, 0) * size, at + Vec3(0.15f, 2.8f, 0.05f) * size}, 0.12f * size, 5,
              Rgb(0x7D5C46));
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> u(-1, 1);
    const Vec4 low = autumn ? Rgb(0xC9772E) : Rgb(0x3A7350), high = autumn ? Rgb(0xF6CC54) : Rgb(0xA6C452);
    // The first clump sits 0.7 higher than the others to give the crown a peak: its centre lies
    // 3.6 to 4.6 above the foot at size 1, the others' 2.9 to 3.9.
    for (int i = 0; i < 3; ++i) {
        const Vec3 c =
            at + Vec3(u(random) * 0.9f, 3.4f + u(random) * 0.5f + (i == 0 ? 0.7f : 0), u(random) * 0.9f) * size;
        const float r = (1.15f + u(random) * 0.25f) * size;
        // Multiplying by 13 leaves room for a seed per clump, and the far crown's offset of 7
        // stays clear of the offsets 0 to 2 used here.
        Lump(site[Plain], c, {r, r * 0.85f, r}, seed * 13 + static_cast<std::uint32_t>(i), low, high);
    }
    // Passes on the same two colours, so the tree does not change season when the coarse one
    // replaces it. Without farCrown nothing goes into the coarse mesh.
    if (farCrown) CoarseTree(site, at, size, seed * 13 + 7, low, high);
}

void Palm(Site& site, Vec3 at, float size, std::uint32_t seed) {
    // The coarse palm keeps its trunk, or beside the camera at Low its crown would float.
    kit::Tube(site.Coarse[Plain], {at, at + Vec3(0, 5.7f, 0) * size}, 0.16f * size, 3, Rgb(0x9A7A58));
    kit::Lathe(site.Coarse[Plain], at + Vec3(0, 5.5f, 0) * size, {{0.2f, 0}, {2.6f, 0.8f}, {0.0f, 1.4f}}, 5,
               Rgb(0x5E8A48), 0);
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> u(-1, 1);
    // The lean is sideways only, at most 0.6 each way at size 1. The trunk takes 0.3 of it at the
    // middle point and the whole at the top, which makes it curve instead of tilt.
    const Vec3 lean{u(random) * 0.6f, 0, u(random) * 0.6f};
    const Vec3 top = at + Vec3(0, 6.5f * size, 0) + lean * size;
    kit::Tube(site[Plain], {at, at + Vec3(0, 3.2f * size, 0) + lean * 0.3f * size, top}, 0.16f * size, 5,
              Rgb(0x9A7A58));
    for (int i = 0; i < 7; ++i) {
        // Seven fronds stand about 51 degrees apart, and the jitter of up to 0.2 radians, some 11
        // degrees, is too small for two to change places.
        const float a = static_cast<float>(i) / 7 * 6.2832f + u(random) * 0.2f;
        const Vec3 out{std::cos(a), 0, std::sin(a)};
        const Vec3 side = glm::normalize(glm::cross(out, Vec3(0, 1, 0))) * 0.45f * size;
        // The middle of the frond rises 0.35 above the trunk's top and the tip falls 0.9 below it,
        // so the leaf arches over and droops.
        const Vec3 mid = top + out * 1.6f * size + Vec3(0, 0.35f * size, 0);
        const Vec3 tip = top + out * 3.0f * size - Vec3(0, 0.9f * size, 0);
        const Vec4 leaf = kit::Mix(Rgb(0x3A7350), Rgb(0x8DB84A), 0.4f + 0.08f * static_cast<float>(i % 4));
        site[Plain].QuadFacing(top, mid + side, tip, mid - side, leaf, leaf, {0, 1, 0});
        // The same leaf again, facing down and darker, so that it can be seen from beneath the
        // crown.
        site[Plain].QuadFacing(top, mid - side, tip, mid + side, Shade(leaf, 0.8f), Shade(leaf, 0.8f), {0, -1, 0});
    }
}

// The arm is a unit vector towards the road, as x and z. The lantern goes into the Glow mesh and
// spans 4.05 to 4.37 m, ending just under the arm's tip at 4.4 m.
void LampPost(Site& site, Vec3 at, Vec2 arm) {
    const Vec4 iron = Rgb(Iron);
    kit::Lathe(site.Detail[Plain], at, {{0.13f, 0}, {0.13f, 0.4f}, {0.065f, 0.5f}, {0.06f, 4.4f}, {0.02f, 4.5f}}, 6,
               iron, 50);
    const Vec3 a{arm.x, 0, arm.y};
    kit::Tube(site.Detail[Plain],
              {at + Vec3(0, 4.2f, 0), at + a * 0.7f + Vec3(0, 4.45f, 0), at + a * 1.1f + Vec3(0, 4.4f, 0)}, 0.04f, 4,
              iron);
    kit::Lathe(site.Detail[Glow], at + a * 1.1f + Vec3(0, 4.05f, 0), {{0.05f, 0}, {0.17f, 0.2f}, {0.12f, 0.32f}}, 6,
               Rgb(0xFFE7B0), 0);
}

void Bench(Site& site, Vec3 at, float yaw) {
    // While this scope lives, the boxes below are given in the bench's own frame, with its length
    // on x and its back at negative z. Dropping the variable would end the placement at once.
    auto scope = site.Detail[Plain].At(kit::Translate(at) * kit::RotateY(yaw));
    const Vec4 wood = Rgb(0xB56A54), iron = Rgb(Iron);
    for (float x : {-0.7f, 0.7f}) kit::Box(site.Detail[Plain], {x, 0.22f, 0}, {0.08f, 0.44f, 0.45f}, iron);
    for (float z : {-0.15f, 0.0f, 0.15f}) kit::Box(site.Detail[Plain], {0, 0.46f, z}, {1.6f, 0.05f, 0.12f}, wood);
    kit::Box(site.Detail[Plain], {0, 0.75f, -0.23f}, {1.6f, 0.3f, 0.05f}, wood);
}

void Bin(Site& site, Vec3 at) {
    kit::Lathe(site.Detail[Plain], at, {{0.25f, 0}, {0.27f, 0.8f}, {0.2f, 0.85f}, {0.0f, 0.86f}}, 6, Rgb(0x2A7F80), 40);
}

void Bollard(Site& site, Vec3 at) {
    kit::Lathe(site.Detail[Plain], at, {{0.1f, 0}, {0.1f, 0.7f}, {0.06f, 0.8f}}, 6, Rgb(Iron), 60);
}

// The arm is a unit vector along x or z, and lit is 0 for red, 1 for amber or 2 for green. Any
// other number leaves the three lamps dim.
void TrafficLight(Site& site, Vec3 at, Vec2 arm, int lit) {
    const Vec4 iron = Rgb(Iron);
    kit::Lathe(site.Detail[Plain], at, {{0.12f, 0}, {0.1f, 5.6f}}, 6, iron, 60);
    const Vec3 a{arm.x, 0, arm.y};
    const Vec3 head = at + a * 4.2f + Vec3(0, 5.0f, 0);
    kit::Tube(site.Detail[Plain], {at + Vec3(0, 5.4f, 0), at + a * 4.6f + Vec3(0, 5.5f, 0)}, 0.07f, 5, iron);
    const bool alongX = std::abs(arm.x) > 0.5f;
    kit::Box(site.Detail[Plain], head, alongX ? Vec3(0.95f, 0.36f, 0.3f) : Vec3(0.3f, 0.36f, 0.95f), Rgb(0x2A2E34));
    const std::uint32_t colours[] = {0xE0483A, 0xE8B040, 0x4AE08A};
    // The lamps face the traffic that comes towards the post's side of the road.
    const Vec3 face = alongX ? Vec3(0, 0, arm.x > 0 ? -1.0f : 1.0f) : Vec3(arm.y > 0 ? 1.0f : -1.0f, 0, 0);
    const Vec3 across = alongX ? Vec3(1, 0, 0) : Vec3(0, 0, 1);
    for (int i = 0; i < 3; ++i) {
        // The housing is 0.3 m thick, so 0.16 from its middle puts a lamp 1 cm in front of the
        // surface, where the two do not flicker through each other.
        const Vec3 c = head + across * (static_cast<float>(i - 1) * 0.3f) + face * 0.16f;
        const Vec4 colour = i == lit ? Rgb(colours[i]) : Shade(Rgb(colours[i]), 0.25f);
        const Vec3 up{0, 0.11f, 0}, side = across * 0.11f;
        // The lit lamp goes to the Glow mesh and the dimmed ones to Plain, so moving the light
        // means building the geometry again.
        site.Detail[i == lit ? Glow : Plain].QuadFacing(c - side - up, c + side - up, c + side + up, c - side + up,
                                                        colour, colour, face);
    }
}

void StreetSign(Site& site, Vec3 at, Vec2 facing, const std::string& name) {
    kit::Lathe(site.Detail[Plain], at, {{0.05f, 0}, {0.05f, 3.0f}}, 5, Rgb(Iron), 60);
    const bool alongX = std::abs(facing.y) > 0.5f;
    kit::Box(site.Detail[Glow], at + Vec3(0, 2.75f, 0), alongX ? Vec3(1.5f, 0.42f, 0.06f) : Vec3(0.06f, 0.42f, 1.5f),
             Rgb(0x35546F));
    // Leaves before the text is measured, so a corner with no road beside it gets a blank board.
    if (name.empty()) return;
    // Letters are 0.3 m at most and shrink for a long name, to keep it within 1.3 m of the 1.5 m
    // board: a length of 6.5 at size 1 gives 0.2 m.
    const float em = std::min(0.3f, 1.3f / SignLength(name, 1));
    for (float side : {-1.0f, 1.0f}) {
        const Vec3 face = alongX ? Vec3(0, 0, side) : Vec3(side, 0, 0);
        // The text is placed once on each side, 0.035 m from the board's middle, which is 5 mm
        // clear of its face.
        site.Signs.push_back(
            SignIn(engine::Mat4(1), at + Vec3(0, 2.75f, 0) + face * 0.035f, face, name, em, Rgb(0xF6EEDC)));
    }
}

// The pointer leads into plan.Roads, so it lasts as long as that vector is left alone; it is null
// when no road is near enough.
const PlanRoad* RoadBeside(const CityPlan& plan, Vec2 at, Vec2 out) {
    // The road whose kerb runs along the sidewalk the point stands on, on its `out` side.
    const PlanRoad* best = nullptr;
    float nearest = 1e9f;
    for (const PlanRoad& road : plan.Roads) {
        const bool alongX = road.AlongX();
        // A road along x can lie beside the point only if out runs along z, and the other way
        // about.
        if (alongX != (std::abs(out.y) > 0.5f)) continue;
        const float across = alongX ? road.From.y - at.y : road.From.x - at.x;
        const float lo = alongX ? std::min(road.From.x, road.To.x) : std::min(road.From.y, road.To.y);
        const float hi = alongX ? std::max(road.From.x, road.To.x) : std::max(road.From.y, road.To.y);
        const float along = alongX ? at.x : at.y;
        // The distance to the centre line, signed so that the out side is positive. With out at
        // (0, -1), a point at z = -40 and a road at z = -50, across is -10 and outward is 10; a
        // road behind the point comes out negative and is skipped.
        const float outward = across * (alongX ? out.y : out.x);
        if (along < lo - 1 || along > hi + 1 || outward <= 0) continue;
        if (outward < nearest && outward < road.Width / 2 + SidewalkWidth + road.Median + 3)
            nearest = outward, best = &road;
    }
    return best;
}

void LanternString(Site& site, Vec3 a, Vec3 b, int lanterns) {
    std::vector<Vec3> cable;
    for (int i = 0; i <= 6; ++i) {
        const float t = static_cast<float>(i) / 6;
        // The sag follows half a sine wave: nothing at the two ends, one metre in the middle.
        cable.push_back(glm::mix(a, b, t) - Vec3(0, 1.0f * std::sin(t * 3.14159f), 0));
    }
    kit::Tube(site.Detail[Plain], cable, 0.02f, 3, Rgb(0x2A2A2A));
    for (int i = 1; i <= lanterns; ++i) {
        // Dividing by one more than the count keeps the lanterns off the ends: three hang at a
        // quarter, a half and three quarters. Zero leaves the bare cable.
        const float t = static_cast<float>(i) / static_cast<float>(lanterns + 1);
        const Vec3 p = glm::mix(a, b, t) - Vec3(0, 1.0f * std::sin(t * 3.14159f) + 0.38f, 0);
        // The lantern's foot is 0.64 m below the curve and it is 0.55 m tall, so its top hangs
        // about 9 cm under the cable.
        kit::Lathe(site.Detail[Glow], p - Vec3(0, 0.26f, 0),
                   {{0.06f, 0}, {0.2f, 0.12f}, {0.22f, 0.3f}, {0.2f, 0.46f}, {0.06f, 0.55f}}, 6, Rgb(0xD8362E), 50);
    }
}

void DressSidewalks(CityContext& city, const Block& block, bool trees, bool autumn) {
    const PlanRect& r = block.Raised;
    const float y = KerbHeight;
    struct Edge {
        Vec2 A, B, Out;
    };
    // The edges go round the block in order, each with its outward direction towards the road. The
    // posts, the benches' turn and the corner signs all depend on A, B and Out agreeing.
    const Edge edges[] = {{{r.X0, r.Z0}, {r.X1, r.Z0}, {0, -1}},
                          {{r.X1, r.Z0}, {r.X1, r.Z1}, {1, 0}},
                          {{r.X1, r.Z1}, {r.X0, r.Z1}, {0, 1}},
                          {{r.X0, r.Z1}, {r.X0, r.Z0}, {-1, 0}}};
    // Counts on from edge to edge, so the mix of lamps, trees, benches and bins does not start
    // afresh at each corner.
    int n = 0;
    for (const Edge& e : edges) {
        const float length = glm::distance(e.A, e.B);
        const Vec2 u = (e.B - e.A) / length;
        // Posts stand 1.3 m in from the kerb, in the line of darker slabs.
        const Vec2 line = -e.Out * 1.3f;
        // The first post stands 9 m from the corner and the last more than 8 m before the next
        // one: an edge of 60 m has posts at 9, 23, 37 and 51, and one of 17 m or less has none.
        for (float d = 9; d < length - 8; d += 14, ++n) {
            const Vec2 p = e.A + u * d + line;
            Site site;
            const Vec3 at{p.x, y, p.y};
            if (n % 2 == 0) {
                LampPost(site, at, e.Out);
                city.Solid("Lamp post", at + Vec3(0, 2.2f, 0), {0.26f, 4.4f, 0.26f}, "SimpleStaticObject");
            } else if (trees) {
                // Street trees drop out far away: the blocks' own massing carries the view.
                Tree(site, at, city.Range(0.85f, 1.1f), static_cast<std::uint32_t>(n * 7 + block.Index * 131),
                     autumn && n % 3 == 0, false);
                city.Solid("Tree", at + Vec3(0, 1.4f, 0), {0.3f, 2.8f, 0.3f}, "SimpleStaticObject");
            }
            // The bench goes 3 m back along the edge, clear of the post. On the first edge u is
            // (1, 0), so the angle is 90 - 90 = 0: the bench lies along x with its back to the
            // kerb.
            if (n % 5 == 2)
                Bench(site, Vec3(p.x, y, p.y) - Vec3(u.x, 0, u.y) * 3.0f, glm::degrees(std::atan2(u.x, u.y)) - 90);
            if (n % 7 == 3) Bin(site, Vec3(p.x, y, p.y) + Vec3(u.x, 0, u.y) * 2.5f);
            city.Mesh.Commit(site, p);
        }
        // A name board at the corner the edge starts from.
        Site corner;
        // The sign stands 0.8 m in from the kerb and 2 m along, before the first post at 9 m. The
        // same point is used to look up the road, so the name belongs to the edge the board faces.
        const Vec2 c = e.A + u * 2.0f - e.Out * 0.8f;
        const PlanRoad* road = RoadBeside(city.Plan, c, e.Out);
        StreetSign(corner, {c.x, y, c.y}, e.Out, road ? road->Name : std::string());
        const Vec2 b = e.A + u * 4.0f - e.Out * 0.35f;
        Bollard(corner, {b.x, y, b.y});
        city.Mesh.Commit(corner, c);
    }
}

namespace {

// Free of every solid laid so far (with a metre to spare) and of the holes in the ground.
bool SpotIsClear(const CityContext& city, Vec2 centre, Vec2 half) {
    for (const SolidBox& box : city.Boxes) {
        // A box counts once its top is 5 cm or more above the kerb; otherwise the ground slabs
        // would block every spot.
        if (box.Centre.y + box.Size.y / 2 < KerbHeight + 0.05f) continue;  // the ground itself
        // A quarter turn swaps its sides; any other turn counts by the widest.
        const float s = std::abs(std::sin(glm::radians(box.Yaw))), c = std::abs(std::cos(glm::radians(box.Yaw)));
        const Vec2 boxHalf = s < 0.01f   ? Vec2(box.Size.x, box.Size.z) / 2.0f
                             : c < 0.01f ? Vec2(box.Size.z, box.Size.x) / 2.0f
                                         : Vec2(std::max(box.Size.x, box.Size.z) / 2);
        // Boxes collide only when they overlap on both axes, so a gap on either one is enough; the
        // added 1 is the spare metre.
        if (std::abs(box.Centre.x - centre.x) < boxHalf.x + half.x + 1 &&
            std::abs(box.Centre.z - centre.y) < boxHalf.y + half.y + 1)
            return false;
    }
    for (const PlanRect& hole : city.Holes)
        if (centre.x + half.x > hole.X0 - 1 && centre.x - half.x < hole.X1 + 1 && centre.y + half.y > hole.Z0 - 1 &&
            centre.y - half.y < hole.Z1 + 1)
            return false;
    return true;
}

}  // namespace

// Call it after the lot's buildings and holes are in place, since a spot is tested against what is
// there already. The direction must not be zero, as it is normalised. If none of the eleven spots
// fits, nothing is laid and the caller is not told.
void VaultObstacles(CityContext& city, const PlanRect& lot, Vec2 near, Vec2 along, Vec4 low, Vec4 medium) {
    // A low wall (0.9 m) and, 3.5 m on, a medium block (1.3 m): the two heights a runner vaults,
    // each with open sky above. The first spot along the line with room for both takes them.
    const Vec2 u = glm::normalize(along);
    const bool alongX = std::abs(u.x) > 0.5f;
    const Vec3 wall = alongX ? Vec3(3.2f, 0.9f, 0.5f) : Vec3(0.5f, 0.9f, 3.2f);
    const Vec3 block = alongX ? Vec3(2.4f, 1.3f, 1.2f) : Vec3(1.2f, 1.3f, 2.4f);
    // Tries the wished spot first, then steps of 6 m to either side in turn, so the pair lands as
    // near to it as the steps allow, at most 30 m away.
    for (float t : {0.0f, 6.0f, -6.0f, 12.0f, -12.0f, 18.0f, -18.0f, 24.0f, -24.0f, 30.0f, -30.0f}) {
        const Vec2 a = near + u * t, b = a + u * 5.0f;
        // A lot narrower than 6 m turns this rectangle inside out, so it contains no point and
        // every spot is passed over.
        const PlanRect inside{lot.X0 + 3, lot.Z0 + 3, lot.X1 - 3, lot.Z1 - 3};
        if (!inside.Contains(a) || !inside.Contains(b) || !SpotIsClear(city, a, {wall.x / 2, wall.z / 2}) ||
            !SpotIsClear(city, b, {block.x / 2, block.z / 2}))
            continue;
        Site site;
        // Half the height is added because a box is placed by its middle; this rests both on the
        // raised ground, where the bottom face can be left out.
        const Vec3 wallAt{a.x, KerbHeight + wall.y / 2, a.y}, blockAt{b.x, KerbHeight + block.y / 2, b.y};
        kit::Box(site[Plain], wallAt, wall, Shade(low, 0.85f), low, kit::AllFaces & ~kit::FaceBottom);
        kit::Box(site[Plain], blockAt, block, Shade(medium, 0.8f), medium, kit::AllFaces & ~kit::FaceBottom);
        city.Solid("Low wall", wallAt, wall, "SimpleStaticObject");
        city.Solid("Medium block", blockAt, block, "SimpleStaticObject");
        city.Mesh.Commit(site, a);
        return;
    }
}

}  // namespace content::city
