/*
 * Turns the edges of a lot into local frames, so that district code can build any side of a block
 * with the same coordinates: x along the edge, negative z into the lot. Frontages makes the
 * frames, InFrame draws through one, and BuildingSolid places the matching collider. An extra
 * offset given to InFrame must be added to the collider's centre by hand.
 */
#include <cmath>

#include "content/city/districts/districts.h"
#include "engine/scene/scene_object.h"

namespace content::city {

using engine::Vec2;
using engine::Vec3;

std::vector<Frontage> Frontages(const PlanRect& lot, float cornerDepth) {
    // Towards the late sun, seen from above: west and a little south.
    const Vec2 sun = glm::normalize(Vec2(-0.56f, -0.63f));
    struct Edge {
        Vec2 Start, Along, Out;
        float Length;
    };
    const float w = lot.X1 - lot.X0, d = lot.Z1 - lot.Z0 - 2 * cornerDepth;
    const Edge edges[] = {
        {{lot.X1, lot.Z0}, {-1, 0}, {0, -1}, w},
        {{lot.X0, lot.Z1}, {1, 0}, {0, 1}, w},
        {{lot.X0, lot.Z0 + cornerDepth}, {0, 1}, {-1, 0}, d},
        {{lot.X1, lot.Z1 - cornerDepth}, {0, -1}, {1, 0}, d},
    };
    std::vector<Frontage> out;
    for (const Edge& e : edges) {
        // Also drops negative lengths, which arise when the corner depth exceeds half the lot, so
        // callers may get fewer than four frames.
        if (e.Length < 6) continue;
        Frontage f;
        f.Start = e.Start;
        f.Along = e.Along;
        f.Out = e.Out;
        f.Length = e.Length;
        // RotateY(t) sends +z to (sin t, cos t) and +x to (cos t, -sin t).
        const float yaw = glm::degrees(std::atan2(e.Out.x, e.Out.y));
        f.Place = kit::Translate({e.Start.x, KerbHeight, e.Start.y}) * kit::RotateY(yaw);
        f.Shaded = glm::dot(e.Out, sun) < -0.2f;
        out.push_back(f);
    }
    return out;
}

void InFrame(Site& site, const engine::Mat4& place, const std::function<void()>& build) {
    // The named locals last until build returns. Coarse glass and glow are not placed here, so
    // callbacks should draw only plain coarse geometry.
    auto a = site.Fine[Plain].At(place);
    auto b = site.Fine[Glass].At(place);
    auto c = site.Fine[Glow].At(place);
    auto d = site.Coarse[Plain].At(place);
    auto e = site.Detail[Plain].At(place);
    auto f = site.Detail[Glass].At(place);
    auto g = site.Detail[Glow].At(place);
    build();
}

void BuildingSolid(CityContext& city, const Frontage& f, Vec3 centre, Vec3 size, const std::string& name) {
    const engine::Vec4 world = f.Place * engine::Vec4(centre, 1);
    const float yaw = glm::degrees(std::atan2(f.Out.x, f.Out.y));
    city.Solid(name, Vec3(world), size, "ComplexStaticObject", yaw);
}

}  // namespace content::city
