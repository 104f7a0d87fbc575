#pragma once
// A body world (physics, pool, flat ground) with the city's civilians: lend one, hit it, push it,
// walk it along a short sidewalk.

#include <memory>

#include "content/people/npc/npc_templates.h"
#include "game/city/people/base_npc.h"
#include "game/city/people/humanoid_status_npc.h"
#include "game/city/road_map.h"
#include "tests/game/character/body/body_fixture.h"

namespace npc_test {

using body_test::Vec3;
using game::city::people::BaseNPC;
using game::city::people::HumanoidStatusNPC;

class NpcWorld : public body_test::BodyWorld {
protected:
    BaseNPC& Lend(Vec3 at, int look = 0) {
        auto* npc = pool->GetFromPool<BaseNPC>(content::people::npc::CivilianTemplate(look), at);
        EXPECT_NE(npc, nullptr);
        return *npc;
    }
    static HumanoidStatusNPC& StatusOf(BaseNPC& npc) { return *dynamic_cast<HumanoidStatusNPC*>(npc.StatusNpc.Get()); }
    /// Whether the object is back among its pool's vacant copies.
    static bool Returned(const engine::SceneObject& object) {
        return !object.ActiveSelf() && object.Parent() && object.Parent()->Name().ends_with("_Pool");
    }
    /// A straight sidewalk of `points` points 10 m apart along +z, linked both ways.
    static std::shared_ptr<game::city::RoadMap> Sidewalk(int points) {
        auto map = std::make_shared<game::city::RoadMap>();
        for (int i = 0; i < points; ++i) {
            game::city::RoadMapPoint point;
            point.Point = Vec3(0, 0, 10.0f * static_cast<float>(i));
            if (i > 0) point.links.push_back({i - 1, 0});
            if (i + 1 < points) point.links.push_back({i + 1, 0});
            map->Add(point);
        }
        return map;
    }
};

}  // namespace npc_test
