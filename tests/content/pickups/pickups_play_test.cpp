// Pickups in the real Game scene: the hero kills a passer-by, walks over the money it dropped and
// is the richer for it; the collections lie hidden on the city's roofs, and the first painting is
// taken from its roof. Pictures go to
// $KESTREL_PICTURE_DIR (else the temp folder's kestrel-play) as pickups-*.png.

#include <vector>

#include "content/pickups/pickup_templates.h"
#include "content/pickups/pickups_tuning.h"
#include "engine/input/input_injector.h"
#include "engine/math/vector.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "game/character/damage/faction.h"
#include "game/character/player/player.h"
#include "game/city/people/base_npc.h"
#include "game/city/people/humanoid_status_npc.h"
#include "game/city/people/npc_list.h"
#include "game/core/objects/pool_manager.h"
#include "game/core/profile/player_info_manager.h"
#include "game/progression/pickups/collection_pick_ups_manager.h"
#include "game/progression/pickups/pick_up.h"
#include "game/progression/pickups/pick_up_manager.h"
#include "play/playtest.h"

namespace {
using engine::Vec3;
using game::progression::pickups::CollectionTypes;

class PickupsPlay : public play::Playtest {
protected:
    /// The hero stands `back` metres short of `point` along the camera's view, facing it.
    void StandBefore(Vec3 point, float back) {
        Vec3 forward = engine::Camera::Main()->Owner().Forward();
        forward.y = 0;
        forward = glm::normalize(forward);
        hero->SetPosition(Vec3(point.x, hero->Position().y, point.z) - forward * back);
        if (auto* body = hero->Get<engine::Rigidbody>()) body->SetVelocity(Vec3(0));
        hero->SetForward(forward);
        Seconds(1.0);
    }
    engine::SceneObject* hero = nullptr;
};

TEST_F(PickupsPlay, AKilledPasserByDropsMoneyTheHeroWalksOverAndTheCollectionsAreHidden) {
    Boot("Game", true);
    Seconds(3);
    hero = World().Find("Player");
    ASSERT_NE(hero, nullptr);
    auto& list = game::city::people::SpawnedNPCsList();
    game::city::people::BaseNPC* victim = nullptr;
    for (int i = 0; i < list.Count() && !victim; ++i) victim = list[i].Get();
    ASSERT_NE(victim, nullptr) << "somebody walks by the hero's door";

    auto* heroEntity = hero->Get<game::character::player::Player>();
    ASSERT_NE(heroEntity, nullptr);
    heroEntity->Faction = game::character::damage::Faction::Player;
    auto& status = *dynamic_cast<game::city::people::HumanoidStatusNPC*>(victim->StatusNpc.Get());
    StandBefore(victim->Owner().Position(), 6);
    status.OnHit(game::character::damage::DamageType::MeleeHit, heroEntity, 500, victim->Owner().Position(),
                 victim->Owner().Forward(), 0);
    ASSERT_TRUE(status.Dead);

    auto& drops = game::progression::pickups::PickUpManager::Instance();
    ASSERT_FALSE(drops.DropedPickup().empty()) << "the dead drop money";
    auto* money = drops.DropedPickup().back().Get();
    ASSERT_NE(money, nullptr);
    const Vec3 at = money->Owner().Position();
    StandBefore(at, 7.5f);
    EXPECT_TRUE(money->Owner().ActiveSelf()) << "still lying, out of reach";
    SavePicture("pickups-money");

    const int before = game::core::PlayerInfoManager::Money();
    Game().Injector().PressKey("W");
    for (int i = 0; i < 40 && money->Owner().ActiveSelf(); ++i) Seconds(0.1);
    Game().Injector().ReleaseKey("W");
    EXPECT_FALSE(money->Owner().ActiveSelf()) << "taken";
    EXPECT_TRUE(drops.PickupWasTaked(*money));
    const int gained = game::core::PlayerInfoManager::Money() - before;
    EXPECT_GE(gained, 20000);
    EXPECT_LE(gained, 50000);

    // The collections lie up high: every one of them above the roofs' 10 m.
    auto* collections = game::progression::pickups::CollectionPickUpsManager::InstanceOrNull();
    ASSERT_NE(collections, nullptr);
    for (const CollectionTypes type : {CollectionTypes::Pictures, CollectionTypes::Mask, CollectionTypes::Balloon})
        EXPECT_EQ(collections->TotalAmmount(type), content::pickups::LoadPickupsTuning().ItemsPerCollection)
            << static_cast<int>(type);
    for (const auto& respawner : collections->collectionRespauners)
        if (respawner) EXPECT_GE(respawner->Owner().Position().y, 10.0f) << respawner->Owner().Name();

    // Every kind in rows before the hero (its sensor off, so none is taken), for a look at them.
    engine::SceneObject* sensor = hero->FindChild("VehicleSensor");
    ASSERT_NE(sensor, nullptr);
    sensor->SetActive(false);
    const Vec3 forward = hero->Forward();
    const Vec3 right(forward.z, 0, -forward.x);
    auto* pool = game::core::PoolManager::InstanceOrNull();
    ASSERT_NE(pool, nullptr);
    const auto kinds = content::pickups::DropTemplates();
    std::vector<engine::SceneObject*> shown;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const float across = static_cast<float>(i % 6) - 2.5f;
        const float along = 2.2f + 1.3f * static_cast<float>(i / 6);
        shown.push_back(&pool->GetFromPool(*kinds[i], hero->Position() + forward * along + right * (across * 0.9f),
                                           engine::IdentityQuat()));
    }
    Seconds(0.5);
    SavePicture("pickups-row");
    for (auto* object : shown) pool->ReturnToPool(object);
    sensor->SetActive(true);

    // The first painting, seen from its roof.
    ASSERT_FALSE(collections->collectionRespauners.empty());
    const auto& first = collections->collectionRespauners.front();
    ASSERT_TRUE(first);
    const Vec3 spot = first->Owner().Position();
    hero->SetPosition(spot + Vec3(0, 0.1f, -2.5f));
    if (auto* body = hero->Get<engine::Rigidbody>()) body->SetVelocity(Vec3(0));
    hero->SetForward(Vec3(0, 0, 1));
    Seconds(1.0);
    EXPECT_GT(hero->Position().y, 9.0f) << "on the roof";
    EXPECT_EQ(collections->CountAmmount(CollectionTypes::Pictures), 1) << "the painting within reach is taken";
    SavePicture("pickups-painting");
}

}  // namespace
