// The city's people in the real Game scene: civilians walk the sidewalks round the hero's door, a
// person struck by a flung crate falls as a ragdoll and gets up, and one the hero kills lies as a
// ragdoll (a crime) while its body goes back to the pool, the ragdoll following after its time.
// Pictures go to $KESTREL_PICTURE_DIR (else the temp folder's kestrel-play) as people-*.png.

#include <vector>

#include "engine/math/vector.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "game/character/damage/faction.h"
#include "game/character/player/player.h"
#include "game/city/factions/factions_manager.h"
#include "game/city/people/base_npc.h"
#include "game/city/people/humanoid_status_npc.h"
#include "game/city/people/npc_list.h"
#include "play/playtest.h"

namespace {
using engine::Vec3;
using game::city::people::BaseNPC;
using game::city::people::HumanoidStatusNPC;

class PeoplePlay : public play::Playtest {
protected:
    std::vector<BaseNPC*> People() {
        std::vector<BaseNPC*> out;
        auto& list = game::city::people::SpawnedNPCsList();
        for (int i = 0; i < list.Count(); ++i)
            if (auto* npc = list[i].Get()) out.push_back(npc);
        return out;
    }
    static HumanoidStatusNPC& StatusOf(BaseNPC& npc) { return *dynamic_cast<HumanoidStatusNPC*>(npc.StatusNpc.Get()); }
    /// The hero stands `back` metres short of `point` along the camera's view, so the camera that
    /// follows the hero sees the point past the hero's shoulder.
    void Watch(Vec3 point, float back) {
        Vec3 forward = engine::Camera::Main()->Owner().Forward();
        forward.y = 0;
        forward = glm::normalize(forward);
        const Vec3 right(forward.z, 0, -forward.x);
        hero->SetPosition(Vec3(point.x, hero->Position().y, point.z) - forward * back + right * 1.8f);
        if (auto* body = hero->Get<engine::Rigidbody>()) body->SetVelocity(Vec3(0));
        hero->SetForward(forward);
        Seconds(1.0);
    }
    static bool Returned(const engine::SceneObject& object) {
        return !object.ActiveSelf() && object.Parent() && object.Parent()->Name().ends_with("_Pool");
    }

    engine::SceneObject* hero = nullptr;
};

TEST_F(PeoplePlay, PeopleWalkTheSidewalksFallWhenStruckGetUpAndTheDeadAreCleared) {
    Boot("Game", true);
    Seconds(3);
    hero = World().Find("Player");
    ASSERT_NE(hero, nullptr);
    auto people = People();
    ASSERT_GE(people.size(), 6u) << "walkers round the hero's door";

    std::vector<Vec3> before;
    for (auto* npc : people) before.push_back(npc->Owner().Position());
    Seconds(3);
    int walked = 0;
    for (std::size_t i = 0; i < people.size(); ++i) {
        const Vec3 at = people[i]->Owner().Position();
        if (glm::length(Vec3(at.x - before[i].x, 0, at.z - before[i].z)) > 2.0f) ++walked;
        EXPECT_GT(at.y, -0.1f) << "on the ground, not under it";
        EXPECT_LT(at.y, 0.4f) << "on the sidewalk or a crossing";
    }
    EXPECT_GE(walked, 4) << "most of them walk on";

    BaseNPC& walker = *people.front();
    auto& status = StatusOf(walker);
    Watch(walker.Owner().Position() + walker.Owner().Forward() * 1.4f, 5);
    SavePicture("people-walk");

    // A crate flung at the walker's side.
    auto& crate = World().CreateObject("Crate");
    crate.SetLayer(engine::Layers::NameToLayer("BigDynamic"));
    crate.SetPosition(walker.Owner().Position() + walker.Owner().Right() * 1.6f + Vec3(0, 1.0f, 0));
    crate.Add<engine::BoxCollider>(Vec3(0.6f));
    auto& body = crate.Add<engine::Rigidbody>();
    body.SetMass(80);
    body.SetVelocity(-walker.Owner().Right() * 10.0f);
    Seconds(0.3);
    ASSERT_NE(status.CurrentRagdoll(), nullptr) << "the crate knocked the walker down";
    Watch(status.GetRagdollHips()->Position(), 4.5f);
    EXPECT_FALSE(status.Dead);
    SavePicture("people-knocked");
    for (int i = 0; i < 18 && status.CurrentRagdoll(); ++i) Seconds(0.5);
    EXPECT_EQ(status.CurrentRagdoll(), nullptr) << "the walker got up";
    EXPECT_TRUE(walker.Owner().ActiveSelf());
    Watch(walker.Owner().Position(), 4);
    SavePicture("people-got-up");

    // The hero kills another one.
    BaseNPC& victim = *people[1];
    auto& victimStatus = StatusOf(victim);
    auto* heroEntity = hero->Get<game::character::player::Player>();
    ASSERT_NE(heroEntity, nullptr);
    // The hero's template leaves its side unset; the player's side is what makes a kill a crime.
    heroEntity->Faction = game::character::damage::Faction::Player;
    Watch(victim.Owner().Position(), 4);
    victimStatus.OnHit(game::character::damage::DamageType::MeleeHit, heroEntity, 500, victim.Owner().Position(),
                       victim.Owner().Forward(), 0);
    EXPECT_TRUE(victimStatus.Dead);
    EXPECT_TRUE(Returned(victim.Owner())) << "the body went back to its pool";
    engine::SceneObject* corpse = victimStatus.CurrentRagdoll();
    ASSERT_NE(corpse, nullptr);
    EXPECT_TRUE(corpse->ActiveSelf()) << "the corpse lies";
    auto* factions = game::city::factions::FactionsManager::InstanceOrNull();
    ASSERT_NE(factions, nullptr);
    EXPECT_LT(factions->GetPlayerRelationsValue(game::character::damage::Faction::Police), 0) << "a crime";
    Watch(victimStatus.GetRagdollHips()->Position(), 4);
    SavePicture("people-dead");
    Seconds(victimStatus.RagdollDestroyTime());
    EXPECT_TRUE(Returned(*corpse)) << "the corpse is cleared after its time";
    EXPECT_GE(People().size(), 6u) << "somebody else came along";
}

}  // namespace
